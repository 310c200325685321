// v3tool: the command-line tool over the editor's core.
#include <cstdio>
#include <string>

#include "Commands.h"

int main(int argc, char* argv[]) {
    if (argc == 2 && std::string(argv[1]) == "--version") {
        std::printf("v3tool %s\n", V3_VERSION);
        return 0;
    }
    return v3tool::Run(v3tool::Args(argv + 1, argv + argc));
}
