// The screens around play: logo, name entry, menu, highscore table and credits.
#include <string>

#include "bonusgame/core/mini_game.h"

namespace bonus {
namespace {

// The source rectangle covering a whole sheet, from its recorded size.
Rect WholeSheet(Sheet sheet) {
    const SheetFile& info = SheetInfo(sheet);
    return Rect{0, 0, info.width, info.height};
}

constexpr Point kLogoPosition{120, 127};
constexpr Point kHighHeadingPosition{180, 70};
constexpr int kTableNameX = 200;
constexpr int kTableScoreX = 380;
constexpr int kTableTop = 135;
constexpr int kTableRowStep = 30;
// A name ends this far before the score column, however wide its characters.
constexpr int kTableNameRoom = kTableScoreX - kTableNameX - 8;
// The notice that the newest results could not be written stands here, above the heading.
constexpr int kUnsavedNoticeY = 30;
// The rank numbers ("1." to "10.") end this far left of the name column, right-aligned.
constexpr int kTableRankGap = 8;
// Below the last row: which key leaves the table.
constexpr int kLeaveHintY = 436;

// Writes `text` with the bitmap font centred on the screen.
void DrawCentredFontText(Canvas& canvas, const BitmapFont& font, int y, const std::string& text) {
    // Every character counts as font.width, so a 20-character text with width 14 is 280 wide and
    // starts at (kScreenWidth - 280) / 2.
    const int width = static_cast<int>(text.size()) * font.width;
    DrawFontText(canvas, font, (kScreenWidth - width) / 2, y, text);
}

}  // namespace

// Each line is drawn at its own x and y below the page heading; CreditsFrame adds nothing to the
// positions.
const std::array<CreditsLine, 6> kCreditsPage1{{
    {"JONAS WERTH AKA PIXELBUG", 150, 100},
    {"MARLA KESSEN AKA FEDERKIEL", 135, 150},
    {"TILO BRANDT AKA SOUNDHOF", 150, 200},
    {"RUBEN OSTERKAMP AKA HUHNJAGD", 120, 250},
    {"NELE FARNHOLT AKA KORNFELD", 135, 300},
    {"KONSTANTIN MEYERHOFF AKA TOASTER", 90, 350},
}};

const std::array<CreditsLine, 9> kCreditsPage2{{
    {"LARS BODENSTEIN AKA GRAUPELZ", 120, 90},
    {"EVA TRUMM AKA BLINKER", 170, 130},
    {"FRIEDRICH LANGBEIN AKA DOPPLER", 110, 170},
    {"MIRAN HOLTKAMP AKA SONNENHUT", 120, 210},
    {"PAUL VERWEGEN AKA KRAKENBART", 120, 250},
    {"HANNA ZWIRBELT AKA LOOPINGS", 130, 290},
    {"BEN KOLLE AKA FUNKER", 180, 330},
    {"GRETA MOOSBACH AKA ZUNDER", 145, 370},
    {"ALEXANDER QUENTELL AKA BITSCHUB", 100, 410},
}};

void MiniGame::LogoFrame(Canvas& canvas) {
    canvas.FillBlack();
    canvas.Blit(Sheet::kLogo, WholeSheet(Sheet::kLogo), kLogoPosition.x, kLogoPosition.y, false);
}

void MiniGame::NameEntryFrame(Canvas& canvas) {
    canvas.Blit(Sheet::kMenu, WholeSheet(Sheet::kMenu), 0, 0, false);
    const PlacedText& prompt = texts->nameEntryPrompt;
    DrawFontText(canvas, font, prompt.x, prompt.y, prompt.text);
    // Drawn from nameX, which each typed character moves half a glyph left, with exactly
    // nameLength characters.
    DrawFontText(canvas, font, name.nameX, PlayerName::kY, name.characters.data(), name.nameLength);
}

void MiniGame::MenuFrame(Canvas& canvas) {
    ReadPointer();
    const Point hot{pointer.x + kCursorHotSpot, pointer.y + kCursorHotSpot};
    // Touching a button only starts its animation; once started it runs through all pictures even
    // after the pointer leaves, and Advance ends it.
    for (MenuButton& button : buttons) {
        if (button.SensitiveArea().Contains(hot)) button.animating = true;
    }
    canvas.Blit(Sheet::kMenu, WholeSheet(Sheet::kMenu), 0, 0, false);
    for (MenuButton& button : buttons) {
        // The picture is drawn before Advance, so the step shows in the next frame.
        canvas.Blit(button.sheet, MenuButton::PictureRect(button.picture), button.x, button.y,
                    true);
        button.Advance();
    }
    canvas.Blit(Sheet::kCursor, WholeSheet(Sheet::kCursor), pointer.x, pointer.y, true);
}

// Buttons are tested in order, and their areas, 90 pixels apart and 70 high, do not overlap, so a
// click acts at most once. Quit shows the credits with quitting set, which makes the credits end
// in QUIT.
void MiniGame::MenuClick() {
    const Point hot{pointer.x + kCursorHotSpot, pointer.y + kCursorHotSpot};
    if (buttons[kNewGameButton].SensitiveArea().Contains(hot)) {
        state = GameState::PLAYING;
        ResetPlay();
    } else if (buttons[kQuitButton].SensitiveArea().Contains(hot)) {
        state = GameState::CREDITS_1;
        quitting = true;
        host_.StartTimer(TimerId::kCredits1, kCredits1TimerMs);
    } else if (buttons[kCreditsButton].SensitiveArea().Contains(hot)) {
        state = GameState::CREDITS_1;
        ResetPlay();
        host_.StartTimer(TimerId::kCredits1, kCredits1TimerMs);
    } else if (buttons[kHighscoreButton].SensitiveArea().Contains(hot)) {
        state = GameState::HIGHSCORES;
        ResetPlay();
    }
}

void MiniGame::HighscoreFrame(Canvas& canvas) {
    // Only the phase modulo 256 matters for the colours; keeping it small keeps it
    // from ever overflowing.
    colourPhase = (colourPhase + 2) % 256;
    canvas.Blit(Sheet::kMenu, WholeSheet(Sheet::kMenu), 0, 0, false);
    canvas.Blit(Sheet::kHigh, WholeSheet(Sheet::kHigh), kHighHeadingPosition.x,
                kHighHeadingPosition.y, false);
    // Rows are drawn from the tenth up. Each row's blue differs from the next by 7 and moves 2 a
    // frame, so the colours cycle every 128 frames.
    for (int i = kTablePlaces - 1; i >= 0; --i) {
        const HighscoreEntry& entry = table.entries[i];
        const TextColour colour{0, 0, static_cast<std::uint8_t>((7 * i + colourPhase) % 256)};
        const int y = kTableTop + kTableRowStep * i;
        const std::string rank = std::to_string(i + 1) + ".";
        const int rank_width = static_cast<int>(rank.size()) * font.width;
        // Right-aligns the rank to end 10 pixels before the name column: with a 14-wide font "1."
        // starts at 162 and "10." at 148, both ending at 190.
        DrawFontText(canvas, font, kTableNameX - kTableRankGap - 2 - rank_width, y, rank);
        const std::string name_text = entry.IsEmpty() ? kEmptyPlaceName : entry.NameText();
        canvas.DrawGdiTextFitted(name_text, kTableNameX, y, colour, kTableNameRoom);
        canvas.DrawGdiText(std::to_string(entry.score), kTableScoreX, y, colour);
    }
    if (highscoresUnsaved) DrawCentredFontText(canvas, font, kUnsavedNoticeY, texts->unsavedNotice);
    DrawCentredFontText(canvas, font, kLeaveHintY, texts->leaveTableHint);
}

void MiniGame::CreditsFrame(Canvas& canvas) {
    canvas.Blit(Sheet::kMenu, WholeSheet(Sheet::kMenu), 0, 0, false);
    auto draw = [&](const PlacedText& heading, const auto& page) {
        DrawFontText(canvas, font, heading.x, heading.y, heading.text);
        for (const CreditsLine& line : page) DrawFontText(canvas, font, line.x, line.y, line.text);
    };
    // One function serves both pages; the state picks heading and lines.
    if (state == GameState::CREDITS_1) {
        draw(texts->developersHeading, kCreditsPage1);
    } else {
        draw(texts->greetingsHeading, kCreditsPage2);
    }
}

void MiniGame::RecordResult() {
    // The flag is set before the entry, so any later call in the same game returns here until
    // ResetPlay clears it.
    if (resultRecorded_) return;
    resultRecorded_ = true;
    EnterResult(table, score, name.characters);
    SaveHighscores();
}

void MiniGame::SaveHighscores() {
    std::string error;
    // Each failure sets highscoresUnsaved and tells messages; only a full write clears the flag,
    // which removes the highscore screen's notice.
    if (highscorePath.empty()) {  // no record folder in this run
        highscoresUnsaved = true;
        *messages << "bonusgame: there is no folder for high.dat; the highscores of this run "
                  << "are not stored\n";
        return;
    }
    // A damaged file read at start is copied aside before the first write; the flag is cleared
    // only once that worked, so a failed copy is tried again at the next save.
    if (damagedFileUnkept_) {
        if (!KeepDamagedCopy(highscorePath, &error)) {
            highscoresUnsaved = true;
            *messages << "bonusgame: " << error << "; so it is not written over and the "
                      << "highscores of this run are not stored\n";
            return;
        }
        damagedFileUnkept_ = false;
        *messages << "bonusgame: the damaged " << highscorePath << " was kept as "
                  << DamagedCopyPath(highscorePath) << '\n';
    }
    if (!SaveHighscoreFile(highscorePath, table, &error)) {
        highscoresUnsaved = true;
        *messages << "bonusgame: " << error << "; the highscores of this run are not stored\n";
        return;
    }
    highscoresUnsaved = false;
}

void MiniGame::LoadHighscores() {
    // Without a path the table stays as it is.
    if (highscorePath.empty()) return;  // no record folder: the empty table
    const HighscoreReadResult read = LoadHighscoreFile(highscorePath, table);
    if (!read.damaged()) return;
    // Makes the next SaveHighscores keep the damaged file before writing over it.
    damagedFileUnkept_ = true;
    *messages << "bonusgame: " << highscorePath << " is damaged (" << read.problem
              << "); keeping the " << read.entries << " entries before the damage. The file "
              << "will be kept as " << DamagedCopyPath(highscorePath)
              << " before it is written again.\n";
}

}  // namespace bonus
