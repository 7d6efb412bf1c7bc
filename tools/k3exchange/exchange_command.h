// The command line of k3exchange and the run it describes:
//
//   k3exchange --program-dir DIR [--server ftp://HOST:PORT] [--name NAME]
//              [--email ADDRESS] [--password ADDRESS] [--passive] [--timeout-ms N]
//              [--upload-number N] [--release N]
//
// DIR is a program folder: "K3.hsc", "K3.sav" and "K3Tool.cfg" are read from
// DIR/DATA/SAVE, "PROXY.INI" from DIR. The server is --server, else the environment
// variable K3_EXCHANGE_SERVER. The name and e-mail address are those of "K3Tool.cfg"
// unless given; the release number is the registry's "Release" unless given. Every
// category takes part. After the exchange "K3Tool.cfg" keeps the name, the e-mail
// address and the stamp of an accepted list, as the launcher keeps them.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace k3::tools {

// Runs the command; each step and the outcome go to `out`, problems with the command
// line or the folder to `err`. Returns the exit status: 0 after a complete exchange,
// 1 when the exchange failed, 2 for a wrong command line or an unusable folder.
int RunExchangeCommand(const std::vector<std::string>& arguments, std::ostream& out,
                       std::ostream& err);

}  // namespace k3::tools
