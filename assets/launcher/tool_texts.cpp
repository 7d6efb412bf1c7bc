#include "assets/launcher/tool_texts.h"

#include "shared/windows1252.h"

#include <cstddef>

namespace k3::assets::launcher_art {
namespace {

// Lines in UTF-8; "|" is a line break in a text, "/*" starts a comment.
constexpr const char* kDutchLines[] = {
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
    "1301 De ontvangen wereldranglijst is niet geldig.",
    "1302 Je eigen highscores zijn tijdens de vergelijking veranderd.",
    "1303 Het highscorebestand kon niet worden opgeslagen.",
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
    "1358 Een bestand in de map ### kon niet worden gelezen of geschreven.",
    "1360 Je highscores zijn niet aangeraakt en er is niets verstuurd.|Probeer het later "
    "opnieuw.",
    "1361 De wereldranglijst staat in het spel, maar je resultaten zijn niet verstuurd.|Probeer "
    "het later opnieuw.",
    "1522 &E-mail:",
    "1542 Categorieën",
    "1810 Even geduld:",
};


// This table follows the Dutch one line for line in order, sections and numbers. Only the header's
// language part, the comment lines and the texts differ, and every "###" and "|" stands in the
// same entry as its Dutch counterpart.
constexpr const char* kEnglishLines[] = {
    "K3TOOL.EN - ERSTE ZEILE - English texts of the launcher",
    "/* Four digits, a blank, then the text. | = new line, ### = filled in by the launcher.",
    "",
    "[General]",
    "1001 OK",
    "1002 Cancel",
    "1013 Yes",
    "1014 No",
    "",
    "[Main window]",
    "1201 Start game",
    "1202 Quit",
    "1212 Highscores",
    "1215 Play in a window",
    "",
    "[World ranking]",
    "1009 Start",
    "1010 Highscores",
    "1012 Close",
    "1020 https://www.davlo.example/highscores/",
    "1301 The world ranking received is not valid.",
    "1302 Your own highscores changed during the comparison.",
    "1303 The highscore file could not be saved.",
    "1305 The character ### may not be used in your name.",
    "1308 The internet connection could not be prepared. Comparing is not possible now.",
    "1309 The highscore file cannot be read.|Play a game first and then try again.",
    "1312 &Name:",
    "1315 Your best results are compared with players from all over the world. This needs "
    "an internet connection.",
    "1320 The comparison is done!",
    "1321 The world ranking is now in the game as well, under Highscores.|Thank you for "
    "taking part!",
    "1329 Receiving the world ranking...",
    "1330 Sending your results...",
    "1333 receiving the news...",
    "1335 Closing the connection...",
    "1338 Visit the website of the world ranking",
    "1339 Fill in your name and your e-mail address and click Start to compare your results "
    "with the world ranking.",
    "1340 You have not filled in a name yet.",
    "1341 Categories for ###:",
    "1342 Choose the categories whose results go to the world ranking.",
    "1343 Normal",
    "1344 Limit",
    "1345 All",
    "1346 None",
    "/* Result page after a failed comparison: what went wrong, and what that means",
    "/* for your own highscores.",
    "1350 The server of the world ranking could not be reached. Are you connected to the "
    "internet?",
    "1351 The server of the world ranking refused the login.",
    "1352 The world ranking was not found on the server.",
    "1353 The news was not found on the server.",
    "1354 The connection to the server broke off.",
    "1355 The server did not answer in time.",
    "1356 The server refused your results.",
    "1357 The server gave an unexpected answer.",
    "1358 A file in the folder ### could not be read or written.",
    "1360 The exchange left your highscores alone; nothing was sent.|Try again later.",
    "1361 The world ranking is in the game; your results were not sent.|Try again later.",
    "1522 &E-mail:",
    "1542 Categories",
    "1810 Please wait:",
};

// Joins a table into one file. Taking the array by reference lets N come from the table itself, so
// lines can be added or removed without a count to update.
template <size_t N>
std::string FileOf(const char* const (&lines)[N]) {
    std::string file;
    for (const char* line : lines) {
        // Turns each UTF-8 line into Windows-1252 bytes, so for example the ë in Categorieën
        // becomes one byte. The second argument is the converter's option for characters or bytes
        // it has no plain mapping for.
        file += k3::text::Utf8ToWindows1252(line, k3::text::UndefinedBytes::kAsControlCharacters);
        // Every line ends in CR LF, including the last one and the empty ones, so the file ends
        // with a line break.
        file += "\r\n";
    }
    return file;
}

}  // namespace

// Returns the finished bytes, which main writes unchanged in binary mode.
std::string ToolTextFileDutch() { return FileOf(kDutchLines); }

std::string ToolTextFileEnglish() { return FileOf(kEnglishLines); }

}  // namespace k3::assets::launcher_art
