/* A host built from the installed package alone (its header and its import
 * library): it sends one note command, saves the note section, loads it into
 * a second list and saves that again, which must give the same bytes. On
 * Windows it also resolves every export by its ordinal and by its name, which
 * must meet. Prints "package host: ok" and returns 0, or names the fault. */
#include "kygfxutil.h"

#include <string.h>

#ifdef _WIN32
#include <windows.h>
#endif

/* The section files it writes in the current folder. */
#define FIRST_FILE "package_host_first.notes"
#define SECOND_FILE "package_host_second.notes"
/* Room for the saved section of one note. */
#define SECTION_CAPACITY 4096

static int failures = 0;

static void fail(const char *what) {
  fputs("package host: ", stderr);
  fputs(what, stderr);
  fputs("\n", stderr);
  ++failures;
}

/* Saves the list into path, then the host's END LBLNOTES line; returns the
 * bytes the plug-in wrote (0 on failure) into section. */
static size_t saveSection(NoteList list, const char *path, char *section) {
  int32_t error = 0;
  size_t size;
  FILE *file = fopen(path, "w+b");
  if (file == NULL) {
    fail("cannot open a section file");
    return 0;
  }
  KyGxNoteSave(list, file, &error);
  if (error != 0) fail("KyGxNoteSave reported an error");
  fflush(file);
  rewind(file);
  size = fread(section, 1, SECTION_CAPACITY - 1, file);
  section[size] = '\0';
  fputs("END LBLNOTES\n", file);
  fclose(file);
  return size;
}

#ifdef _WIN32
/* Every export by ordinal and by name: the same address. */
static void checkOrdinals(void) {
  HMODULE plugin = GetModuleHandleA("KyGfxUtil.dll");
  if (plugin == NULL) {
    fail("KyGfxUtil.dll is not loaded");
    return;
  }
#define CHECK_ORDINAL(name)                                                    \
  if (GetProcAddress(plugin, MAKEINTRESOURCEA(KYGX_ORDINAL_##name)) == NULL || \
      GetProcAddress(plugin, MAKEINTRESOURCEA(KYGX_ORDINAL_##name)) !=         \
          GetProcAddress(plugin, #name))                                       \
    fail(#name " is not at its ordinal");
  KYGX_FOR_EACH_EXPORT(CHECK_ORDINAL)
#undef CHECK_ORDINAL
}
#endif

int main(void) {
  static int object; /* the graphics object: only its address matters */
  static char first[SECTION_CAPACITY], second[SECTION_CAPACITY];
  char args[] = "1 \"Packed note\"";
  ConnInfo conn;
  TimeUnits units;
  RmtMsg msg;
  int32_t error = 0;
  NoteList list, loaded;
  FILE *file;
  size_t size;

  memset(&conn, 0, sizeof conn);
  memset(&units, 0, sizeof units);
  memset(&msg, 0, sizeof msg);
  msg.cmdName = "REGISTERNOTE";
  msg.cmdArgs = args;
  msg.conn = &conn;
  msg.timeUnits = &units;

  list = KyNoteNewRmtMsgHdlr(&object, NULL, &msg, &error);
  if (msg.ackStatus != MsgAck || list == NULL) fail("REGISTERNOTE was not accepted");

  size = saveSection(list, FIRST_FILE, first);
  if (size == 0 || strstr(first, "Packed note") == NULL) fail("the saved section lacks the note");

  loaded = KyGxNoteInit();
  file = fopen(FIRST_FILE, "rb");
  if (file == NULL || loaded == NULL) {
    fail("cannot read the section back");
  } else {
    if (KyGxNoteLoad(file, loaded, &error) != 0) fail("KyGxNoteLoad did not reach END LBLNOTES");
    fclose(file);
    if (saveSection(loaded, SECOND_FILE, second) != size || memcmp(first, second, size) != 0)
      fail("the loaded notes save differently");
  }
#ifdef _WIN32
  checkOrdinals();
#endif
  KyGxNoteListFree(list, &error);
  KyGxNoteListFree(loaded, &error);
  if (failures == 0) fputs("package host: ok\n", stdout);
  return failures != 0;
}
