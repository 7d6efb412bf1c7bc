/*
 * Turns the proxy file into a ProxySetting: ReadProxyIni reads at most kMaxProxyFileBytes,
 * ParseProxyIni splits the content at CR or LF, and ApplyLine trims and lower-cases each line and
 * sets the host or the port when its key matches. A missing or unreadable file, or one without a
 * matching line, gives the default setting: an empty host and port 0.
 */
#include "exchange/proxy_ini.h"

#include "records/atomic_file.h"
#include "shared/windows1252.h"

namespace k3::exchange {

namespace {

constexpr size_t kShortestProxyHost = 5;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

// At most five digits, so the value cannot overflow int before the range check; "08080" gives
// 8080, while "0", "65536" or "80x" leave the port as it was.
bool ParsePort(std::string_view text, int& port) {
    if (text.empty() || text.size() > 5) return false;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value < 1 || value > 65535) return false;
    port = value;
    return true;
}

void ApplyLine(std::string_view rawLine, ProxySetting& setting) {
    // Lower-casing before matching makes the keys case-insensitive, and it lower-cases the host
    // name itself as well.
    const std::string line = LowerAscii(Trimmed(rawLine));
    const std::string_view hostKey = "ftpproxy=";
    const std::string_view portKey = "proxyport=";
    const std::string_view view = line;
    if (view.substr(0, hostKey.size()) == hostKey) {
        const std::string host = k3::text::Windows1252ToUtf8(Trimmed(view.substr(hostKey.size())),
                                                             k3::text::UndefinedBytes::kAsControlCharacters);
        // Counted in characters, as the file's own code page gives them.
        if (Trimmed(view.substr(hostKey.size())).size() >= kShortestProxyHost) setting.host = host;
    } else if (view.substr(0, portKey.size()) == portKey) {
        int port = 0;
        if (ParsePort(Trimmed(view.substr(portKey.size())), port)) setting.port = port;
    }
}

}  // namespace

ProxySetting ParseProxyIni(std::string_view content) {
    ProxySetting setting;
    size_t begin = 0;
    while (begin < content.size()) {
        size_t end = content.find_first_of("\r\n", begin);
        if (end == std::string_view::npos) end = content.size();
        ApplyLine(content.substr(begin, end - begin), setting);
        // A CR LF pair ends the line at CR and leaves an empty line before the next one, which
        // matches no key.
        begin = end + 1;
    }
    return setting;
}

ProxySetting ReadProxyIni(const std::filesystem::path& path) {
    const auto bytes = records::ReadFileBytes(path, kMaxProxyFileBytes);
    if (!bytes) return {};
    return ParseProxyIni(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

}  // namespace k3::exchange
