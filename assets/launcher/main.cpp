// Writes the launcher's data below the given folder: DATA/K3TOOL.NL and
// DATA/K3TOOL.EN, the wait picture DATA/INTRO.DAT, the button faces with the main
// window's background (DATA/TOOL/BUTTON0..4.BMP), the frame pieces
// (DATA/TOOL/FRAME0..7.BMP), and the English forms of the two pictures with words,
// DATA/TOOL/en/BUTTON4.BMP and DATA/en/INTRO.DAT.
// Deterministic: the same files on every run.
#include "assets/common/bmp_writer.h"
#include "assets/launcher/launcher_art.h"
#include "assets/launcher/tool_texts.h"
#include "shared/launcher_data_names.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace k3::assets;
using namespace k3::assets::launcher_art;
namespace names = k3::launcher::data_names;

// Writes one picture as a 24-bit BMP at root/name. On failure it prints the writer's error with
// the relative name and returns false, so the caller can go on with the other files.
bool WritePicture(const std::filesystem::path& root, const std::string& name, const Image& image) {
    std::string error;
    if (!WriteBmp24((root / name).string(), image, &error)) {
        std::fprintf(stderr, "launcher data: cannot write %s: %s\n", name.c_str(), error.c_str());
        return false;
    }
    return true;
}

bool WriteText(const std::filesystem::path& root, const std::string& name,
               const std::string& bytes) {
    const std::filesystem::path path = root / name;
    std::error_code ignored;
    // Makes any missing parent folders first. The rename below decides the result.
    std::filesystem::create_directories(path.parent_path(), ignored);
    // The bytes go to name.tmp beside the target and are renamed into place only after the stream
    // reports no error, so a failed write never leaves a half-written file under the real name.
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "launcher data: cannot write %s\n", name.c_str());
            return false;
        }
    }
    std::filesystem::rename(temporary, path, ignored);
    // ignored holds the rename's error code once it returns, so success here means the rename
    // worked.
    return !ignored;
}

}  // namespace

int main(int argc, char** argv) {
    // Exactly one argument, the output folder, is accepted. Anything else prints the usage and
    // exits with 2, which is kept apart from 1 for a failed write.
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argc > 0 ? argv[0] : "gen");
        return 2;
    }
    const std::filesystem::path root = argv[1];
    // Each result is folded into ok with &=, so one failure does not stop the later files and
    // every file is still tried.
    bool ok = WriteText(root, std::string(names::kToolTextFolder) + "/" + names::kToolTextFile,
                        ToolTextFileDutch());
    ok &= WriteText(root, std::string(names::kToolTextFolder) + "/" + names::kToolTextFileEnglish,
                    ToolTextFileEnglish());

    const ButtonFace faces[] = {ButtonFace::Normal, ButtonFace::Pressed, ButtonFace::MouseOver,
                                ButtonFace::Disabled};
    for (int i = 0; i < 4; ++i)
        ok &= WritePicture(root, names::ButtonPicture(i), MakeButtonFace(faces[i]));
    // The main background is stored under a button picture number, so it is named the same way as
    // the four faces.
    const std::string background = names::ButtonPicture(names::kBackgroundPicture);
    ok &= WritePicture(root, background, MakeMainBackground(kBoldFont, kRegularFont, kDutchWords));
    ok &= WritePicture(root, names::EnglishForm(background),
                       MakeMainBackground(kBoldFont, kRegularFont, kEnglishWords));

    const auto frame = MakeFramePieces();
    for (int i = 0; i < names::kFramePictureCount; ++i) {
        ok &= WritePicture(root, names::FramePicture(i), frame[static_cast<size_t>(i)]);
    }
    ok &= WritePicture(root, names::kWaitPicture,
                       MakeWaitPicture(kBoldFont, kRegularFont, kDutchWords));
    ok &= WritePicture(root, names::EnglishForm(names::kWaitPicture),
                       MakeWaitPicture(kBoldFont, kRegularFont, kEnglishWords));
    // Returns 0 only when every file was written.
    return ok ? 0 : 1;
}
