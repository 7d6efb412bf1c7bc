// The pixels of play: stones and marks on the fields, the preview of the offered stone,
// the panel numbers and the time, the gauge tubes, and the moving pictures of the play
// animations (flight, crossing shine and fly-off, stars, wrong-click sign, joker fade,
// points labels), all read from the rules' state.
//
// Everything that stays (fields, preview, panel, gauge) is drawn into boardLayer,
// sceneLayer and the screen alike, so boardLayer holds the game screen without its moving
// parts. Moving parts are drawn into sceneLayer and the screen only; each frame the areas
// they covered are restored from boardLayer before they are drawn at their new places.
#pragma once

#include <functional>
#include <vector>

#include "shared/layout/screen.h"
#include "game/rules/game_rules.h"
#include "game/shell/surfaces.h"

namespace k3::shell {

class TPlayView {
  public:
    TPlayView(TSurfaces& surfaces, const rules::GameRules& rules);

    // The score to beat shown in the panel (highscores of the game's category).
    void SetScoreToBeat(std::function<int32_t(const rules::TGameState&)> scoreToBeat) {
        scoreToBeat_ = std::move(scoreToBeat);
    }
    // FlightShadow setting: the stones of a crossing fly off with a shadow.
    void SetFlightShadow(bool on) { flightShadow_ = on; }

    // Drawing operations of the rules' host.
    void DrawBoardBackground();
    void DrawField(int x, int y);
    void DrawFieldBackground(int x, int y);
    void DrawStonePicture(int x, int y, int picture);
    // Shows boardLayer as the whole game screen (sceneLayer and the screen).
    void EnterGameScreen();
    void DrawPanel();
    void DrawTime();
    void ShowPreview(int picture);
    void HidePreview();
    void DrawSpeedGauge(int fill);
    void DrawSpeedGaugeTo(int fill);
    // A resumed game's whole screen: board, gauge, every field and the offered stone into
    // boardLayer, which then becomes the game screen.
    void ShowResumedGame();
    // Every field as the state says (resumption, after the wait sign).
    void DrawAllFields();
    // The whole game screen of a paused game from the state: board, fields, offered
    // stone, panel numbers and gauge (under the pause menu).
    void RedrawGameScreen();

    // Once per frame tick after the rules' tick: moves the moving pictures.
    void DrawAnimations();
    // Forgets the moving pictures of the last frame (the screen was rebuilt).
    void ForgetMovingPictures() { moving_.clear(); }

  private:
    void DrawDigits(int value, int x, int y, int digits);
    // The neutral face (dashes) of a panel number the current game does not use.
    void DrawUnused(const layout::screen::PanelNumber& number);
    void DrawMoving(const Surface& src, const platform::Rect& from, int x, int y, bool keyed);
    void DrawPointsLabel(const rules::PointsLabel& label);
    void DrawCrossing();
    void DrawStar();
    void DrawWrongClickSign();
    void DrawJokerFade();

    TSurfaces& s_;
    const rules::GameRules& rules_;
    std::function<int32_t(const rules::TGameState&)> scoreToBeat_;
    bool flightShadow_ = false;
    std::vector<platform::Rect> moving_;
    Surface labelCanvas_;   // a points label is written here, then blended
    Surface labelScratch_;  // the label's letters before their rim
    Surface shadowSquare_;  // black square blended under a stone flying off
    Surface scratch_;       // one field composed before blending or scaling
};

}  // namespace k3::shell
