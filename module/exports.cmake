# The plug-in's exports: the one list of them. The public header's
# KYGX_ORDINAL_<name> macros and KYGX_FOR_EACH_EXPORT, the DLL's
# module-definition file and the Linux version script are all made from it,
# and the export checks read it. Included wherever one of those is made.
#
# Each row: the name, the ordinal at which the host finds it (9 is not
# assigned), and the bytes its arguments take on the 32-bit host, which the
# stdcall decoration names (KyGxNoteAddItem@16). The link of the DLL fails when
# a row's bytes are not those of the function's prototype in the header.
set(kygx_exports
  #  name                  ordinal  argument bytes
  KyGxNoteAddItem          1        16
  KyGxNoteInit             2        0
  KyGxNoteSave             3        12
  KyGxNoteLoad             4        12
  KyGxNoteInquireDraw      5        8
  KyGxNoteFreeListElem     6        8
  KyGxNoteListCmp          7        8
  KyGxNoteListFree         8        8
  KyGxNoteRetrieve         10       8
  KyGxNoteSupressLabel     11       0
  KyGxNoteUpdateEpoch      12       12
  KyNoteNewRmtMsgHdlr      13       16
  KyGxNoteOldLoad          14       12)

# kygx_export_rows(<names> <ordinals> <bytes>): the three columns as lists,
# in the rows' order.
function(kygx_export_rows names_var ordinals_var bytes_var)
  set(names)
  set(ordinals)
  set(bytes)
  list(LENGTH kygx_exports cells)
  math(EXPR last "${cells} - 1")
  foreach(i RANGE 0 ${last} 3)
    math(EXPR j "${i} + 1")
    math(EXPR k "${i} + 2")
    list(GET kygx_exports ${i} name)
    list(GET kygx_exports ${j} ordinal)
    list(GET kygx_exports ${k} argument_bytes)
    list(APPEND names ${name})
    list(APPEND ordinals ${ordinal})
    list(APPEND bytes ${argument_bytes})
  endforeach()
  set(${names_var} ${names} PARENT_SCOPE)
  set(${ordinals_var} ${ordinals} PARENT_SCOPE)
  set(${bytes_var} ${bytes} PARENT_SCOPE)
endfunction()

# kygx_export_header_text(<ordinal macros> <list macro body>): the header's
# KYGX_ORDINAL_<name> lines and the body of KYGX_FOR_EACH_EXPORT.
function(kygx_export_header_text ordinals_var list_var)
  kygx_export_rows(names ordinals bytes)
  set(ordinal_lines)
  set(list_lines)
  foreach(name ordinal IN ZIP_LISTS names ordinals)
    string(APPEND ordinal_lines "#define KYGX_ORDINAL_${name} ${ordinal}\n")
    string(APPEND list_lines " \\\n  X(${name})")
  endforeach()
  string(REGEX REPLACE "\n$" "" ordinal_lines "${ordinal_lines}")
  set(${ordinals_var} "${ordinal_lines}" PARENT_SCOPE)
  set(${list_var} "${list_lines}" PARENT_SCOPE)
endfunction()

# kygx_write_export_files(<def file> <version script>): the DLL's
# module-definition file and the Linux version script, written only when
# their content changes.
function(kygx_write_export_files def_file version_script)
  kygx_export_rows(names ordinals bytes)
  set(def "; The exports of KyGfxUtil.dll: each by its stdcall-decorated name, at its\n")
  string(APPEND def "; ordinal. The DLL's export table is linked from this file (with --kill-at,\n")
  string(APPEND def "; which exports the names undecorated), and libKyGfxUtil.dll.a and\n")
  string(APPEND def "; KyGfxUtil.lib are made from it with dlltool --kill-at. A host links with\n")
  string(APPEND def "; one of those and needs this file only to make an import library of its own.\n")
  string(APPEND def "LIBRARY KyGfxUtil.dll\nEXPORTS\n")
  set(map "/* The plug-in's dynamic symbol table: the exports and nothing else. */\n")
  string(APPEND map "{\n  global:\n")
  foreach(name ordinal argument_bytes IN ZIP_LISTS names ordinals bytes)
    string(APPEND def "  ${name}@${argument_bytes} @${ordinal}\n")
    string(APPEND map "    ${name};\n")
  endforeach()
  string(APPEND map "  local:\n    *;\n};\n")
  kygx_write_if_changed(${def_file} "${def}")
  kygx_write_if_changed(${version_script} "${map}")
endfunction()

# kygx_write_if_changed(<file> <content>): a file that the link depends on is
# rewritten only when its content changes, so a new configure relinks nothing.
function(kygx_write_if_changed file content)
  set(old "")
  if(EXISTS ${file})
    file(READ ${file} old)
  endif()
  if(NOT old STREQUAL content)
    file(WRITE ${file} "${content}")
  endif()
endfunction()
