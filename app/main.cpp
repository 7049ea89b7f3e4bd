/*
 * Hands the arguments to RunCommandLine and exits with its result.
 */
#include "app/Runtime.h"

#include <iostream>

int main(int argc, char** argv) {
    // Skips the program name; an argc of 0 gives an empty list.
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return app::RunCommandLine(args, std::cout, std::cerr);
}
