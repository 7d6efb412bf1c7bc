/*
 * Turns the game program's state into nlohmann JSON objects for the headless tool's state files
 * and state dumps. ProgramJson is the entry point: it records the frame count, the end reason, the
 * screen, the button focus, the highscore entry and the notice box. It nests GameStateJson for the
 * rules state and SettingsJson for the settings. Each function reads its input through const
 * references and returns a new object.
 */
#include "tools/rozov-headless/state_json.h"

namespace k3::program::headless {

using nlohmann::json;

// Copies the rules state field by field under the fields' own names. OfferedStone, and each
// field's HintMark and MarkedStone, are results of calls, not plain member reads.
nlohmann::json GameStateJson(const rules::TGameState& s) {
    json j;
    j["Variant"] = s.Variant;
    j["Difficulty"] = s.Difficulty;
    j["PlayMode"] = s.PlayMode;
    j["Score"] = s.Score;
    j["Credits"] = s.Credits;
    j["TimeLeft"] = s.TimeLeft;
    j["LevelNumber"] = s.LevelNumber;
    j["LevelIndex"] = s.LevelIndex;
    j["SecondsPlayed"] = s.SecondsPlayed;
    j["EarlierSeconds"] = s.EarlierSeconds;
    j["SaveCount"] = s.SaveCount;
    j["StonesOnBoard"] = s.StonesOnBoard;
    j["MarkedFieldsLeft"] = s.MarkedFieldsLeft;
    j["MarkedStonesLeft"] = s.MarkedStonesLeft;
    j["StartX"] = s.StartX;
    j["StartY"] = s.StartY;
    j["Stock"] = s.Stock;
    j["StockPos"] = s.StockPos;
    j["CurrentStone"] = s.CurrentStone;
    j["OfferedStone"] = s.OfferedStone();
    j["PreviousStone"] = s.PreviousStone;
    j["ReturnsInRow"] = s.ReturnsInRow;
    j["TripleStarVertical"] = s.TripleStarVertical;
    j["SpeedBonus"] = s.SpeedBonus;
    j["SpeedGauge"] = s.SpeedGauge;
    j["SpeedGaugeTick"] = s.SpeedGaugeTick;
    j["SpeedGaugeRunning"] = s.SpeedGaugeRunning;
    j["ClickSpeedBonus"] = s.ClickSpeedBonus;
    j["TargetX"] = s.TargetX;
    j["TargetY"] = s.TargetY;
    j["NeighbourCount"] = s.NeighbourCount;
    j["LastPoints"] = s.LastPoints;
    j["CrossingKind"] = s.CrossingKind;
    // Writes only the first CrossingCount entries, and never more than kCrossingListSize, so a
    // count larger than the list stays within it. A zero or negative count gives an empty array,
    // while CrossingCount itself is written as stored.
    json crossing = json::array();
    for (int i = 0; i < s.CrossingCount && i < rules::kCrossingListSize; ++i) {
        const rules::TCrossingEntry& e = s.CrossingList[static_cast<size_t>(i)];
        crossing.push_back({{"StoneId", e.StoneId}, {"Column", e.Column}, {"Row", e.Row}});
    }
    j["CrossingList"] = crossing;
    j["CrossingCount"] = s.CrossingCount;
    j["ErrorsInRow"] = s.ErrorsInRow;
    j["ExplainNextError"] = s.ExplainNextError;
    j["LowCreditWarned"] = s.LowCreditWarned;
    j["TimeWarned"] = s.TimeWarned;
    j["TimeoutPenaltyTaken"] = s.TimeoutPenaltyTaken;
    j["PlayHalted"] = s.PlayHalted;
    j["ReturnByPlayer"] = s.ReturnByPlayer;
    j["ReturnDelay"] = s.ReturnDelay;
    // The busy flags form one nested object, one boolean-like entry per running effect, under
    // fixed key names.
    j["Busy"] = {
        {"StoneFlying", s.Busy.StoneFlying},    {"JokerFading", s.Busy.JokerFading},
        {"Crossing", s.Busy.Crossing},          {"SingleStar", s.Busy.SingleStar},
        {"TripleStar", s.Busy.TripleStar},      {"WrongClickBlink", s.Busy.WrongClickBlink},
        {"GiveBackPause", s.Busy.GiveBackPause}};
    // The board is written column by column, x outer and y inner. It has one object per field with
    // its coordinates, so there are kColumns * kRows entries in that order (96 in the tests).
    json board = json::array();
    for (int x = 0; x < rules::kColumns; ++x) {
        for (int y = 0; y < rules::kRows; ++y) {
            const rules::TStone& f = s.Field(x, y);
            board.push_back({{"x", x},
                             {"y", y},
                             {"StoneId", f.StoneId},
                             {"Motif", f.Motif},
                             {"TopColour", f.TopColour},
                             {"BottomColour", f.BottomColour},
                             {"LeftColour", f.LeftColour},
                             {"RightColour", f.RightColour},
                             {"HintMark", f.HintMark()},
                             {"MarkedStone", f.MarkedStone()}});
        }
    }
    j["Board"] = board;
    return j;
}

// A flat object with one key per settings field, named as the field.
nlohmann::json SettingsJson(const records::TSettings& s) {
    return json{{"SelectedVariant", s.SelectedVariant},
                {"SelectedDifficulty", s.SelectedDifficulty},
                {"BoardDesign", s.BoardDesign},
                {"TileSetNo", s.TileSetNo},
                {"HighscoreTable", s.HighscoreTable},
                {"HighscoreVariant", s.HighscoreVariant},
                {"HighscoreDifficulty", s.HighscoreDifficulty},
                {"HighscorePlayMode", s.HighscorePlayMode},
                {"MusicVariation", s.MusicVariation},
                {"Track", s.Track},
                {"PointerShadow", s.PointerShadow},
                {"FlightShadow", s.FlightShadow},
                {"MusicVolume", s.MusicVolume},
                {"EffectVolume", s.EffectVolume},
                {"SelectedPlayMode", s.SelectedPlayMode},
                {"MusicOn", s.MusicOn},
                {"SoundOn", s.SoundOn},
                {"VoiceOn", s.VoiceOn},
                {"OwnPointer", s.OwnPointer},
                {"MidiThroughMixer", s.MidiThroughMixer},
                {"FieldPicture", s.FieldPicture},
                {"StoneAnimation", s.StoneAnimation},
                {"SlidePanels", s.SlidePanels}};
}

nlohmann::json ProgramJson(const GameProgram& program) {
    json j;
    // Ending is written by name through EndReasonName. Running is written as it is here, unlike
    // the log line, which prints "ticks".
    j["Frames"] = program.FrameCount();
    j["Ending"] = EndReasonName(program.Ending());
    j["ScreenState"] = screens::Code(program.ScreenState());
    j["PlayHalted"] = program.PlayHalted();
    j["GameInProgress"] = program.GameInProgress();
    j["WindowMode"] = program.Parts().Facts.WindowMode;
    j["MenuShown"] = program.Parts().Facts.MenuShown;
    const shell::TScreenButtons& buttons = program.Parts().View.Buttons;
    j["ButtonsActive"] = buttons.Active();
    // The keyboard focus: shown or not, and the focused button's action (0: none).
    const int focus = buttons.Focus();
    // Focus is checked against Count before Button is called, because it can lie outside the
    // buttons. An index outside them gives Action 0, whatever Shown says.
    j["Focus"] = {
        {"Shown", buttons.FocusShown()},
        {"Action",
         focus >= 0 && focus < buttons.Count() ? buttons.Button(focus).Action.Code() : 0}};
    const shell::THighscoreSheet& sheet = program.Parts().View.HighscoreSheet;
    j["Highscore"] = {
        {"NameEntry", sheet.NameEntry()},         {"NamePending", sheet.NamePending()},
        {"EntryRank", sheet.EntryRank()},         {"EntryCategory", sheet.EntryCategory()},
        {"ResultEntered", sheet.ResultEntered()}, {"Name", sheet.LastName()}};
    // The notice box is taken from the questions screen, and its fields are written as stored,
    // including Wait and Buttons.
    const shell::TNoticeBox& box = program.Parts().Screens.Questions.Box();
    j["Notice"] = {
        {"Active", box.Active}, {"Closing", box.Closing}, {"Kind", box.Kind},      {"X", box.X},
        {"Y", box.Y},           {"Wait", box.Wait},       {"Buttons", box.Buttons}};
    // The rules state and the settings are nested under their own keys by the two functions above.
    j["GameState"] = GameStateJson(program.Rules().State());
    j["Settings"] = SettingsJson(program.Settings());
    return j;
}

}  // namespace k3::program::headless
