#include "assets/launcher/tool_texts.h"

#include "records/windows1252.h"

namespace k3::assets::launcher_art {
namespace {

// Lines in UTF-8; "|" is a line break in a text, "/*" starts a comment.
constexpr const char* kLines[] = {
    "K3TOOL.NL - ERSTE ZEILE - Nederlandse teksten van de launcher",
    "/* Vier cijfers, een spatie, dan de tekst. | = nieuwe regel, ### = invulplek.",
    "",
    "[Algemeen]",
    "1001 OK",
    "1002 Annuleren",
    "1013 Ja",
    "1014 Nee",
    "",
    "[Hoofdvenster]",
    "1201 Spel starten",
    "1202 Afsluiten",
    "1212 Highscores",
    "1215 In venster spelen",
    "",
    "[Wereldranglijst]",
    "1009 Start",
    "1010 Highscores",
    "1012 Sluiten",
    "1020 https://www.davlo.example/highscores/",
    "1301 De ontvangen wereldranglijst is niet geldig.|Er is niets verstuurd.",
    "1302 Je eigen highscores zijn tijdens de vergelijking veranderd.|Er is niets verstuurd.",
    "1303 Het highscorebestand kon niet worden opgeslagen.|Er is niets verstuurd.",
    "1305 Het teken ### mag niet in je naam voorkomen.",
    "1308 De internetverbinding kon niet worden voorbereid. Vergelijken is nu niet mogelijk.",
    "1309 Het highscorebestand kan niet worden gelezen.|Speel eerst een spel en probeer het "
    "daarna opnieuw.",
    "1312 &Naam:",
    "1315 Je beste resultaten worden vergeleken met spelers van over de hele wereld. Daarvoor "
    "is een internetverbinding nodig.",
    "1320 De vergelijking is klaar!",
    "1321 De wereldranglijst staat nu ook in het spel, onder Highscores.|Bedankt voor het "
    "meedoen!",
    "1329 De wereldranglijst wordt ontvangen...",
    "1330 Je resultaten worden verstuurd...",
    "1333 het nieuws wordt ontvangen...",
    "1335 De verbinding wordt gesloten...",
    "1338 Bezoek de website van de wereldranglijst",
    "1339 Vul je naam en je e-mailadres in en klik op Start om je resultaten met de "
    "wereldranglijst te vergelijken.",
    "1340 Je hebt nog geen naam ingevuld.",
    "1341 Categorieën voor ###:",
    "1342 Kies de categorieën waarvan je resultaten naar de wereldranglijst gaan.",
    "1343 Normaal",
    "1344 Limit",
    "1345 Alles",
    "1346 Niets",
    "/* Resultaatpagina na een mislukte vergelijking: wat er misging, en wat dat betekent",
    "/* voor je eigen highscores.",
    "1350 De server van de wereldranglijst is niet bereikt. Is er een internetverbinding?",
    "1351 De server van de wereldranglijst heeft de aanmelding geweigerd.",
    "1352 De wereldranglijst is niet gevonden op de server.",
    "1353 Het nieuws is niet gevonden op de server.",
    "1354 De verbinding met de server is afgebroken.",
    "1355 De server antwoordt niet meer; de tijd is verstreken.",
    "1356 De server heeft je resultaten geweigerd.",
    "1357 De server gaf een onverwacht antwoord.",
    "1358 Een bestand in de map DATA/SAVE kon niet worden gelezen of geschreven.",
    "1360 Je eigen highscores zijn niet veranderd en er is niets verstuurd.|Probeer het later "
    "opnieuw.",
    "1361 De wereldranglijst staat in het spel, maar je resultaten zijn niet verstuurd.|Probeer "
    "het later opnieuw.",
    "1522 &E-mail:",
    "1542 Categorieën",
    "1810 Even geduld:",
};

}  // namespace

std::string ToolTextFileDutch() {
    std::string file;
    for (const char* line : kLines) {
        file += records::Utf8ToWindows1252(line);
        file += "\r\n";
    }
    return file;
}

}  // namespace k3::assets::launcher_art
