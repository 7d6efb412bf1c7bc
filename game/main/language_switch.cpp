// GameProgram::SwitchLanguage: the language changed while the game runs (the options
// screen's language box).
#include "game/main/game_program.h"
#include "game/shell/game_texts.h"
#include "game/shell/graphics.h"
#include "game/shell/locale_values.h"
#include "records/registry.h"

namespace k3::program {

void GameProgram::ShowTextsIn(records::Language language) {
    language_ = language;
    shell::UseLanguage(parts_.Facts.Locale, language);
    parts_.View.HelpBook.SetLanguage(language);
    parts_.View.CreditsRoll.SetLanguage(language);
}

void GameProgram::SwitchLanguage(records::Language language) {
    if (language == language_) return;
    // K3_LANGUAGE decides every run, so a choice made in the game then holds for this run
    // only and is not stored (the stored one would never be seen). A store that cannot be
    // written only loses the choice for later runs; this run switches all the same.
    if (!records::LanguageFromEnvironment()) records::StoreLanguage(records::Registry(), language);
    ShowTextsIn(language);
    const StartFacts& facts = parts_.Facts;
    if (sound::TSoundSystem* sound = sound_.System()) {
        sound->SwitchVoiceFolder(language == records::Language::English ? "en" : "");
    }
    // A picture that cannot be read in the new language keeps the one shown (Dutch files
    // stand in for missing English ones already while reading).
    const records::TSettings& settings = parts_.Records.Settings.Record();
    shell::ReloadWordedPictures(parts_.View.Surfaces, facts.ProgramDir,
                         shell::TDesignChoice{settings.BoardDesign, settings.TileSetNo,
                                       settings.FieldPicture != 0, language});
}

}  // namespace k3::program
