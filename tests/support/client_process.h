#pragma once
// vxclient in a child process, as a person runs it: its stdout and stderr go to a log file, and a run
// that does not end within the time is killed (and reported as a test failure).
#include <filesystem>
#include <string>
#include <vector>

struct VxClientProcessRun {
    int exitCode = -1;                // -1: killed, or ended by a signal
    std::string out;                  // stdout and stderr
    std::vector<std::string> events;  // the "event: " lines, without that prefix
};

// args[0] is the program. The log file is overwritten.
VxClientProcessRun VxRunClientProcess(const std::vector<std::string>& args, const std::string& logPath,
                                      int timeoutSeconds);

// The stored choices of a returning guest, as scripts/run.sh writes them into dataDir/prefs.json:
// English and the guest log-in, and with serverPicked the peer's server (id 1) chosen before, so the
// title signs in at once.
void VxWriteGuestPrefs(const std::filesystem::path& dataDir, bool serverPicked = true);
