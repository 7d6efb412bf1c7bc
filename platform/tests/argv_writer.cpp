// Test helper started by the process tests: writes its arguments after the first,
// one per line, to the file named by the first. Written aside and renamed, so a
// reader never sees half a file.
#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string target = argv[1];
    const std::string temp = target + ".part";
    {
        std::ofstream out(temp, std::ios::binary);
        for (int i = 2; i < argc; ++i) out << argv[i] << '\n';
        if (!out) return 1;
    }
    return std::rename(temp.c_str(), target.c_str()) == 0 ? 0 : 1;
}
