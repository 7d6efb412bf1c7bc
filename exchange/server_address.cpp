/*
 * Reads a server address setting into a lowercase host and a port. Blanks around it are dropped,
 * an optional scheme must be "ftp" in any case, and one trailing slash is allowed. Any other
 * slash, a query, a fragment, a user part or an inner blank makes the address unreadable. Every
 * failure returns a default ServerAddress, whose empty host is what callers test, with the port
 * left at 21.
 */
#include "exchange/server_address.h"

#include <cctype>

namespace k3::exchange {

namespace {

// Strips blanks from both ends by narrowing the view. Nothing is copied, so the result points into
// the caller's string.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

bool ValidHostCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes from 0x80 up are let through unchecked, so UTF-8 host names pass; the blanks, slashes
    // and '@' refused earlier never get here.
    return std::isalnum(byte) || c == '-' || c == '.' || c == '_' || byte >= 0x80;
}

}  // namespace

ServerAddress ParseServerAddress(std::string_view address) {
    std::string_view rest = Trimmed(address);
    const size_t scheme = rest.find("://");
    if (scheme != std::string_view::npos) {
        std::string name(rest.substr(0, scheme));
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (name != "ftp") return {};
        rest.remove_prefix(scheme + 3);
    }
    // Only one slash is dropped: "host//" still holds a '/' and is refused on the next line.
    if (!rest.empty() && rest.back() == '/') rest.remove_suffix(1);
    if (rest.empty() || rest.find_first_of("/?#@ ") != std::string_view::npos) return {};

    ServerAddress server;
    std::string_view host;
    std::string_view port;
    // A bracketed IPv6 host may hold colons, so its port is only looked for after the closing
    // bracket. For "[::1]:2121" the host is "::1" and the port is "2121".
    if (rest.front() == '[') {
        const size_t close = rest.find(']');
        if (close == std::string_view::npos) return {};
        host = rest.substr(1, close - 1);
        rest.remove_prefix(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return {};
            port = rest.substr(1);
            if (port.empty()) return {};
        }
        // An empty bracket pair or any character other than hex digits, ':' and '.' is refused.
        if (host.empty() || host.find_first_not_of("0123456789abcdefABCDEF:.") != std::string_view::npos) {
            return {};
        }
    } else {
        // Without brackets the first colon splits host and port. An unbracketed "::1" therefore
        // leaves an empty host and is refused.
        const size_t colon = rest.find(':');
        host = rest.substr(0, colon);
        if (colon != std::string_view::npos) {
            port = rest.substr(colon + 1);
            if (port.empty()) return {};
        }
        if (host.empty()) return {};
        for (const char c : host) {
            if (!ValidHostCharacter(c)) return {};
        }
    }
    if (!port.empty()) {
        // Capping the port at five digits keeps value below 100000, so the sum cannot overflow
        // int. Leading zeros pass: "00021" gives 21.
        if (port.size() > 5) return {};
        int value = 0;
        for (const char c : port) {
            if (c < '0' || c > '9') return {};
            value = value * 10 + (c - '0');
        }
        if (value < 1 || value > 65535) return {};
        server.port = value;
    }
    server.host = std::string(host);
    for (char& c : server.host) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return server;
}

}  // namespace k3::exchange
