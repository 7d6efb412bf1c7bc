/*
 * Builds the two texts the game prints about its own use: the full help with usage lines, launcher
 * start words, replay keys and environment variables, and a short hint that points to the launcher
 * and to --help. Both take the program name as given, and that name fills every usage line.
 */
#include "game/main/command_line_help.h"

namespace k3::program {

std::string GameHelpText(const std::string& program) {
    // Only the exact name "k3e" adds the introduction phrase: "k3e" gives "...puzzle game with a
    // short introduction before the main menu.", while any other name gives "...puzzle game.".
    const std::string intro =
        program == "k3e" ? " with a short introduction before the main menu" : "";
    // The left operand "Usage: " + program is a std::string, so every later + is string
    // concatenation; adjacent literals without + join into one literal at compile time.
    return "Usage: " + program + " DAVLO LAUNCHER-FOLDER [window [quit]]\n" +  //
           "       " + program + " --help | --version\n" +  //
           "       " + program + " --replay FILE.k3r\n" + "\n" + program +
           " is the Korvane 3 tile-laying puzzle game" + intro +
           ".\n"
           "Players start the launcher k3 (menu entry \"Korvane 3\"), which starts the game\n"
           "with the marker word DAVLO, its own folder (blanks written as |) and \"window\"\n"
           "for window mode. When the game closes it starts LAUNCHER-FOLDER/k3 again,\n"
           "unless the fourth word is \"quit\". The game alone in a window:\n"
           "  k3e DAVLO - window quit\n"
           "\n"
           "--replay FILE.k3r watches the replay of a game in a window (the game keeps the\n"
           "replays of its highscores in the folder replays/ beside K3.hsc): Space, P or\n"
           "Pause pause it, F or the right arrow switch to four times the speed and back,\n"
           "Escape or Q end it; the program ends at the game's end and writes nothing. A\n"
           "file that is no replay it can show is refused with status 2.\n"
           "\n"
           "Environment:\n"
           "  K3_LANGUAGE=nl|en          the language of this run (default: the stored choice)\n"
           "  K3_SCALING=sharp           fractional scales drawn sharp instead of smooth\n"
           "  K3_RENDERER=gpu|software   how the picture is scaled (default: by the machine)\n"
           "  K3_REGISTRY=FILE           the registry store (default:\n"
           "                             $XDG_CONFIG_HOME/k3/registry)\n"
           "  XDG_DATA_HOME              an installed game keeps K3.cfg, K3.hsc, K3.sav and\n"
           "                             k3.log in $XDG_DATA_HOME/k3/ (default\n"
           "                             ~/.local/share/k3/)\n"
           "\n"
           "Keys, files and where to report a bug: man " +
           program + "\n";
}

// Three lines: what the program is, how to start it by hand, and a pointer to --help; the name
// appears three times.
std::string GameStartHint(const std::string& program) {
    return program +
           ": this is the game; start it with the launcher k3 (menu entry \"Korvane 3\"),\n" +
           "  or by hand: " + program + " DAVLO LAUNCHER-FOLDER [window [quit]]  (" + program +
           " --help says more)";
}

}  // namespace k3::program
