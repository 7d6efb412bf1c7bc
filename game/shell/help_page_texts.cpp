// The contents of the 13 help pages. Headings use the heading colour of the large font
// (letter spacing 3, main titles 8); body lines use the small font, 17 pixels apart, so
// that a full sentence fits on a line of the page.
#include <array>
#include <initializer_list>

#include "game/rules/stones.h"
#include "game/shell/help_pages.h"

namespace k3::shell {
namespace {

constexpr int kLinePitch = 17;
constexpr FontId kBodyFont = FontId::Small;
constexpr int kHeadingSpacing = 3;
constexpr int kTitleSpacing = 8;

class PageBuilder {
  public:
    PageBuilder& Title(int x, int y, const char* text) {
        page_.Texts.push_back({FontId::LargeHeading, kTitleSpacing, x, y, text});
        return *this;
    }
    PageBuilder& Heading(int x, int y, const char* text) {
        page_.Texts.push_back({FontId::LargeHeading, kHeadingSpacing, x, y, text});
        return *this;
    }
    // Lines of one paragraph, the first at y.
    PageBuilder& Body(int x, int y, std::initializer_list<const char*> lines) {
        for (const char* line : lines) {
            page_.Texts.push_back({kBodyFont, 0, x, y, line});
            y += kLinePitch;
        }
        return *this;
    }
    PageBuilder& Stone(int column, int row, int stone) {
        page_.Stones.push_back({column, row, stone});
        return *this;
    }
    PageBuilder& Mark(int column, int row, HelpMarkKind kind) {
        page_.Marks.push_back({column, row, kind});
        return *this;
    }
    PageBuilder& BoardPiece(int x, int y, int w, int h) {
        page_.BoardPieces.push_back({x, y, w, h});
        return *this;
    }
    THelpPage Done() { return page_; }

