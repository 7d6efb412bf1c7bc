/*
 * Builds the fixed text printed for --help: usage, a short description of the shooter, the
 * environment variables that change a run, and a pointer to the manual page. The text does not
 * depend on the run, so every call returns the same string. The usage lines show the plain start
 * and the two options this answer covers.
 */
#include "bonusgame/app/command_line_help.h"

namespace bonus {

std::string BonusHelpText() {
    return "Usage: bonusgame\n"
           "       bonusgame --help | --version\n"
           "\n"
           "bonusgame is the side-scrolling shooter of the Korvane 3 suite, the bonus\n"
           "game (menu entry \"Korvane 3 Bonus Game\"). Type a name, start a game and\n"
           "shoot what flies across the landscape before the time is up. It reads no\n"
           "other arguments.\n"
           "\n"
           "Environment:\n"
           "  K3_LANGUAGE=nl|en          the language of this run (default: the stored choice)\n"
           "  K3_SCALING=sharp           fractional scales drawn sharp instead of smooth\n"
           "  K3_RENDERER=gpu|software   how the picture is scaled (default: by the machine)\n"
           "  K3_REGISTRY=FILE           the registry store that holds the language choice\n"
           "  XDG_DATA_HOME              an installed shooter keeps high.dat and log.txt in\n"
           "                             $XDG_DATA_HOME/k3/ (default ~/.local/share/k3/)\n"
           "\n"
           "Keys, files and where to report a bug: man bonusgame\n";
}

}  // namespace bonus
