#include "assets/pictures/board_panel.h"

#include <string>

#include "assets/common/draw.h"
#include "assets/pictures/menu_pieces.h"
#include "assets/pictures/sheet_signs.h"
#include "assets/pictures/text.h"
#include "shared/layout/screen.h"

namespace k3::assets::pictures {
namespace {

namespace screen = layout::screen;

// A window for a panel number with its label above it.
void NumberWindow(Image& board, const FontSet& fonts, const screen::PanelNumber& n,
                  const char* label) {
    const Rect area = n.Area();
    const Rect window{area.x - 3, area.y - 2, area.w + 6, area.h + 4};
    DrawInset(board, window, house::DigitWindow);
    InkStyle s = LabelInk(ButtonState::Normal);
    s.shadowOffset = {1, 1};
    DrawTextInBox(board, fonts.sans, label, Rect{window.x - 10, window.y - 17, window.w + 20, 14},
                  TextLayout{8, 1, 1.0}, s);
}

void GaugeTube(Image& board, const Rect& tube) {
    DrawInset(board, tube, house::DigitWindow);
    // Glass: a faint light streak down the left side of the empty tube.
    for (int y = tube.y; y < tube.Bottom(); ++y) {
        board.Blend(tube.x + 3, y, Colour{120, 160, 220}, 0.35);
        board.Blend(tube.x + 4, y, Colour{120, 160, 220}, 0.2);
    }
}

// The tint of the panel's metal band.
Colour MetalTint(const BoardTheme& theme) {
    return Mix(theme.accent, Colour{120, 130, 150}, 0.5);
}

}  // namespace

Colour PanelFace(const BoardTheme& theme) {
    return Darken(MetalTint(theme), 0.45);
}

void DrawBoardPanel(Image& board, const FontSet& fonts, const BoardTheme& theme,
                    const SheetLabels& words) {
    // The console: a metal band in the theme's accent, with a darker inlay.
    const Rect band{0, 0, screen::Width, kBoardPanelHeight};
    DrawMetalBar(board, band, MetalTint(theme), true);
    const Mask inlay = RoundedRectMask(band.w, band.h, 12, 20, band.w - 24, band.h - 26, 10);
    FillMaskGradient(board, inlay, 0, 0, Darken(theme.mid, 0.35), Darken(theme.deep, 0.4));
    board.FillRect(Rect{0, band.h - 3, band.w, 1}, house::GoldLight);
    board.FillRect(Rect{0, band.h - 2, band.w, 2}, house::GoldDark);
    // The box where the function-key indicator is written: while it is empty it shows the
    // panel's face (the game blanks it black under a text and restores it afterwards).
    DrawInset(board,
              Rect{screen::IndicatorArea.x, screen::IndicatorArea.y, screen::IndicatorArea.w, 16},
              PanelFace(theme));

    NumberWindow(board, fonts, screen::CreditsNumber, words.panelCredits);
    NumberWindow(board, fonts, screen::RemainingNumber, words.panelRemaining);
    NumberWindow(board, fonts, screen::LevelNumber, words.panelLevel);
    // The time: minutes and seconds in one window; the game draws the colon with the
    // time, so an unused window shows no stray colon.
    const Rect minutes = screen::TimeMinutesNumber.Area();
    const Rect seconds = screen::TimeSecondsNumber.Area();
    const Rect time{minutes.x - 3, minutes.y - 2, seconds.Right() - minutes.x + 6, minutes.h + 4};
    DrawInset(board, time, house::DigitWindow);
    InkStyle s = LabelInk(ButtonState::Normal);
    s.shadowOffset = {1, 1};
    DrawTextInBox(board, fonts.sans, words.panelTime, Rect{time.x, time.y - 17, time.w, 14},
                  TextLayout{8, 1, 1.0}, s);
    NumberWindow(board, fonts, screen::ScoreToBeatNumber, words.panelRecord);
    NumberWindow(board, fonts, screen::ScoreNumber, words.panelScore);

    // The preview well and the gauge tubes beside it.
    DrawInset(board, screen::PreviewRect, Colour{4, 6, 12});
    GaugeTube(board, screen::SpeedGaugeTube1);
    GaugeTube(board, screen::SpeedGaugeTube2);
    // The pause button, drawn exactly as its normal picture in the menu sheet.
    board.FillRect(screen::PauseButton, house::DigitWindow);
    DrawPauseButton(board, screen::PauseButton, false);
}

}  // namespace k3::assets::pictures
