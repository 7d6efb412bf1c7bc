// Writes the application icons into a hicolor theme folder:
//   generate_icons OUT  ->  OUT/<N>x<N>/apps/<name>.png (N = 16 ... 256) and
//                           OUT/scalable/apps/<name>.svg
#include <filesystem>
#include <fstream>
#include <iostream>

#include "assets/icons/icon_render.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    using namespace k3::assets::icons;
    // Exactly one argument, the output folder, is accepted; usage errors exit with 2 and write
    // errors with 1.
    if (argc != 2) {
        std::cerr << "usage: generate_icons OUTPUT_FOLDER\n";
        return 2;
    }
    const fs::path out = argv[1];
    // Each design is written at six PNG sizes into <N>x<N>/apps, then once as an SVG under
    // scalable/apps.
    for (const IconDesign& design : {SuiteIcon(), ShooterIcon()}) {
        for (const int size : {16, 32, 48, 64, 128, 256}) {
            const std::string dim = std::to_string(size);
            const fs::path folder = out / (dim + "x" + dim) / "apps";
            std::error_code ec;
            // The error_code overload keeps an existing folder or a failed creation from throwing;
            // if the folder is still unusable, WritePng reports the failure.
            fs::create_directories(folder, ec);
            std::string error;
            if (!WritePng(Render(design, size), (folder / (design.name + ".png")).string(),
                          &error)) {
                std::cerr << "generate_icons: " << error << '\n';
                // Stops at the first failed file; files written before it stay in place.
                return 1;
            }
        }
        const fs::path folder = out / "scalable" / "apps";
        std::error_code ec;
        fs::create_directories(folder, ec);
        std::ofstream svg(folder / (design.name + ".svg"), std::ios::trunc);
        svg << ToSvg(design);
        // The stream is checked after writing, so a failed open and a failed write are both
        // reported.
        if (!svg) {
            std::cerr << "generate_icons: cannot write " << (folder / design.name).string()
                      << ".svg\n";
            return 1;
        }
    }
    return 0;
}
