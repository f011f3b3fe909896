/*
 * Starts a program with its output sent to a log file, polls until it ends or the deadline passes,
 * then reads the log back into the result. The event lines are picked out of that text only after
 * the child is gone, so nothing can be observed while it runs. A second function writes the
 * preferences file such a run can start from.
 */
#include "client_process.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

VxClientProcessRun VxRunClientProcess(const std::vector<std::string>& args, const std::string& logPath,
                                      int timeoutSeconds) {
    VxClientProcessRun run;
    if (args.empty()) {
        ADD_FAILURE() << "no program to start";
        return run;
    }
    std::vector<char*> argv;
    // The pointers borrow the strings in args, which outlive the spawn call; the const_cast is
    // there because posix_spawn takes non-const pointers.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must come after the open of descriptor 1: stderr then shares that open file and its write
    // position, so the two streams don't overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    // The program is taken as a path, without a PATH search. Failure comes back as the return
    // value, not through errno.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argv[0];
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    int status = 0;
    for (;;) {
        // WNOHANG keeps the wait from blocking, so the deadline can be checked. Asking for the
        // child first means one that has already ended counts as finished even when the time is
        // just up.
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ADD_FAILURE() << args[0] << " did not end within " << timeoutSeconds << " s";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(logPath);
    std::stringstream text;
    text << in.rdbuf();
    run.out = text.str();
    std::istringstream lines(run.out);
    // Only a prefix at the very start of a line counts, and its 7 characters are cut: "event:
    // ready" is stored as "ready".
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("event: ", 0) == 0) run.events.push_back(line.substr(7));
    return run;
}

void VxWriteGuestPrefs(const std::filesystem::path& dataDir, bool serverPicked) {
    // The optional server entry brings its own trailing comma, so the JSON is valid with or
    // without it. The temporary stream closes at the end of the statement, so the file is complete
    // on return; the directory must already exist.
    std::ofstream(dataDir / "prefs.json")
        << R"({"entries":[{"key":"KEY_LANGUAGE_IDX","type":"int","value":1},)"
        << (serverPicked ? R"({"key":"KEY_SERVER_ID","type":"int","value":1},)" : "")
        << R"({"key":"KEY_LOGIN_METHOD","type":"int","value":4}],"format":1})";
}
