/* Added to the DLL's default link script (module/win32_dll.cmake): the
 * unwind tables (.eh_frame) of everything linked in are dropped. Nothing in
 * the DLL throws, and without the C runtime's start-up code nothing
 * registers the tables with an unwinder, so none would ever read them. The
 * plug-in's own frames are described for debuggers in KyGfxUtil.dll.debug
 * (.debug_frame) instead. */
SECTIONS
{
  /DISCARD/ : { *(.eh_frame*) }
}
INSERT BEFORE .text;
