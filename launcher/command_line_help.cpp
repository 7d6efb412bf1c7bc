/*
 * Holds the fixed usage text that the launcher prints for --help: how it is started, what its
 * start and highscore buttons do, the environment variables it reads and where its files lie.
 */
#include "launcher/command_line_help.h"

namespace k3::launcher {

// One literal string ending in a newline; nothing in it is computed, so a new option or variable
// has to be added to this text by hand.
std::string LauncherHelpText() {
    return "Usage: k3\n"
           "       k3 --help | --version\n"
           "\n"
           "k3 is the launcher of the Korvane 3 tile-laying puzzle game (menu entry\n"
           "\"Korvane 3\"). Its start button starts the game rozov (in a window when the\n"
           "window box is checked); when the game closes, the launcher comes back. The\n"
           "highscore button exchanges the local highscores with the worldwide list.\n"
           "\n"
           "Environment:\n"
           "  K3_LANGUAGE=nl|en          the language of this run (default: the stored choice)\n"
           "  K3_EXCHANGE_SERVER=URL     another highscore server, e.g. ftp://127.0.0.1:2121\n"
           "  K3_REGISTRY=FILE           the registry store (default:\n"
           "                             $XDG_CONFIG_HOME/k3/registry)\n"
           "  XDG_DATA_HOME              an installed launcher keeps K3Tool.cfg, PROXY.INI and\n"
           "                             the exchange's files in $XDG_DATA_HOME/k3/ (default\n"
           "                             ~/.local/share/k3/)\n"
           "\n"
           "Files and where to report a bug: man k3\n";
}

}  // namespace k3::launcher
