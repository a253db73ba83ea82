#pragma once

#include <string>

#include <sys/types.h>

#include "playtest/TemporaryFolder.h"

namespace Furrow {

/// A shell command that runs beside the test. The build's programs are on its path.
class Process {
public:
    explicit Process(const std::string& command);
    /// Ends it, if it still runs.
    ~Process();

    void Signal(int number) const;
    /// Its exit status, or 128 plus the signal that ended it.
    int Wait();
    /// Standard output and standard error so far.
    std::string Output() const;

private:
    Playtest::TemporaryFolder _folder;
    pid_t _id = 0;
};

} // namespace Furrow
