/* A host built for the MSVC target with its own C runtime (the Universal
 * CRT) that hands its own FILE to the plug-in, against the recipe: a save
 * writes nothing and a load reads nothing, each with the error word
 * KYGX_ERROR_FOREIGN_FILE, where the plug-in can tell (under Wine: the first
 * streams a runtime opens lie in its own image). Prints "foreign file host:
 * ok" and returns 0, or names the fault. */
#include "kygfxutil.h"

#define SECTION_FILE "foreign_file_host.notes"

static int failures = 0;

static void expect(int holds, const char *what) {
  if (holds) return;
  fputs("foreign file host: ", stderr);
  fputs(what, stderr);
  fputs("\n", stderr);
  ++failures;
}

int main(void) {
  static int object; /* the graphics object: only its address matters */
  int32_t error = 0;
  NoteList list = KyGxNoteInit();
  FileInfo info;
  FILE *file;
  long size;

  expect(KyGxNoteAddItem(&object, list, 0, &error) != NULL, "KyGxNoteAddItem failed");
  file = fopen(SECTION_FILE, "w+b");
  if (file == NULL) return 1;
  KyGxNoteSave(list, file, &error);
  expect(error == KYGX_ERROR_FOREIGN_FILE, "KyGxNoteSave did not refuse the FILE");
  fputs("END LBLNOTES\n", file);
  rewind(file);

  error = 0;
  expect(KyGxNoteLoad(file, list, &error) == -1 && error == KYGX_ERROR_FOREIGN_FILE,
         "KyGxNoteLoad did not refuse the FILE");
  info.file = file;
  error = 0;
  expect(KyGxNoteOldLoad(list, &info, &error) == list && error == KYGX_ERROR_FOREIGN_FILE,
         "KyGxNoteOldLoad did not refuse the FILE");
  fseek(file, 0, SEEK_END);
  size = ftell(file);
  expect(size == 13, "the file holds more than the host's own line");
  fclose(file);
  remove(SECTION_FILE);
  KyGxNoteListFree(list, &error);
  if (failures == 0) fputs("foreign file host: ok\n", stdout);
  return failures != 0;
}
