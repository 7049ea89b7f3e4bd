#pragma once
// Runs the built brimful program as a person would, for the tests that check
// its exit status and what it prints.

#include "tests/support/TempFolder.h"

#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace apptest {

using testsupport::ReadText;
using testsupport::TempFolder;
using testsupport::WriteText;

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs brimful with `args` (already shell-quoted where needed) and `env` before it.
// Its default data folder is inside `dir`, so no run touches the real one.
inline Result RunProgram(const TempFolder& dir, const std::string& args, const std::string& env = "") {
    const auto out = dir / "stdout.txt";
    const auto err = dir / "stderr.txt";
    const std::string command = "XDG_DATA_HOME='" + (dir / "xdg").string() + "' " + env + " '" BRIMFUL_BINARY "' " +
                                args + " >'" + out.string() + "' 2>'" + err.string() + "' </dev/null";
    const int raw = std::system(command.c_str());
    Result r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = ReadText(out);
    r.err = ReadText(err);
    return r;
}

}  // namespace apptest
