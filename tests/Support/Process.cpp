/*
 * Runs a shell command as a child process and sends its output to a file in a temporary folder, so
 * that a test can read it at any time. `_id` names the child from the fork until `Wait` takes its
 * status; after that, signals and further waits do nothing.
 */
#include "Support/Process.h"

#include <csignal>
#include <fstream>
#include <sstream>
#include <utility>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Furrow {

Process::Process(const std::string& command) {
    const std::string programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::string output = _folder.Path() / "output";
    // With exec, the command itself is what gets the signals.
    const std::string script = "PATH=$0:$PATH; exec >\"$1\" 2>&1; exec " + command;
    _id = fork();
    if (_id < 0) throw std::system_error(errno, std::generic_category(), "Cannot run " + command);
    if (_id > 0) return;
    // A test that crashes or times out leaves nothing running.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The shell takes the arguments after the script as `$0` and `$1`, the programs' folder and
    // the output file, so neither path is pasted into the script.
    execl("/bin/sh", "sh", "-c", script.c_str(), programs.c_str(), output.c_str(), nullptr);
    // Reached only if the shell cannot be started. `_exit` skips the exit handlers and buffers
    // that the fork copied from the test.
    _exit(127);
}

Process::~Process() {
    Signal(SIGTERM);
    Wait();
}

void Process::Signal(int number) const {
    if (_id > 0) kill(_id, number);
}

int Process::Wait() {
    int status = 0;
    // The id is cleared along with the wait, so the destructor cannot signal an unrelated process
    // that has since been given the same number.
    if (_id <= 0 || waitpid(std::exchange(_id, 0), &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::string Process::Output() const {
    std::ostringstream text;
    text << std::ifstream(_folder.Path() / "output").rdbuf();
    return text.str();
}

} // namespace Furrow
