// The address of the exchange's FTP server as a setting gives it: "ftp://host",
// "ftp://host:port", "host" or "host:port" (an IPv6 address in brackets); the port
// defaults to 21.
#pragma once

#include <string>
#include <string_view>

namespace k3::exchange {

struct ServerAddress {
    std::string host;  // empty when the address could not be read
    int port = 21;
};

// Another scheme, a path other than "/", a user part, a query or a port outside
// 1..65535 give an empty host.
ServerAddress ParseServerAddress(std::string_view address);

}  // namespace k3::exchange