  private:
    THelpPage page_;
};

constexpr const char* kVariantsTitle = "DE VIER SPEELVARIANTEN";
constexpr const char* kOptionsTitle = "DE OPTIES";

THelpPage PlacementRules() {
    return PageBuilder()
        .Heading(71, 100, "SPELREGELS:")
        .Body(71, 120,
              {"EEN STEEN MAG ALLEEN OP EEN LEEG VELD NAAST EEN AL GELEGDE STEEN WORDEN "
               "AANGELEGD.",
               "HIJ MOET MET ELKE AANGRENZENDE STEEN OVEREENKOMEN IN HET MOTIEF OF IN DE KLEUR "
               "VAN",
               "DE ZIJDEN DIE ELKAAR RAKEN. GRIJZE ZIJDEN PASSEN BIJ ELKE KLEUR, DE JOKER PAST "
               "OVERAL."})
        .Body(300, 181,
              {"KLIKT U MET DE LINKER MUISTOETS OP EEN VELD WAAR DE",
               "AANGEBODEN STEEN NIET PAST, DAN VERSCHIJNT DAAR EEN",
               "WAARSCHUWINGSTEKEN. DE STEEN BLIJFT GEWOON AANGEBODEN",
               "EN U KUNT HET OPNIEUW PROBEREN, MAAR BIJ ELKE KLIK OP",
               "EEN VELD WAAR DE STEEN NIET PAST KLINKT EEN SIGNAAL",
               "EN WORDT ER 1 CREDIT AFGETROKKEN."})
        .Body(300, 293,
              {"PAST DE AANGEBODEN STEEN NERGENS, DAN GEEFT U HEM",
               "MET DE RECHTER MUISTOETS TERUG EN KRIJGT U EEN",
               "ANDERE STEEN. DAT KOST NIETS, ZOLANG DE STEEN",
               "ECHT NERGENS OP HET SPEELBORD PAST."})
        .Body(300, 371,
              {"GEEFT U EEN STEEN TERUG DIE WEL ERGENS AANGELEGD", "HAD KUNNEN WORDEN, DAN WORDEN",
               "ER DRIE CREDITS AFGETROKKEN EN WORDT DE", "MOGELIJKE AANLEGPLAATS GEMARKEERD."})
        .Stone(2, 1, rules::JOKER)
        .Stone(1, 1, 49)
        .Stone(0, 1, 50)
        .Stone(3, 1, 60)
        .Stone(2, 2, 30)
        .Stone(2, 3, 31)
        .Stone(2, 4, 32)
        .Stone(1, 3, 43)
        .Stone(0, 3, 46)
        .Done();
}

THelpPage SpecialStones() {
    return PageBuilder()
        .Heading(71, 100, "SPECIALE STENEN:")
        .Body(71, 120,
              {"NAAST DE 72 GEWONE STENEN KOMEN ER OOK SPECIALE",
               "STENEN IN HET SPEL. ZIJ HEBBEN GEEN MOTIEF, MAAR",
               "VIER ZIJDEN MET ELK HUN EIGEN KLEUR. BIJ HET",
               "AANLEGGEN TELLEN DAAROM ALLEEN DE KLEUREN VAN", "DE ZIJDEN DIE ELKAAR RAKEN."})
        .Body(71, 215,
              {"VEEL SPECIALE STENEN HEBBEN GRIJZE ZIJDEN, EN",
               "GRIJS PAST BIJ ELKE KLEUR. ZO VERBINDT EEN SPECIALE",
               "STEEN TWEE RIJEN VAN VERSCHILLENDE KLEUR EN HELPT",
               "HIJ U UIT MENIGE LASTIGE SITUATIE. OOK DE JOKER",
               "HEEFT GRIJZE ZIJDEN EN PAST DAAROM NAAST IEDERE",
               "STEEN, OOK IN EEN GAT TUSSEN VERSCHILLENDE KLEUREN."})
        .Heading(135, 345, "STERREN:")
        .Body(135, 367,
              {"EEN STER VERWIJDERT DE GELEGDE STEEN", "WAAROP U KLIKT, EEN DRIEVOUDIGE STER OOK",
               "DE TWEE BUREN IN EEN RIJ OF KOLOM."})
        .Body(135, 428,
              {"GEEFT U EEN DRIEVOUDIGE STER ONGEBRUIKT", "WEER TERUG DAN ZULLEN ER DRIE CREDITS",
               "WORDEN AFGETROKKEN.", "EEN ENKELE STER KOST 1 CREDIT."})
        .Stone(9, 1, 29)
        .Stone(9, 2, rules::JOKER)
        .Stone(8, 2, 70)
        .Stone(7, 2, 68)
        .Stone(10, 2, 3)
        .Stone(11, 2, 7)
        .Stone(9, 3, 40)
        .Stone(9, 4, 42)
        .Stone(9, 5, 45)
        .Stone(8, 4, 76)
        .Stone(10, 4, 110)
        .Stone(7, 4, 52)
        .Stone(11, 4, 14)
        .Stone(0, 4, rules::STAR)
        .Stone(0, 5, rules::TRIPLE_STAR)
        .Stone(0, 6, rules::TRIPLE_STAR_VERTICAL)
        .Done();
}

THelpPage Crossings() {
    PageBuilder page;
    page.Heading(150, 100, "KORVANE:")
        .Body(150, 120,
              {"EEN VOLLEDIG GEVULDE RIJ OF KOLOM VAN HET SPEELBORD HEET EEN KORVANE.",
               "VOOR EEN KORVANE KRIJGT U EEN VAST AANTAL PUNTEN IN PLAATS VAN DE",
               "GEWONE 10 PUNTEN VOOR ELKE AANGRENZENDE STEEN."})
        .Body(150, 181,
              {"EEN KOLOM VAN ACHT STENEN IS EEN KLEINE KORVANE: 200 PUNTEN.",
               "EEN RIJ VAN TWAALF STENEN IS EEN GROTE KORVANE: 300 PUNTEN.",
               "MAAKT DE LAATSTE STEEN EEN RIJ EN EEN KOLOM TEGELIJK VOL, ZOALS",
               "DE JOKER HIERONDER, DAN IS HET EEN DUBBELE KORVANE: 800 PUNTEN."})
        .Body(150, 379,
              {"IN CONTINUE EN CLEAR VERDWIJNT EEN KORVANE VAN HET SPEELBORD, ZODAT",
               "ER WEER RUIMTE ONTSTAAT. IN CONSTRUCT EN CLASSIC BLIJFT ZIJ LIGGEN.",
               "IS DE TIJD VAN EEN LEVEL OM, DAN LEVERT OOK EEN KORVANE GEEN PUNTEN OP."})
        .Body(150, 430, {" "});
    const int column[] = {1, 2, 3, 4, rules::JOKER, 13, 15, 18};
    for (int i = 0; i < 8; ++i) page.Stone(0, i - 1, column[i]);
    const int row[] = {55, 56, 57, 58, 59, 71, 61, 62, 63, 64, 65};
    for (int i = 0; i < 11; ++i) page.Stone(i + 1, 3, row[i]);
    return page.Done();
}

THelpPage Construct() {
    return PageBuilder()
        .Title(100, 80, kVariantsTitle)
        .Heading(100, 110, "1. CONSTRUCT")
        .Body(100, 140,
              {"VUL BINNEN DE GEGEVEN TIJD ALLE GEMARKEERDE VELDEN MET STENEN OM HET VOLGENDE",
               "LEVEL TE BEREIKEN. ELKE SECONDE DIE OVERBLIJFT LEVERT 10 PUNTEN BONUS OP. IS DE",
               "TIJD OM, DAN KOST DAT 5 CREDITS EN LEVERT AANLEGGEN GEEN PUNTEN MEER OP."})
        .Heading(270, 210, "TIP:")
        .Body(270, 230,
              {"OOK EEN STEEN DIE PAST, KAN EEN GEMARKEERD VELD",
               "AFSLUITEN: DAARNA PAST ER MISSCHIEN GEEN ENKELE STEEN",
               "MEER TUSSEN DE BUREN VAN DAT VELD. KIJK DAAROM BIJ",
               "ELKE ZET OOK NAAR DE VELDEN ERNAAST. SOMS IS HET BETER",
               "EEN STEEN TERUG TE GEVEN, OOK AL KOST DAT CREDITS, DAN",
               "EEN GEMARKEERD VELD VOORGOED TE BLOKKEREN."})
        .Body(270, 342,
              {"STAAT EEN GEMARKEERD VELD TUSSEN STENEN VAN",
               "VERSCHILLENDE KLEUR EN MOTIEF, DAN KAN ALLEEN NOG EEN",
               "JOKER OF EEN PASSENDE SPECIALE STEEN HET VULLEN. EEN",
               "JOKER KOMT VAN TIJD TOT TIJD VANZELF; GEEFT U VEERTIEN",
               "KEER OP RIJ EEN STEEN TERUG, DAN KRIJGT U ER ZEKER EEN.",
               "HOUD DAARBIJ UW CREDITS IN DE GATEN: EEN STEEN DIE",
               "ERGENS PAST TERUGGEVEN KOST ER DRIE."})
        .BoardPiece(100, 210, 150, 290)
        .Mark(2, 2, HelpMarkKind::EmptyMarkedField)
        .Mark(2, 4, HelpMarkKind::EmptyMarkedField)
        .Mark(2, 5, HelpMarkKind::EmptyMarkedField)
        .Stone(1, 3, rules::JOKER)
        .Stone(1, 2, 70)
        .Stone(2, 3, 50)
        .Done();
}

THelpPage Continue() {
    return PageBuilder()
        .Title(100, 80, kVariantsTitle)
        .Heading(100, 110, "2. CONTINUE")
        .Body(100, 140,
              {"IN CONTINUE ZIJN ER GEEN AFZONDERLIJKE LEVELS EN GEEN TIJDSLIMIET. HET DOEL",
               "IS ZO LANG MOGELIJK IN HET SPEL TE BLIJVEN EN ZO VEEL MOGELIJK PUNTEN TE",
               "VERZAMELEN. HET SPEL IS AFGELOPEN ALS AL UW CREDITS ZIJN VERSPEELD."})
        .Body(100, 341,
              {"LEG ZO VEEL MOGELIJK STENEN AAN. ELKE KORVANE VERDWIJNT VAN HET SPEELBORD",
               "EN MAAKT ZO WEER PLAATS VOOR NIEUWE STENEN. OP EEN VOL SPEELBORD PASSEN DE",
               "STENEN STEEDS VAKER NERGENS, EN DAT KOST CREDITS.",
               "RICHT U DAAROM OP KORVANES: EEN RIJ VAN TWAALF LEVERT 300 PUNTEN OP, EEN",
               "KOLOM VAN ACHT 200 EN BEIDE TEGELIJK ZELFS 800. IN HET VOORBEELD HIERBOVEN",
               "ONTBREKEN NOG VIJF STENEN AAN EEN GROTE KORVANE. WORDT HET SPEELBORD",
               "HELEMAAL LEEG, DAN BEGINT HET OPNIEUW MET EEN JOKER IN HET MIDDEN."})
        .BoardPiece(100, 200, 570, 130)
        .Stone(1, 2, 12)
        .Stone(2, 2, rules::JOKER)
        .Stone(3, 2, 25)
        .Stone(4, 2, 37)
        .Stone(5, 2, 39)
        .Stone(6, 2, 51)
        .Stone(7, 2, 52)
        .Done();
}

THelpPage Clear() {
    return PageBuilder()
        .Title(100, 80, kVariantsTitle)
        .Heading(100, 110, "3. CLEAR")
        .Body(100, 140,
              {"VERWIJDER BINNEN DE GEGEVEN TIJD ALLE GEMARKEERDE STENEN VAN HET SPEELBORD",
               "OM HET VOLGENDE LEVEL TE BEREIKEN. U HERKENT ZE AAN DE HOEKJES. ER IS GEEN",
               "JOKER OM MEE TE BEGINNEN: DE EERSTE STEEN LEGT U AAN EEN VAN DE STENEN AAN."})
        .Body(270, 210,
              {"ZOALS IN CONTINUE VERDWIJNEN VOLLEDIGE KORVANES VAN",
               "HET SPEELBORD, EN DAARMEE OOK DE GEMARKEERDE STENEN", "DIE ER DEEL VAN UITMAKEN."})
        .Body(270, 261, {" "})
        .Heading(270, 288, "TIP:")
        .Body(270, 315,
              {"KIJK WELKE RIJEN EN KOLOMMEN DE MEESTE GEMARKEERDE",
               "STENEN BEVATTEN EN VUL DIE EERST: EEN KOLOM VAN ACHT",
               "IS SNELLER VOL DAN EEN RIJ VAN TWAALF. OOK EEN STER",
               "VERWIJDERT EEN GEMARKEERDE STEEN. BEWAAR HEM LIEVER",
               "VOOR EEN STEEN DIE MET ZIJN BUREN NIET MEER IN EEN", "KORVANE TE KRIJGEN IS."})
        .BoardPiece(100, 210, 150, 290)
        .Stone(2, 2, 70)
        .Stone(1, 3, 12)
        .Stone(2, 3, rules::JOKER)
        .Stone(2, 4, 35)
        .Stone(2, 5, 32)
        .Mark(2, 4, HelpMarkKind::MarkedStoneCorners)
        .Mark(2, 5, HelpMarkKind::MarkedStoneCorners)
        .Done();
}

THelpPage Classic() {
    return PageBuilder()
        .Title(80, 80, kVariantsTitle)
        .Heading(80, 110, "4. CLASSIC")
        .Body(80, 140,
              {"CLASSIC IS DE OORSPRONKELIJKE VARIANT. TERWIJL IN DE ANDERE VARIANTEN",
               "ONBEPERKT STENEN TER BESCHIKKING STAAN, HEEFT CLASSIC IN TOTAAL 72",
               "SPEELSTENEN; 12 VERSCHILLENDE SYMBOLEN IN 6 VERSCHILLENDE KLEUREN.",
               "AAN HET BEGIN WORDEN DEZE STENEN ALS EEN STAPEL SPEELKAARTEN GESCHUD",
               "EN EEN VOOR EEN AANGEBODEN. HET SPEL IS AFGELOPEN ZODRA ALLE 72 STENEN",
               "ZIJN AANGELEGD OF UW CREDITS OP ZIJN. ER ZIJN GEEN LEVELS EN ER LOOPT",
               "GEEN LEVELTIJD."})
        .Body(80, 259,
              {"EEN STEEN DIE U TERUGGEEFT GAAT NIET VERLOREN: HIJ WORDT OP EEN",
               "WILLEKEURIGE PLAATS VERDER IN DE STAPEL TERUGGESTOKEN EN KOMT DUS",
               "LATER OPNIEUW. DE ALLERLAATSTE STEEN VAN DE STAPEL BLIJFT DE LAATSTE.",
               "OMDAT ELKE STEEN PRECIES EEN KEER VOORKOMT, KUNT U BIJHOUDEN WELKE",
               "STENEN NOG KOMEN EN DAAR AL VAST EEN PLAATS VOOR VRIJHOUDEN.",
               "EEN STEEN DIE NERGENS PAST TERUGGEVEN BLIJFT GRATIS."})
        .Body(80, 378,
              {"STERREN, JOKERS EN SPECIALE STENEN HOREN NIET BIJ DE STAPEL: ZIJ WORDEN",
               "AF EN TOE TUSSENDOOR AANGEBODEN. IN HET PANEEL BOVEN HET SPEELBORD",
               "ZIET U ONDER 'REST' HOEVEEL STENEN VAN DE STAPEL NOG OVER ZIJN.",
               "DAARMEE WEET U ALTIJD HOE DICHT HET EINDE VAN HET SPEL IS."})
        .Done();
}

THelpPage ClassicTips() {
    return PageBuilder()
        .Heading(80, 105, "CLASSIC - TIPS:")
        .Body(80, 130,
              {"IN CLASSIC TELT ELKE STEEN: ER KOMEN ER PRECIES 72, DUS HOE MEER PUNTEN",
               "U PER STEEN HAALT, DES TE HOGER UW EINDSCORE.",
               "EEN STEEN LEVERT 10 PUNTEN OP VOOR ELKE AANGRENZENDE STEEN. LEG DAAROM",
               "BIJ VOORKEUR IN HOEKEN EN GATEN, WAAR EEN STEEN DRIE OF VIER BUREN",
               "RAAKT: DAT LEVERT 30 OF 40 PUNTEN OP, TERWIJL EEN STEEN MET EEN BUUR",
               "ER MAAR 10 OPLEVERT.",
               "KORVANES BLIJVEN IN CLASSIC LIGGEN. MET 72 STENEN OP 96 VELDEN KUNT U",
               "MEERDERE RIJEN EN KOLOMMEN VULLEN; EEN DUBBELE KORVANE IS 800 PUNTEN",
               "WAARD, VEEL MEER DAN DE GEWONE PUNTEN VOOR DE BUREN. BEDENK DAAROM",
               "VROEG WELKE RIJ EN WELKE KOLOM ELKAAR MOETEN KRUISEN."})
        .Body(80, 320,
              {"IN DE MOEILIJKHEIDSGRADEN MIDDEL EN MOEILIJK LEVERT SNEL AANLEGGEN",
               "EXTRA PUNTEN OP: HOE MINDER DE METER IS GEVULD, DES TE GROTER DE",
               "BONUS, TOT 58 PUNTEN PER STEEN.",
               "GEEF STENEN ALLEEN TERUG ALS ZE ECHT NERGENS PASSEN. EEN STEEN DIE",
               "WEL PAST KOST BIJ TERUGGEVEN DRIE CREDITS, EN ZONDER CREDITS IS HET",
               "SPEL VOORBIJ VOORDAT ALLE STENEN ZIJN AANGELEGD.",
               "TEGEN HET EINDE VAN DE STAPEL LEVERT TERUGGEVEN VAAK EEN STER, EEN",
               "JOKER OF EEN SPECIALE STEEN OP IN PLAATS VAN EEN GEWONE STEEN."})
        .Done();
}

THelpPage Difficulties() {
    return PageBuilder()
        .Title(100, 80, "DE DRIE MOEILIJKHEIDSGRADEN")
        .Heading(100, 110, "1. EENVOUDIG")
        .Body(100, 132,
              {"IN DE EENVOUDIGE VERSIE BEGINT U MET 40 CREDITS EN SPEELT U",
               "ZONDER TIJDSDRUK PER STEEN: HOE SNEL U AANLEGT MAAKT NIETS UIT.",
               "IN CONSTRUCT EN CLEAR KRIJGT U VOOR ELK VOLTOOID LEVEL EEN", "EXTRA CREDIT."})
        .Heading(100, 210, "2. MIDDEL")
        .Body(100, 232,
              {"IN DE MOEILIJKHEIDSGRAAD MIDDEL BEGINT U MET 30 CREDITS.",
               "SNEL AANLEGGEN LEVERT EXTRA PUNTEN OP; TRAAG AANLEGGEN KOST NIETS.",
               "OOK HIER KRIJGT U VOOR ELK VOLTOOID LEVEL EEN EXTRA CREDIT."})
        .Heading(100, 293, "3. MOEILIJK")
        .Body(100, 315,
              {"WANNEER U KIEST VOOR MOEILIJK DAN BEGINT U MET 20 CREDITS EN",
               "DIENT IEDERE STEEN BINNEN ZES SECONDEN AANGELEGD TE ZIJN.",
               "DE BLAUWE METER BOVEN HET SPEELBORD TOONT HOEVEEL TIJD ER NOG IS;",
               "KORT VOOR HET EINDE HOORT U WAARSCHUWINGSTIKKEN. IS DE METER VOL,",
               "DAN GAAT DE STEEN TERUG IN DE VOORRAAD EN KOST DAT EEN CREDIT.",
               "OOK HIER LEVERT SNEL AANLEGGEN EXTRA PUNTEN OP.",
               "VOOR EEN VOLTOOID LEVEL KRIJGT U IN DEZE GRAAD GEEN EXTRA CREDIT.",
               "KIES MOEILIJK DUS PAS ALS U HET SPEL GOED KENT."})
        .Done();
}

THelpPage LimitMode() {
    return PageBuilder()
        .Title(70, 100, "LIMIT MODUS")
        .Body(70, 130,
              {"IN DE LIMIT MODUS IS DE TOTALE SPEELTIJD BEPERKT TOT 45 MINUTEN.",
               "ALS ROZOV HANDICAP KAN EEN LIMIT MODUS SPEL NIET BEWAARD WORDEN.",
               "HET SPEL EINDIGT ALS DE TIJD OM IS OF ALS UW CREDITS OP ZIJN. IN CONSTRUCT",
               "EN CLEAR IS DE BONUS VAN EEN LEVEL 1000 PUNTEN MAAL HET LEVELNUMMER."})
        .Body(70, 198, {""})
        .Body(70, 215,
              {"LIMIT SPELLEN HEBBEN HUN EIGEN HIGHSCORELIJSTEN. OMDAT IEDEREEN EVEN",
               "LANG SPEELT, ZIJN DEZE SCORES GOED MET ELKAAR TE VERGELIJKEN. ZE TELLEN",
               "MEE IN DE LOKALE LIJST EN, NA EEN UITWISSELING VIA HET STARTPROGRAMMA,",
               "OOK IN DE WERELDWIJDE HIGHSCORELIJST. IN CONSTRUCT EN CLEAR SLAAT EEN",
               "LIMIT SPEL DE EENVOUDIGE LEVELS OVER."})
        .Heading(70, 317, "TIP:")
        .Body(70, 344,
              {"MET DE BOSSKEY F2 ONDERBREEKT U OOK EEN LIMIT SPEL. HET PROGRAMMA WORDT",
               "DAN METEEN BEEINDIGD, EN BIJ DE VOLGENDE START GAAT HET SPEL PRECIES",
               "VERDER WAAR U GEBLEVEN WAS, MET DE SPEELTIJD DIE NOG OVER WAS.",
               "ZO KUNT U EEN LIMIT SPEL TOCH ONDERBREKEN, AL KUNT U HET NIET", "BEWAREN."})
        .Done();
}

THelpPage OptionsOne() {
    return PageBuilder()
        .Title(90, 90, kOptionsTitle)
        .Heading(90, 120, "MENU-ANIMATIES")
        .Body(90, 142,
              {"MET DEZE OPTIE SCHUIVEN DE MENU'S EN BERICHTEN SOEPEL IN EN UIT BEELD.",
               "ZONDER MENU-ANIMATIES VERSCHIJNEN EN VERDWIJNEN ZIJ IN EEN KEER; DAT IS",
               "HANDIG OP EEN TRAGE COMPUTER."})
        .Heading(90, 203, "STEENANIMATIE")
        .Body(90, 225,
              {"MET STEENANIMATIE VLIEGT EEN AANGELEGDE STEEN VAN HET VOORBEELDVAK NAAR",
               "ZIJN VELD, EN GLANZEN DE STENEN VAN EEN KORVANE VOORDAT ZE WEGVLIEGEN.",
               "ZONDER DEZE OPTIE LIGT EEN STEEN METEEN OP ZIJN PLAATS EN KNIPPERT EEN KORVANE."})
        .Heading(90, 286, "MUZIEK, GELUID EN GESPROKEN TEKST")
        .Body(90, 308,
              {"MUZIEK SCHAKELT DE ACHTERGRONDMUZIEK AAN OF UIT, GELUID DE",
               "GELUIDSEFFECTEN VAN HET SPEL EN GESPROKEN TEKST DE STEM DIE",
               "COMMENTAAR GEEFT OP VERKEERDE KLIKKEN, EEN STER OP EEN LEEG VELD EN",
               "STENEN DIE TERUGGEGEVEN WORDEN TERWIJL ZE PASTEN. ZONDER GESPROKEN",
               "TEKST HOORT U DAAR EEN GEWOON SIGNAAL. TIJDENS HET SPEL REGELT U HET",
               "VOLUME VAN DE GELUIDSEFFECTEN EN DE GESPROKEN TEKST MET F9 EN F10."})
        .Done();
}

THelpPage OptionsTwo() {
    return PageBuilder()
        .Title(90, 90, kOptionsTitle)
        .Heading(90, 120, "ACHTERGROND")
        .Body(90, 142,
              {"MET ACHTERGROND TONEN DE VELDEN VAN HET SPEELBORD HET MOTIEF VAN HET",
               "GEKOZEN ONTWERP; ZONDER DEZE OPTIE BLIJVEN DE VELDEN ZWART."})
        .Heading(90, 186, "MUISTEKEN")
        .Body(90, 208,
              {"MET DEZE OPTIE TOONT HET SPEL ZIJN EIGEN MUISWIJZER, MET EEN SCHADUW",
               "DIE U MET F5 KIEST. ZONDER DEZE OPTIE WORDT DE MUISWIJZER VAN HET "
               "SYSTEEM GEBRUIKT."})
        .Heading(90, 252, "DIRECTMUSIC")
        .Body(90, 274,
              {"MET DIRECTMUSIC SPEELT DE MUZIEK VIA DE GELUIDSMENGER VAN HET SPEL.",
               "DAN REGELT U TIJDENS HET SPEL MET F11 EN F12 HET MUZIEKVOLUME.",
               "ZONDER DEZE OPTIE SPEELT DE MUZIEK VIA EEN APARTE MIDI-SPELER EN VOLGT",
               "HET VOLUME DE INSTELLINGEN VAN HET SYSTEEM. KIES DE WEG DIE OP UW",
               "COMPUTER HET BESTE KLINKT."})
        .Done();
}

THelpPage KeysAndSaving() {
    return PageBuilder()
        .Heading(90, 90, "OPTIES GEDURENDE HET SPEL")
        .Body(90, 112,
              {"ESC: MENU", "F2: BOSSKEY", "F5: MUIS SCHADUW TRANSPARANT/VAST/UIT",
               "F6: TIJD AAN/UIT", "F7: HERHALING VAN ACTUEEL MUZIEKSTUK AAN/UIT",
               "F8: OVERSLAAN VAN HET ACTUELE MUZIEKSTUK",
               "F9-F10: GELUIDSSTERKTE VAN DE GELUIDSEFFECTEN EN GESPROKEN TEKST",
               "F11-F12: GELUIDSSTERKTE VAN DE MUZIEK - BIJ DIRECTMUSIC"})
        .Heading(90, 268, "SPELSTATISTIEKEN")
        .Body(90, 290,
              {"IN HET HIGHSCOREMENU EN IN HET MENU VOOR HET LADEN VAN EEN SPEL",
               "SCHAKELT U MET DE SPATIEBALK OF DE RECHTER MUISTOETS TUSSEN DE",
               "NAMEN EN DE STATISTIEKEN: SPEELDUUR, AANTAL KEREN BEWAARD, LEVEL",
               "EN SCORE. BIJ DE BEWAARDE SPELLEN STAAN IN PLAATS VAN NAMEN DE",
               "VARIANT, DE MOEILIJKHEIDSGRAAD EN HET MOMENT VAN BEWAREN."})
        .Heading(90, 395, "SPELSTAND BEWAREN")
        .Body(90, 417,
              {"MET ESC OF DE MENUKNOP BOVEN HET SPEELBORD OPENT U HET PAUZEMENU.",
               "DAAR KUNT U HET SPEL IN EEN VAN DE TIEN PLAATSEN BEWAREN EN HET LATER",
               "MET SPEL LADEN VOORTZETTEN."})
        .Done();
}

}  // namespace

const THelpPage& HelpPage(int n) {
    static const std::array<THelpPage, HELP_PAGES> pages = {
        PlacementRules(), SpecialStones(), Crossings(),     Construct(),    Continue(),
        Clear(),          Classic(),       ClassicTips(),   Difficulties(), LimitMode(),
        OptionsOne(),     OptionsTwo(),    KeysAndSaving(),
    };
    const int index = n < 1 ? 0 : (n > HELP_PAGES ? HELP_PAGES - 1 : n - 1);
    return pages[static_cast<size_t>(index)];
}

}  // namespace k3::shell
