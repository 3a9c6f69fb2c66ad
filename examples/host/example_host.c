/* A host's use of KyGfxUtil from start to end: it creates an object's note
 * list, adds a note, gives the note its message and an interval by remote
 * command, asks for the text to show while the animation time lies in that
 * interval, saves the notes to a file opened in text mode, loads them into
 * a second list and frees everything. It prints what it saw and returns 0,
 * or names the first step that went wrong and returns 1.
 *
 * Build it in the package's folder, against the package alone, and run it
 * beside KyGfxUtil.dll and the host's libraries:
 *   mingw:  i686-w64-mingw32-gcc -I include -o example_host.exe
 *           share/doc/KyGfxUtil/examples/host/example_host.c -L lib -lKyGfxUtil
 *   MSVC:   cl /I include share\doc\KyGfxUtil\examples\host\example_host.c
 *           lib\KyGfxUtil.lib
 *   Linux:  cc -I include .../example_host.c lib/KyGfxUtil.so and the host's
 *           libraries */
#ifndef _WIN32
#define _GNU_SOURCE /* RTLD_DEFAULT */
#endif
#include "kygfxutil_host.h" /* the host's services; it includes kygfxutil.h */

#include <stdio.h>
#include <string.h>

#ifdef _WIN32
#include <windows.h>
#define STDIO_CALL __cdecl
#else
#include <dlfcn.h>
#define STDIO_CALL
#endif

/* The two host services this host calls itself: the animation state, whose
 * first member is the current time, and the release of a text that the
 * plug-in handed over. A real host links its own libraries and calls them
 * directly; this one, built from the package alone, finds them in the
 * libraries the plug-in has loaded, as pointers of the header's types. */
typedef struct HostServices {
  KyUtAnimStateFn animState;
  KyUtMemFreeFn memFree;
} HostServices;

/* The C runtime that opens the section files: the plug-in reads and writes
 * them with msvcrt.dll's functions on Windows, so a host built with MSVC,
 * whose own runtime is the Universal CRT, opens, writes and closes them
 * through msvcrt.dll's. With mingw, or on Linux, that is the host's own. */
typedef FILE *(STDIO_CALL *OpenFn)(const char *path, const char *mode);
typedef int(STDIO_CALL *PutsFn)(const char *text, FILE *file);
typedef int(STDIO_CALL *CloseFn)(FILE *file);
typedef struct SharedStdio {
  OpenFn open;
  PutsFn puts;
  CloseFn close;
} SharedStdio;

static void *hostSymbol(const char *library, const char *name) {
#ifdef _WIN32
  HMODULE module = GetModuleHandleA(library);
  return module == NULL ? NULL : (void *)(uintptr_t)GetProcAddress(module, name);
#else
  (void)library;
  return dlsym(RTLD_DEFAULT, name);
#endif
}

static int sharedStdio(SharedStdio *io) {
#ifdef _MSC_VER
  HMODULE msvcrt = LoadLibraryA("msvcrt.dll");
  if (msvcrt == NULL) return 0;
  io->open =
      (FILE * (STDIO_CALL *)(const char *, const char *))(uintptr_t)GetProcAddress(msvcrt, "fopen");
  io->puts = (int(STDIO_CALL *)(const char *, FILE *))(uintptr_t)GetProcAddress(msvcrt, "fputs");
  io->close = (int(STDIO_CALL *)(FILE *))(uintptr_t)GetProcAddress(msvcrt, "fclose");
#else
  io->open = fopen;
  io->puts = fputs;
  io->close = fclose;
#endif
  return io->open != NULL && io->puts != NULL && io->close != NULL;
}

static int failed(const char *step) {
  fprintf(stderr, "example host: %s\n", step);
  return 1;
}

/* One remote command for the object, its records filled as the header says:
 * the argument text is writable (the handler tokenises it in place), the
 * connection and time settings are the host's. Returns 1 when accepted. */
