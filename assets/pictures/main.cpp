// Writes every picture file of the game into the DATA folder given on the command line.
// The output depends only on this program and the font files: the same inputs always
// give the same bytes.
#include <cstdio>
#include <string>

#include "assets/pictures/picture_set.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <DATA folder>\n", argv[0]);
        return 2;
    }
    std::string error;
    if (!k3::assets::pictures::WriteAllPictures(argv[1], &error)) {
        std::fprintf(stderr, "k3pictures: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
