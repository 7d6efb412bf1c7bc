// Stand-in for the game program in the launcher's tests: writes the words of its
// command line, one per line, to "<its own path>.args" and ends.
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 1) return 1;
    const std::string path = std::string(argv[0]) + ".args";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (int i = 1; i < argc; ++i) out << argv[i] << '\n';
    return out ? 0 : 1;
}
