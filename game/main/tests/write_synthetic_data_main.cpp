// Writes the synthetic program folder of the tests into a folder (for headless runs).
#include <cstdio>
#include <string>

#include "game/main/tests/synthetic_data.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: k3_synthetic_data FOLDER\n");
        return 2;
    }
    k3::program::testing::SyntheticDataOptions options;
    options.AllDesigns = true;
    k3::program::testing::WriteSyntheticProgramDir(argv[1], options);
    return 0;
}
