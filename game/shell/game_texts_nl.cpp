// The game's words in Dutch, the language it was written in.
#include "game/shell/game_texts.h"

#include "shared/layout/data_files.h"

namespace k3::shell {
namespace {

// Builds the Dutch table, which GameTextsFor returns for every language except English. Its groups
// set the most lines a language may use, so the boxes' fixed heights fit every table.
GameTexts MakeDutch() {
    GameTexts t;
    // This points at a static table, so the pointer stays valid for the run, just as in the
    // English table.
    t.EndBoxes = &shell::DutchEndBoxTexts();

    t.MusicVariationOn = "MUZIEKVARIATIE AAN";
    t.MusicVariationOff = "MUZIEKVARIATIE UIT";
    // TRACK and SOUND VOLUME keep the same words as the English table. Only the music volume line
    // uses a Dutch word.
    t.TrackPattern = "TRACK {}";
    t.EffectVolumePattern = "SOUND VOLUME: {}";
    t.MusicVolumePattern = "MUZIEK VOLUME: {}";
    t.PointerShadowOff = "MUIS SCHADUW UIT";
    t.PointerShadowFixed = "MUIS SCHADUW VAST";
    t.PointerShadowTransparent = "MUIS SCHADUW TRANSP.";
    t.ClockOn = "TIJD AAN";
    t.ClockOff = "TIJD UIT";

    // The line counts here are the limit for every language: 5, 7, 7 and 6 lines for variants 1 to
    // 4.
    t.VariantDescriptions = {{
        {"OM HET VOLGENDE LEVEL TE BEREIKEN ", "DIENT U ALLE GEMARKEERDE VELDEN",
         "VAN HET SPEELBORD MET STENEN ", "TE VULLEN. ", " "},
        {"PROBEERT U ZOVEEL MOGELIJK ", "STENEN AAN TE LEGGEN EN PAS ",
         "DAARBIJ OP DAT HET SPEELBORD ", "NIET TE VOL WORDT.", "LEG DERHALVE VELE KORVANES, ",
         "OMDAT DEZE VAN HET SPEELBORD ", "VERWIJDERD WORDEN."},
        {"VERWIJDER ALLE GEMARKEERDE ", "STENEN OM HET VOLGENDE LEVEL ", "TE BEREIKEN.",
         "VOLLEDIGE KORVANES VERDWIJNEN ", "VAN HET SPEELBORD EN DAARMEE ",
         "NATUURLIJK OOK DE GEMARKEERDE ", "STENEN."},
        {"U HEEFT EEN VOORRAAD VAN PRECIES ", "72 SPEELSTENEN: 12 MOTIEVEN IN ",
         "6 KLEUREN. PROBEERT U ALLE STENEN ", "AAN TE LEGGEN. ", "DE TERUGGEGEVEN STENEN WORDEN ",
         "LATER HERNIEUWD VOORGELEGD."},
    }};
    // Difficulties 1 to 3 take 4, 3 and 5 lines. Index 0 is the easy level without time pressure.
    t.DifficultyDescriptions = {{
        {"U START MET 40 CREDITS EN", "SPEELT ZONDER TIJDSDRUK.", "UW AANLEGSNELHEID HEEFT",
         "GEEN INVLOED OP UW SCORE."},
        {"U START MET 30 CREDITS.", "VERSNELD AANLEGGEN WORDT", "MET ROZOV PUNTEN BELOOND."},
        {"U START MET 20 CREDITS. ", "ELKE STEEN MOET BINNEN 6 SECONDEN ",
         "ZO SNEL MOGELIJK WORDEN AANGELEGD. ", "DIT WORDT MET ROZOV PUNTEN ", "BELOOND."},
    }};
    // Index 0 is play mode 1, which allows saving. Index 1 is play mode 2, with the playing time
    // limited to 45 minutes.
    t.PlayModeDescriptions = {{
        {"EEN SPEL IS AFGELOPEN ALS ALLE", "CREDITS ZIJN VERSPEELD. U KUNT ",
         "TUSSENTIJDS HET SPEL OPSLAAN."},
        {"DE TOTALE SPEELTIJD IS BEGRENSD", "OP 45 MINUTEN. U KUNT HET SPEL ",
         "NIET TUSSENTIJDS OPSLAAN."},
    }};

    t.FreeSlot = "- VRIJ -";
    t.DamagedSlot = "- BESCHADIGD -";
    t.VariantNames = {"CONSTRUCT", "CONTINUE", "CLEAR", "CLASSIC"};
    t.TimeWord = "TIJD";
    t.SavedWord = "BEWAARD";
    t.LevelWord = "LEVEL";
    t.ScoreWord = "SCORE";
    // Index 0 holds difficulty 1. CategoryTitle writes the name after the variant name, for
    // instance CLASSIC MOEILIJK.
    t.DifficultyNames = {"EENVOUDIG", "MIDDEL", "MOEILIJK"};

    // The Dutch layout tables have no language suffix. The English table reads the ones that end
    // in English.
    CopyDesignNames(t, layout::files::BoardDesignNames, layout::files::TileSetNames);

    t.NamePrompt = "VOER JE NAAM IN";
    // The sheet heights match the English explanation line for line, so only the words differ
    // between the two tables.
    t.WorldwideExplanation = {{
        {"KORVANE BIEDT U DE MOGELIJKHEID OM", 690},
        {"U HIGHSCORES WERELDWIJD MET ANDERE", 712},
        {"KORVANE SPELERS TE VERGELIJKEN.", 734},
        {"MEER HIEROVER KUNT U VINDEN ALS U", 768},
        {"NA HET BEEINDIGEN VAN HET SPEL DE", 790},
        {"KNOP HIGHSCORES IN HET KORVANE 3", 812},
        {"STARTPROGRAMMA AANKLIKT.", 834},
        {"NA UW EERSTE TOEVOEGING ZIET U HIER", 866},
        {"EEN LIJST VAN'S WERELDS BESTE SCORES!", 888},
    }};

    // The value is the page given as n/13, so page 4 reads PAGINA: 4/13.
    t.HelpPagePattern = "PAGINA: {}";

    t.PublishedBy = "EEN UITGAVE VAN";
    t.PublisherCountry = "NEDERLAND";
    t.MadeWithSdl = "SDL2 EN SDL2_MIXER";

    // Three lines at 40, 65 and 90, the heights that every three-line question in this table uses.
    t.LeaveGameQuestion = {
        {"WILT U DAADWERKELIJK", 40}, {"HET AKTUELE SPEL", 65}, {"VERLATEN?", 90}};
    // The empty third line at 90 keeps this box at three lines, the same as the other questions.
    t.SaveQuestion = {{"WILT U DIT", 40}, {"SPEL BEWAREN?", 65}, {"", 90}};
    t.SaveRefusedInLimit = {
        {"IN DE LIMIT MODUS", 40}, {"IS OPSLAAN", 65}, {"NIET TOEGESTAAN.", 90}};
    t.GameLoaded = {{"HET SPEL IS GELADEN", 70}};
    // The overwrite question sits higher than the other questions, at 30, 55 and 80.
    t.OverwriteQuestion = {
        {"WILT U DAT DEZE", 30}, {"SPELSTANDEN", 55}, {"OVERSCHREVEN WORDEN?", 80}};
    // Two lines at 60 and 85, set 25 apart like the lines of the questions.
    t.Saving = {{"DIT SPEL WORDT", 60}, {"BEWAARD.", 85}};
    // These are the same four heights as the English notice, with the gap from 55 to 95 before the
    // download lines.
    t.DesignMissing = {{"DIT GRAFISCH MOTIEF IS", 35},
                       {"NOG NIET GEINSTALLEERD!", 55},
                       {"DOWNLOAD BIJ:", 95},
                       {"WWW.DAVLO.EXAMPLE", 115}};

    // Written here as a literal, while the English table takes a shared constant.
    t.LaunchRefusal = "Gebruik 'k3' om het spel te starten.";
    // Mixed case and \n breaks are used here, because a system message box shows this text and the
    // game's fonts do not draw it.
    t.WindowModeRefused =
        "De venstermodus is pas mogelijk bij een resolutie van meer als 800x600 - en 16-bit "
        "kleuren!\nKORVANE wordt daarom in een full screen modus gestart.";
    t.DesignsDamaged =
        "De grafische bestanden zijn beschadigd. Installeert u KORVANE 3 opnieuw a.u.b.";
    t.DisplayCheckFailed =
        "Het programma heeft problemen met de beeldopbouw.\nLees hiervoor a.u.b. de informatie, "
        "die u via het icoon \"Troubleshooting\" in de KORVANE hoofdgroep vindt.";
    t.BossKeyLong = "De Bosskey is geactiveerd!";
    t.ResumePromise =
        "Bij de volgende start van KORVANE 3 begint u gelijk bij de afgebroken plaats.";
    t.BossKeyShort = "Bosskey geactiveerd!";
    t.NothingStored = "Het spel en de resultaten van deze sessie konden niet worden opgeslagen!";
    t.GameNotStored = "Het spel van deze sessie kon niet worden opgeslagen!";
    t.ResultsNotStored = "De resultaten van deze sessie konden niet worden opgeslagen!";
    t.SettingsNotStored = "De instellingen van deze sessie konden niet worden opgeslagen!";
    t.WhyNotStoredPattern = "De bestanden in de map {} konden niet worden geschreven.";
    // The single {} takes the graphics driver's address that ExceptionMessageFor fills in.
    t.DisplayDriverPattern =
        "U heeft DirectX 6.1 of hoger nodig!\n"
        "Een nieuwe versie van de grafische ondersteuning vindt u op {}.";
    // The general error message has always been English in this game.
    t.GeneralErrorPattern =
        "An error occured.\nPlease report it to {}.\n"
        "Read the file {} for the exact error message.";
    return t;
}

}  // namespace

// Built on the first call. GameTextsFor and every holder of the returned reference share this one
// instance.
const GameTexts& DutchGameTexts() {
    static const GameTexts texts = MakeDutch();
    return texts;
}

}  // namespace k3::shell