static int sendCommand(KyObject object, NoteList *list, const char *word, const char *args) {
  char text[128];
  ConnInfo conn;
  TimeUnits units;
  RmtMsg msg;
  int32_t error = 0;
  memset(&conn, 0, sizeof conn);   /* no redraw: neither now nor queued */
  memset(&units, 0, sizeof units); /* dateFormat 0: times in seconds */
  memset(&msg, 0, sizeof msg);
  strncpy(text, args, sizeof text - 1);
  text[sizeof text - 1] = '\0';
  msg.cmdName = word;
  msg.cmdArgs = text;
  msg.conn = &conn;
  msg.timeUnits = &units;
  *list = KyNoteNewRmtMsgHdlr(object, *list, &msg, &error); /* keep what it returns */
  printf("%s %s: %s\n", word, args, msg.ackStatus == MsgAck ? "accepted" : "rejected");
  return msg.ackStatus == MsgAck;
}

/* Sets the animation time, asks for the text the object shows then and
 * whether its label is suppressed, prints both and frees the text, which the
 * host owns. Returns 1 when a note showed. */
static int showAt(NoteList list, double time, const HostServices *host) {
  int32_t error = 0;
  char *text;
  host->animState()->currentTime = time;
  text = KyGxNoteRetrieve(list, &error);
  if (text == NULL) {
    printf("at %g: nothing shows\n", time);
    return 0;
  }
  /* " " then "\n" and the message of each note that shows */
  printf("at %g: \"%s\", label %s\n", time, strchr(text, '\n') + 1,
         KyGxNoteSupressLabel() ? "suppressed" : "shown");
  host->memFree(text, &error);
  return 1;
}

int main(void) {
  static int object; /* the host's graphics object: the plug-in only passes it on */
  const char *path = "example_host.notes";
  HostServices host;
  SharedStdio io;
  NoteList list, loaded;
  NoteItem *note;
  FILE *file;
  int32_t error = 0;

  host.animState = (KyUtAnimStateFn)(uintptr_t)hostSymbol("KyUtil.dll", "KyUtAnimState");
  host.memFree = (KyUtMemFreeFn)(uintptr_t)hostSymbol("KyUtMem.dll", "KyUtMemFree");
  if (host.animState == NULL || host.memFree == NULL)
    return failed("the host's services are missing");
  if (!sharedStdio(&io)) return failed("msvcrt.dll's stdio cannot be found");

  list = KyGxNoteInit();
  if (list == NULL) return failed("KyGxNoteInit gave no list");
  note = KyGxNoteAddItem(&object, list, 0, &error); /* reserved: always 0 */
  if (note == NULL || error != 0) return failed("KyGxNoteAddItem failed");
  printf("added note %d\n", (int)note->noteNumber);

  if (!sendCommand(&object, &list, "REGISTERNOTE", "1 \"Ground contact\"") ||
      !sendCommand(&object, &list, "SETNOTEINTERVAL", "1 1 \"10\" \"20\""))
    return failed("a command was rejected");

  if (!showAt(list, 15.0, &host)) return failed("no text inside the interval");

  file = io.open(path, "w"); /* text mode */
  if (file == NULL) return failed("cannot create the section file");
  KyGxNoteSave(list, file, &error);
  if (error != 0) return failed("KyGxNoteSave reported an error");
  io.puts("END LBLNOTES\n", file); /* the host closes the note section */
  io.close(file);

  loaded = KyGxNoteInit();
  file = io.open(path, "r");
  if (loaded == NULL || file == NULL) return failed("cannot read the section file");
  if (KyGxNoteLoad(file, loaded, &error) != 0) return failed("END LBLNOTES was not reached");
  io.close(file);
  remove(path);

  if (!showAt(loaded, 15.0, &host) || showAt(loaded, 25.0, &host))
    return failed("the loaded note shows at other times");

  KyGxNoteListFree(list, &error);
  KyGxNoteListFree(loaded, &error);
  printf("example host: ok\n");
  return 0;
}
