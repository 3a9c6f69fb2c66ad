// kyhostcheck DIR [--object]: loads the host libraries KyUtil, KyUtMem and
// KyUtOM from DIR and checks, one report line each, the behaviours of their
// services that the plug-in relies on.
//
// Exit status: 0 when every check holds, 1 when one fails, 2 when a library
// or service cannot be loaded (or the command line is wrong).
#include <cstdio>
#include <cstring>
#include <string>

#include "host_calls.h"
#include "host_libraries.h"
#include "probe.h"
#include "report.h"

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitNotLoaded = 2;

constexpr const char *kUsage =
    "usage: kyhostcheck [--object] DIR\n"
    "       kyhostcheck --help\n"
    "\n"
    "Loads the host libraries %s, %s and %s from DIR\n"
    "and checks each behaviour of their services that KyGfxUtil %s relies on,\n"
    "one line each: ok, FAILS: what was seen, or skipped (why).\n"
    "\n"
    "  --object  also call the object services, with a record of the probe's own\n"
    "            as the object (only for libraries that do not look into objects)\n"
    "\n"
    "Exit status: 0 every check holds, 1 a check fails, 2 a library or service\n"
    "cannot be loaded.\n";

void printUsage(std::FILE *out) {
  using hostcheck::Library;
  using hostcheck::libraryFileName;
  std::fprintf(out, kUsage, libraryFileName(Library::KyUtMem).c_str(),
               libraryFileName(Library::KyUtil).c_str(), libraryFileName(Library::KyUtOM).c_str(),
               KYHC_PLUGIN_VERSION);
}

struct Options {
  std::string folder;
  bool withObject = false;
  bool help = false;
};

// False (with a message on stderr) when the arguments are not one folder
// and the known options.
bool parse(int argc, char **argv, Options &options) {
  bool haveFolder = false;
  for (int i = 1; i < argc; ++i) {
    const char *arg = argv[i];
    if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
      options.help = true;
    } else if (std::strcmp(arg, "--object") == 0) {
      options.withObject = true;
    } else if (arg[0] == '-' && arg[1] != '\0') {
      std::fprintf(stderr, "kyhostcheck: unknown option %s\n", arg);
      return false;
    } else if (haveFolder) {
      std::fprintf(stderr, "kyhostcheck: one folder only\n");
      return false;
    } else {
      options.folder = arg;
      haveFolder = true;
    }
  }
  if (!haveFolder && !options.help) {
    std::fprintf(stderr, "kyhostcheck: no folder given\n");
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char **argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    printUsage(stderr);
    return kExitNotLoaded;
  }
  if (options.help) {
    printUsage(stdout);
    return kExitOk;
  }

  hostcheck::Report report(stdout);
  report.note("kyhostcheck: the host libraries in " + options.folder + ", checked for KyGfxUtil " +
              KYHC_PLUGIN_VERSION);
  hostcheck::HostLibraries libraries;
  libraries.load(options.folder, report);
  if (!libraries.complete()) {
    const std::string &unloaded = libraries.unloaded();
    if (unloaded.empty()) {
      report.skip("behaviour checks", "a service the plug-in imports is missing");
    } else {
      report.skip("the services of " + unloaded + " and the behaviour checks",
                  unloaded + " did not load");
    }
    report.summary();
    return kExitNotLoaded;
  }

  hostcheck::HostCalls host(libraries);
  hostcheck::Probe probe{host, report, options.withObject, {}};
  hostcheck::checkLists(probe);
  hostcheck::checkMemory(probe);
  hostcheck::checkIntervals(probe);
  hostcheck::checkRestOfLine(probe);
  hostcheck::checkTimeText(probe);
  hostcheck::checkObjects(probe);
  hostcheck::checkCallRecords(probe);
  report.summary();
  return report.failures() == 0 ? kExitOk : kExitFailed;
}
