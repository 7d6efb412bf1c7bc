// Prints each word it was given on a line of its own, then its program folder.
#include <cstdio>

#include "platform/process.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) std::printf("word %s\n", argv[i]);
    std::printf("dir %s\n", k3::platform::ProgramDir().c_str());
    return 7;
}
