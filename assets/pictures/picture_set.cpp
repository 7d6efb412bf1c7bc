/*
 * Names and writes every picture file, Dutch and English. PictureFileNames and
 * EnglishPictureFileNames list the files that WriteAllPictures writes. WriteAllPictures runs two
 * parallel rounds of jobs. The first draws boards, menu and option sheets in both languages, tile
 * sheets, special sheets and logos, writes each file, and keeps the Dutch boards, tile sheets and
 * special sheets in shared vectors. The second round builds the previews from those kept images,
 * so it starts only after every first-round job has succeeded.
 */
#include "assets/pictures/picture_set.h"

#include <array>
#include <functional>
#include <memory>
#include <utility>

#include "assets/common/bmp_writer.h"
#include "assets/common/parallel_jobs.h"
#include "assets/pictures/boards.h"
#include "assets/pictures/font_files.h"
#include "assets/pictures/menu_sheet.h"
#include "assets/pictures/option_sheet.h"
#include "assets/pictures/sheet_labels.h"
#include "assets/pictures/stones.h"
#include "shared/layout/screen.h"

namespace k3::assets::pictures {
namespace {

// Joins stem, number and extension: N("BOARD/B", 3, ".DAT") gives "BOARD/B3.DAT".
std::string N(const char* stem, int n, const char* ext) {
    return stem + std::to_string(n) + ext;
}

}  // namespace

// Listed in this order: the four fixed files, then boards, tile sets, logos, board previews and
// tile set previews. Numbering starts at 1.
std::vector<std::string> PictureFileNames() {
    std::vector<std::string> names{"Menu.dat", "Option.dat", "SPECIAL.DAT", "SPECIAL2.DAT"};
    for (int n = 1; n <= layout::screen::BoardDesignCount; ++n)
        names.push_back(N("BOARD/B", n, ".DAT"));
    for (int n = 1; n <= layout::screen::TileSetCount; ++n) names.push_back(N("TILE/S", n, ".DAT"));
    for (int n = 1; n <= layout::screen::LogoCount; ++n) names.push_back(N("LOGO/L", n, ".DAT"));
    for (int n = 1; n <= layout::screen::BoardDesignCount; ++n)
        names.push_back(N("preview/pb", n, ".dat"));
    for (int n = 1; n <= layout::screen::TileSetCount; ++n)
        names.push_back(N("preview/ps", n, ".dat"));
    return names;
}

// logo counts from 1 and indexes designNames at logo - 1, so it must lie within that array's ten
// entries. Building a std::string first makes the comparison one of text, not of pointers.
bool LogoNameDiffersInEnglish(int logo) {
    const auto index = static_cast<std::size_t>(logo - 1);
    return std::string((*DutchLabels().designNames)[index]) !=
           (*EnglishLabels().designNames)[index];
}

// Only menu, options, every board and the logos whose names differ; tile sheets, special sheets
// and previews have no English form.
std::vector<std::string> EnglishPictureFileNames() {
    const std::string folder = std::string(kEnglishFolder) + "/";
    std::vector<std::string> names{folder + "Menu.dat", folder + "Option.dat"};
    for (int n = 1; n <= layout::screen::BoardDesignCount; ++n)
        names.push_back(folder + N("BOARD/B", n, ".DAT"));
    for (int n = 1; n <= layout::screen::LogoCount; ++n)
        if (LogoNameDiffersInEnglish(n)) names.push_back(folder + N("LOGO/L", n, ".DAT"));
    return names;
}

bool WriteAllPictures(const std::string& dataFolder, std::string* error) {
    // Each worker index up to workers - 1 gets its own FontSet slot below.
    const int workers = GeneratorWorkerCount();
    // FreeType faces are not shared between threads: every worker opens its own fonts
    // (worker 0's are opened here, to report a missing font before any work starts).
    std::vector<std::unique_ptr<FontSet>> fontsOf(static_cast<std::size_t>(workers));
    fontsOf[0] = std::make_unique<FontSet>();
    const FontSet& fonts = *fontsOf[0];
    if (!fonts.ok()) {
        // Reports the first font that failed, checked in the order sans, serif, symbols.
        if (error)
            *error = fonts.sans.ok()
                         ? (fonts.serif.ok() ? fonts.symbols.error() : fonts.serif.error())
                         : fonts.sans.error();
        return false;
    }
    // Opens a worker's fonts on its first job; each slot is filled only by its own worker, and the
    // vector is never resized.
    auto fontsFor = [&](int worker) -> const FontSet& {
        auto& slot = fontsOf[static_cast<std::size_t>(worker)];
        if (!slot) slot = std::make_unique<FontSet>();
        return *slot;
    };
    const std::string base = dataFolder + "/";
    const std::string english = std::string(kEnglishFolder) + "/";

    // Each job draws and writes its own files and keeps in its own slots what the
    // previews need; a failed job leaves its reason in its own error slot.
    using Job = std::function<bool(const FontSet&, std::string*)>;
    // Runs one round and returns false with the reason of the first failed job in list order,
    // which need not be the first to fail in time.
    auto run = [&](const std::vector<Job>& jobs) {
        std::vector<std::string> errors(jobs.size());
        // char rather than bool: std::vector<bool> packs bits, so parallel writes to neighbouring
        // results would share bytes.
        std::vector<char> ok(jobs.size(), 0);
        RunJobs(static_cast<int>(jobs.size()), workers, [&](int i, int worker) {
            const auto k = static_cast<std::size_t>(i);
            ok[k] = jobs[k](fontsFor(worker), &errors[k]);
        });
        for (std::size_t k = 0; k < jobs.size(); ++k)
            if (!ok[k]) {
                if (error) *error = errors[k];
                return false;
            }
        return true;
    };
    auto write = [&](const std::string& name, const Image& image, std::string* why) {
        return WriteBmp24(base + name, image, why);
    };

    const int tileSets = layout::screen::TileSetCount;
    const int designs = layout::screen::BoardDesignCount;
    // Filled by the first round and read by the previews in the second.
    std::vector<Image> tileSheets(static_cast<std::size_t>(tileSets));
    std::vector<Image> boards(static_cast<std::size_t>(designs));
    std::array<Image, 2> specials;
    std::vector<Job> drawing;
    // The largest pictures first, so that no long job starts last.
    for (int n = 1; n <= designs; ++n)
        drawing.push_back([&, n](const FontSet& f, std::string* why) {
            // One background serves both the Dutch and the English board; only the Dutch board is
            // kept for the previews.
            const Image background = BuildBoardBackground(f, n);
            Image& board = boards[static_cast<std::size_t>(n - 1)];
            board = BuildBoard(background, f, n, DutchLabels());
            return write(N("BOARD/B", n, ".DAT"), board, why) &&
                   write(english + N("BOARD/B", n, ".DAT"),
                         BuildBoard(background, f, n, EnglishLabels()), why);
        });
    for (const auto& [folder, words] :
         {std::pair<std::string, const SheetLabels*>{"", &DutchLabels()},
          {english, &EnglishLabels()}}) {
        // folder and words are copied into the job because the pairs above live only for this
        // loop, while the jobs run later inside run.
        drawing.push_back([&, folder = folder, words = words](const FontSet& f, std::string* why) {
            return write(folder + "Menu.dat", BuildMenuSheet(f, *words), why);
        });
        drawing.push_back([&, folder = folder, words = words](const FontSet& f, std::string* why) {
            return write(folder + "Option.dat", BuildOptionSheet(f, *words), why);
        });
    }
    for (int n = 1; n <= tileSets; ++n)
        drawing.push_back([&, n](const FontSet& f, std::string* why) {
            Image& sheet = tileSheets[static_cast<std::size_t>(n - 1)];
            sheet = BuildTileSheet(f, n);
            return write(N("TILE/S", n, ".DAT"), sheet, why);
        });
    // which 1 goes to specials[0] and SPECIAL.DAT, which 2 to specials[1] and SPECIAL2.DAT.
    for (int which = 1; which <= 2; ++which)
        drawing.push_back([&, which](const FontSet& f, std::string* why) {
            Image& sheet = specials[static_cast<std::size_t>(which - 1)];
            sheet = BuildSpecialSheet(f, which);
            return write(which == 1 ? "SPECIAL.DAT" : "SPECIAL2.DAT", sheet, why);
        });
    for (int n = 1; n <= layout::screen::LogoCount; ++n)
        drawing.push_back([&, n](const FontSet& f, std::string* why) {
            // An English logo is written only after the Dutch one was written and only when the
            // design's name differs.
            return write(N("LOGO/L", n, ".DAT"), BuildLogo(f, n, DutchLabels()), why) &&
                   (!LogoNameDiffersInEnglish(n) ||
                    write(english + N("LOGO/L", n, ".DAT"), BuildLogo(f, n, EnglishLabels()),
                          why));
        });
    // A failed first round leaves the kept images incomplete, so no previews are drawn from them.
    if (!run(drawing)) return false;

    // The previews show the boards and stones drawn above.
    std::vector<Job> previews;
    for (int n = 1; n <= designs; ++n)
        previews.push_back([&, n](const FontSet&, std::string* why) {
            return write(N("preview/pb", n, ".dat"),
                         BuildBoardPreview(boards[static_cast<std::size_t>(n - 1)], tileSheets, n),
                         why);
        });
    for (int n = 1; n <= tileSets; ++n)
        previews.push_back([&, n](const FontSet& f, std::string* why) {
            const Image& sheet = tileSheets[static_cast<std::size_t>(n - 1)];
            // Tile sets 9 to 13 take their joker from SPECIAL2.DAT, all others from SPECIAL.DAT: n
            // 10 gives specials[1], n 14 gives specials[0].
            const Image& special = specials[n >= 9 && n <= 13 ? 1 : 0];
            return write(N("preview/ps", n, ".dat"), BuildTileSetPreview(f, sheet, special, n),
                         why);
        });
    return run(previews);
}

}  // namespace k3::assets::pictures
