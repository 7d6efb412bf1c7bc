/*
 * Draws the play screen from the rules' state onto TSurfaces and keeps two kinds of picture apart.
 * Standing parts are the board, fields, preview, panel digits and gauge rows; they go through
 * ToBoard. ShowResumedGame and RedrawGameScreen rebuild them wholesale, and EnterGameScreen copies
 * boardLayer over sceneLayer and the screen. Moving parts go through DrawMoving or blended copies
 * into sceneLayer and the screen, and each area drawn is pushed onto moving_. DrawAnimations runs
 * once per frame: it first restores every area in moving_ from boardLayer, then draws the current
 * animations, so no moving picture leaves a trail.
 */
#include "game/shell/play_view.h"

#include "shared/layout/menu_sheet.h"
#include "shared/layout/screen.h"
#include "game/shell/graphics.h"
#include "game/shell/number_format.h"
#include "game/shell/play_motion.h"
#include "game/shell/points_label.h"
#include "game/shell/text.h"
#include "game/rules/variants.h"

namespace k3::shell {
namespace {

namespace menu = layout::menu;
namespace scr = layout::screen;
using rules::TGameState;

// Side of one stone picture in pixels; the shadow square and scratch_ are made this size, and the
// fly-off shadow rectangle uses it too.
constexpr int kStone = scr::StoneSize;
// A stone flying off a crossing casts its shadow this far down and right.
constexpr int kFlightShadowOffset = 6;
// Opacity handed to CopyBlended for the fly-off shadow square, the same for sceneLayer and the
// screen.
constexpr int kFlightShadowStrength = 100;

// Pixel rectangle of board field (x, y); every picture placed on a field, still or moving, takes
// its corner from this.
platform::Rect FieldArea(int x, int y) {
    return scr::FieldRect(x, y);
}

// Limits value to low..high: below low gives low, above high gives high; callers pass low <= high.
int Clamp(int value, int low, int high) {
    return value < low ? low : (value > high ? high : value);
}

}  // namespace

// Sizes the working surfaces once: the label canvas to one points label, the shadow square and
// scratch_ to one stone. WritePointsLabel resizes its canvas and scratch again on every call, so
// labelScratch_ needs no size here.
TPlayView::TPlayView(TSurfaces& surfaces, const rules::GameRules& rules)
    : s_(surfaces), rules_(rules) {
    labelCanvas_.Resize(scr::PointsLabelWidth, scr::PointsLabelHeight);
    shadowSquare_.Resize(kStone, kStone);
    scratch_.Resize(kStone, kStone);
}

void TPlayView::DrawBoardBackground() {
    // The whole board picture is copied at the origin, covering every field, the preview and the
    // panel; the pause button is then laid on top in its normal look.
    const platform::Rect all = s_.boardPicture.bounds();
    s_.ToBoard(s_.boardPicture, all, 0, 0);
    s_.ToBoard(s_.menuSheet, menu::PauseButtonNormal, scr::PauseButton.x, scr::PauseButton.y);
}

void TPlayView::EnterGameScreen() {
    // The game screen is what boardLayer holds. A new game draws the board background
    // right after entering; a resumed game has drawn its board, stones and offered stone
    // just before, and those must not be painted over.
    const platform::Rect all = s_.boardLayer.bounds();
    s_.sceneLayer.Copy(s_.boardLayer, all, 0, 0);
    s_.screen.Copy(s_.boardLayer, all, 0, 0);
    // The moving areas of earlier frames now hold the standing picture, so restoring them at the
    // next DrawAnimations would gain nothing; the list starts empty.
    moving_.clear();
}

void TPlayView::DrawFieldBackground(int x, int y) {
    // Board picture and screen share coordinates, so the field's rectangle is both source and
    // destination: the field goes back to bare board.
    const platform::Rect area = FieldArea(x, y);
    s_.ToBoard(s_.boardPicture, area, area.x, area.y);
}

void TPlayView::DrawStonePicture(int x, int y, int picture) {
    const platform::Rect area = FieldArea(x, y);
    const TStonePicture stone = StonePicture(picture);
    s_.ToBoard(StoneSheet(s_, stone), stone.Cell, area.x, area.y);
}

void TPlayView::DrawField(int x, int y) {
    // Fields off the board are ignored, so callers may pass neighbours without checking them.
    if (!rules::OnBoard(x, y)) return;
    const rules::TStone& field = rules_.State().Field(x, y);
    const platform::Rect area = FieldArea(x, y);
    // Layers go bottom up: bare board, then the stone with a marked stone's corner pieces, or the
    // marker of an empty marked field, and the hint sign last over either. Keyed copies let the
    // board or stone show around the marks.
    DrawFieldBackground(x, y);
    if (field.Occupied()) {
        DrawStonePicture(x, y, field.StoneId);
        if (field.MarkedStone()) {
            // Each corner picture of the menu sheet pairs by index with its offset in
            // MarkedStoneCornerOffsets.
            for (size_t i = 0; i < menu::MarkedStoneCorners.size(); ++i) {
                const geometry::Point offset = scr::MarkedStoneCornerOffsets[i];
                s_.ToBoardKeyed(s_.menuSheet, menu::MarkedStoneCorners[i], area.x + offset.x,
                                area.y + offset.y);
            }
        }
    } else if (field.Motif == rules::MARKED_FIELD) {
        s_.ToBoardKeyed(s_.menuSheet, menu::MarkedFieldMarker,
                        area.x + scr::MarkedFieldMarkerOffset.x,
                        area.y + scr::MarkedFieldMarkerOffset.y);
    }
    if (field.HintMark()) {
        s_.ToBoardKeyed(s_.menuSheet, menu::HintSign, area.x + scr::HintSignOffset.x,
                        area.y + scr::HintSignOffset.y);
    }
}

void TPlayView::DrawAllFields() {
    // Column by column; each field is drawn on its own, so the order does not change the result.
    for (int x = 0; x < rules::kColumns; ++x)
        for (int y = 0; y < rules::kRows; ++y) DrawField(x, y);
}

void TPlayView::ShowResumedGame() {
    const TGameState& s = rules_.State();
    DrawBoardBackground();
    // The gauge is drawn only on difficulties other than EENVOUDIG.
    if (s.Difficulty != rules::EENVOUDIG) DrawSpeedGaugeTo(s.SpeedGauge);
    DrawAllFields();
    ShowPreview(s.OfferedPicture());
    // Last, so that sceneLayer and the screen receive everything drawn above in one copy; the
    // panel numbers are not drawn here.
    EnterGameScreen();
}

void TPlayView::RedrawGameScreen() {
    const TGameState& s = rules_.State();
    DrawBoardBackground();
    // The board background has just covered every moving area, so the old list is dropped before
    // anything else is drawn.
    moving_.clear();
    DrawAllFields();
    ShowPreview(s.OfferedPicture());
    if (s.Difficulty != rules::EENVOUDIG) DrawSpeedGaugeTo(s.SpeedGauge);
    // Unlike ShowResumedGame, this draws the panel and does not call EnterGameScreen.
    DrawPanel();
}

void TPlayView::DrawDigits(int value, int x, int y, int digits) {
    // Negative values show as zero. If the padded text is longer than the field, only its last
    // `digits` characters are kept: 123456 in 4 digits shows 3456.
    std::string text = PadNumber(value < 0 ? 0 : value, digits);
    if (static_cast<int>(text.size()) > digits) text = text.substr(text.size() - digits);
    for (size_t i = 0; i < text.size(); ++i) {
        const int digit = text[i] - '0';
        // Digit i stands PanelDigitPitch pixels right of digit i - 1.
        s_.ToBoard(s_.menuSheet, menu::PanelDigit(digit),
                   x + scr::PanelDigitPitch * static_cast<int>(i), y);
    }
}

void TPlayView::DrawPanel() {
    const TGameState& s = rules_.State();
    // The score is held in 0..99999999 before drawing; DrawDigits trims anything wider than the
    // field.
    const int score = Clamp(s.Score, 0, 99999999);
    DrawDigits(score, scr::ScoreNumber.at.x, scr::ScoreNumber.at.y, scr::ScoreNumber.digits);
    // Without a score-to-beat callback the current score is shown. With one, the shown target
    // never falls below the current score, so passing the best raises it at once.
    int toBeat = scoreToBeat_ ? scoreToBeat_(s) : score;
    if (toBeat < score) toBeat = score;
    DrawDigits(Clamp(toBeat, 0, 99999999), scr::ScoreToBeatNumber.at.x, scr::ScoreToBeatNumber.at.y,
               scr::ScoreToBeatNumber.digits);
    // Credits of zero or less show 0, and above 99 they show 99.
    DrawDigits(s.Credits <= 0 ? 0 : Clamp(s.Credits, 0, 99), scr::CreditsNumber.at.x,
               scr::CreditsNumber.at.y, scr::CreditsNumber.digits);
    const rules::VariantRules& variant = rules::RulesOfCode(s.Variant);
    // -1 stays only for RemainingCount::None, which draws dashes and never reads it.
    int remaining = -1;
    switch (variant.Remaining) {
        case rules::RemainingCount::StockLeft:
            // Stock left is kStockSize minus the stock position reached.
            remaining = rules::kStockSize - s.StockPos;
            break;
        case rules::RemainingCount::MarkedFieldsLeft:
            remaining = s.MarkedFieldsLeft;
            break;
        case rules::RemainingCount::MarkedStonesLeft:
            remaining = s.MarkedStonesLeft;
            break;
        case rules::RemainingCount::None:
            break;
    }
    if (variant.Remaining != rules::RemainingCount::None) {
        DrawDigits(Clamp(remaining, 0, 99), scr::RemainingNumber.at.x, scr::RemainingNumber.at.y,
                   scr::RemainingNumber.digits);
    } else {
        DrawUnused(scr::RemainingNumber);
    }
    // Level numbers are stored from 0 and shown from 1: LevelNumber 0 shows 1.
    const bool levels = variant.HasLevels();
    if (levels) {
        DrawDigits(Clamp(s.LevelNumber + 1, 0, 999), scr::LevelNumber.at.x, scr::LevelNumber.at.y,
                   scr::LevelNumber.digits);
    } else {
        DrawUnused(scr::LevelNumber);
    }
    // The clock shows for variants with levels and for LIMIT play; otherwise both time fields show
    // dashes.
    if (levels || s.PlayMode == rules::LIMIT) {
        DrawTime();
    } else {
        DrawUnused(scr::TimeMinutesNumber);
        DrawUnused(scr::TimeSecondsNumber);
    }
}

void TPlayView::DrawUnused(const scr::PanelNumber& number) {
    // One dash per digit place, at the digits' pitch, so the field keeps its width.
    for (int i = 0; i < number.digits; ++i)
        s_.ToBoard(s_.menuSheet, menu::PanelDash, number.at.x + scr::PanelDigitPitch * i,
                   number.at.y);
}

void TPlayView::DrawTime() {
    // Negative time counts as 0. Minutes and seconds are split from the total: 125 seconds gives 2
    // and 5, and minutes are capped at 99.
    const int time = rules_.State().TimeLeft < 0 ? 0 : rules_.State().TimeLeft;
    DrawDigits(Clamp(time / 60, 0, 99), scr::TimeMinutesNumber.at.x, scr::TimeMinutesNumber.at.y,
               scr::TimeMinutesNumber.digits);
    DrawDigits(time % 60, scr::TimeSecondsNumber.at.x, scr::TimeSecondsNumber.at.y,
               scr::TimeSecondsNumber.digits);
    // The colon is drawn again each time, between the two fields.
    s_.ToBoard(s_.menuSheet, menu::PanelColon, scr::TimeColon.x, scr::TimeColon.y);
}

void TPlayView::ShowPreview(int picture) {
    const TStonePicture stone = StonePicture(picture);
    s_.ToBoard(StoneSheet(s_, stone), stone.Cell, scr::Preview.x, scr::Preview.y);
}

void TPlayView::HidePreview() {
    // Copies the preview rectangle back from the board picture, wiping the offered stone.
    const platform::Rect area = scr::PreviewRect;
    s_.ToBoard(s_.boardPicture, area, area.x, area.y);
}

// Step n of a tube (1..29) fills the tube's pixel row 29 - n: the tubes fill from the
// bottom up.
void TPlayView::DrawSpeedGauge(int fill) {
    // Zero or less empties both tubes by copying their rectangles back from the board picture.
    if (fill <= 0) {
        for (const geometry::Rect& tube : {scr::SpeedGaugeTube1, scr::SpeedGaugeTube2}) {
            s_.ToBoard(s_.boardPicture, tube, tube.x, tube.y);
        }
        return;
    }
    // Steps beyond both full tubes are ignored.
    if (fill > 2 * scr::SpeedGaugeStepsPerTube) return;
    // With N steps per tube, fill 1..N lies in the first tube and N+1..2N in the second. Fill N+1
    // is step 1 of the second tube, at row N - 1, its bottom row.
    const bool first = fill <= scr::SpeedGaugeStepsPerTube;
    const int step = first ? fill : fill - scr::SpeedGaugeStepsPerTube;
    const geometry::Rect& tube = first ? scr::SpeedGaugeTube1 : scr::SpeedGaugeTube2;
    const int row = scr::SpeedGaugeStepsPerTube - step;
    // One pixel row is copied from the same row of the fill picture in the menu sheet, so the
    // drawn rows line up with the full picture.
    const platform::Rect from{menu::SpeedGaugeFill.x, menu::SpeedGaugeFill.y + row,
                              menu::SpeedGaugeFill.w, 1};
    s_.ToBoard(s_.menuSheet, from, tube.x, tube.y + row);
}

void TPlayView::DrawSpeedGaugeTo(int fill) {
    // Empties both tubes first, because DrawSpeedGauge only ever adds rows.
    DrawSpeedGauge(0);
    // Fill is capped at two full tubes. Each step then draws one row, bottom up; fill 0 or less
    // leaves the tubes empty.
    const int last =
        fill > 2 * scr::SpeedGaugeStepsPerTube ? 2 * scr::SpeedGaugeStepsPerTube : fill;
    for (int step = 1; step <= last; ++step) DrawSpeedGauge(step);
}

void TPlayView::DrawMoving(const Surface& src, const platform::Rect& from, int x, int y,
                           bool keyed) {
    if (keyed) {
        s_.ToScreenKeyed(src, from, x, y);
    } else {
        s_.ToScreen(src, from, x, y);
    }
    // The drawn rectangle is remembered, so the next DrawAnimations restores it from boardLayer
    // before drawing anew.
    moving_.push_back(platform::Rect{x, y, from.w, from.h});
}

void TPlayView::DrawJokerFade() {
    const rules::JokerFade& fade = rules_.Animations().Joker;
    if (!fade.Active) return;
    const platform::Rect area = FieldArea(fade.FieldX, fade.FieldY);
    const TStonePicture joker = StonePicture(rules::JOKER);
    // The joker is blended at the fade's opacity straight into sceneLayer and the screen, never
    // into boardLayer, and its field is recorded like any moving picture.
    s_.sceneLayer.CopyBlended(StoneSheet(s_, joker), joker.Cell, area.x, area.y, fade.Opacity);
    s_.screen.CopyBlended(StoneSheet(s_, joker), joker.Cell, area.x, area.y, fade.Opacity);
    moving_.push_back(area);
}

void TPlayView::DrawStar() {
    const rules::StarAnimation& star = rules_.Animations().Star;
    // A frame outside the menu sheet's star frames draws nothing this tick.
    if (!star.Active || star.Frame() < 0 || star.Frame() >= menu::StarFrameCount) return;
    // At most three fields, whatever FieldCount says.
    for (int i = 0; i < star.FieldCount && i < 3; ++i) {
        const platform::Rect area = FieldArea(star.FieldX[i], star.FieldY[i]);
        DrawMoving(s_.menuSheet, menu::StarFrame(star.Frame()), area.x, area.y, true);
    }
}

void TPlayView::DrawWrongClickSign() {
    const rules::WrongClickBlink& blink = rules_.Animations().Blink;
    if (!blink.Active || !blink.SignVisible()) return;
    const int size = WarningSignSize(blink);
    // A sign shrunk to nothing draws nothing.
    if (size <= 0) return;
    const platform::Rect area = FieldArea(blink.FieldX, blink.FieldY);
    const int x = area.x + WarningSignInset(blink);
    const int y = area.y + WarningSignInset(blink);
    // At full width the sign is drawn unscaled.
    if (size == menu::WarningSign.w) {
        DrawMoving(s_.menuSheet, menu::WarningSign, x, y, true);
        return;
    }
    // Shrinking: scale the sign into the square, keeping black transparent.
    scratch_.Fill(platform::kBlack);
    scratch_.CopyScaled(s_.menuSheet, menu::WarningSign, platform::Rect{0, 0, size, size});
    DrawMoving(scratch_, platform::Rect{0, 0, size, size}, x, y, true);
}

void TPlayView::DrawCrossing() {
    const rules::CrossingAnimation& crossing = rules_.Animations().Crossing;
    // Nothing is drawn while the crossing blinks; stones appear only in their shining and flying
    // phases.
    if (!crossing.Active || crossing.Blinking) return;
    const TGameState& s = rules_.State();
    // Animation slot i belongs to entry i of the state's CrossingList; the count is capped at that
    // list's size.
    for (int i = 0; i < crossing.Count && i < rules::kCrossingListSize; ++i) {
        const rules::CrossingStoneAnim& stone = crossing.Stones[i];
        const rules::TCrossingEntry& entry = s.CrossingList[i];
        if (stone.Phase == rules::CrossingStonePhase::Shining) {
            const platform::Rect area = FieldArea(entry.Column, entry.Row);
            // The shine frame is clamped to the frames the menu sheet has.
            const int frame = Clamp(stone.ShineFrame, 0, menu::ShineFrameCount - 1);
            DrawMoving(s_.menuSheet, menu::ShineFrame(frame), area.x, area.y, true);
        } else if (stone.Phase == rules::CrossingStonePhase::Flying) {
            const geometry::Point at = FlyOffCorner(entry.Column, entry.Row, stone.FlownTicks);
            // With the FlightShadow setting, a black square is blended first, offset 6 pixels down
            // and right, so the stone drawn next lies over it. Its area is recorded on its own
            // because it reaches beyond the stone.
            if (flightShadow_) {
                const int sx = at.x + kFlightShadowOffset;
                const int sy = at.y + kFlightShadowOffset;
                s_.sceneLayer.CopyBlended(shadowSquare_, shadowSquare_.bounds(), sx, sy,
                                          kFlightShadowStrength);
                s_.screen.CopyBlended(shadowSquare_, shadowSquare_.bounds(), sx, sy,
                                      kFlightShadowStrength);
                moving_.push_back(platform::Rect{sx, sy, kStone, kStone});
            }
            const TStonePicture picture = StonePicture(entry.StoneId);
            // Unkeyed: the stone picture is copied whole.
            DrawMoving(StoneSheet(s_, picture), picture.Cell, at.x, at.y, false);
        }
    }
}

void TPlayView::DrawPointsLabel(const rules::PointsLabel& label) {
    // The label picture is rebuilt from its text every frame into the shared canvas, then blended
    // at the label's opacity with black left out.
    WritePointsLabel(labelCanvas_, labelScratch_, s_.menuSheet, PointsLabelText(label));
    const platform::Rect from = labelCanvas_.bounds();
    const geometry::Point at = LabelCorner(label);
    s_.ToScreenBlendedKeyed(labelCanvas_, from, at.x, at.y, label.Opacity);
    moving_.push_back(platform::Rect{at.x, at.y, from.w, from.h});
}

void TPlayView::DrawAnimations() {
    // Every area the last frame covered is restored from boardLayer first, so nothing is left
    // behind; the list then fills again as this frame draws.
    for (const platform::Rect& area : moving_) s_.RestoreFromBoardLayer(area);
    moving_.clear();
    // The order sets the stacking: joker fade, stars, wrong-click sign, crossing stones, the
    // flying stone, and the points labels over everything.
    DrawJokerFade();
    DrawStar();
    DrawWrongClickSign();
    DrawCrossing();
    const rules::StoneFlight& flight = rules_.Animations().Flight;
    if (flight.Active) {
        const TStonePicture picture = StonePicture(flight.Picture);
        const geometry::Point at = FlightCorner(flight);
        DrawMoving(StoneSheet(s_, picture), picture.Cell, at.x, at.y, false);
    }
    for (const rules::PointsLabel& label : rules_.Animations().Labels) {
        if (label.Active) DrawPointsLabel(label);
    }
}

}  // namespace k3::shell
