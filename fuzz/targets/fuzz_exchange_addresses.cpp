// The exchange's connection settings read from outside text: the same bytes as
// PROXY.INI and as a server address. What either reader accepts is written in its own
// form ("ftpproxy="/"proxyport=" lines; "ftp://host:port") and read back unchanged.
#include <cstdint>
#include <string>
#include <string_view>

#include "exchange/proxy_ini.h"
#include "exchange/server_address.h"
#include "fuzz/targets/fuzz_check.h"
#include "shared/windows1252.h"

using namespace k3::exchange;

namespace {

void CheckProxy(std::string_view content) {
    const ProxySetting setting = ParseProxyIni(content);
    K3_FUZZ_CHECK(setting.port == 0 || (setting.port >= 1 && setting.port <= 65535));
    if (setting.host.empty() && setting.port == 0) return;
    std::string file;
    if (!setting.host.empty()) {
        file += "FtpProxy=" + k3::text::Utf8ToWindows1252(setting.host, k3::text::UndefinedBytes::kAsControlCharacters) + "\r\n";
    }
    if (setting.port != 0) file += "ProxyPort=" + std::to_string(setting.port) + "\r\n";
    const ProxySetting again = ParseProxyIni(file);
    K3_FUZZ_CHECK(again.host == setting.host);
    K3_FUZZ_CHECK(again.port == setting.port);
}

void CheckServer(std::string_view text) {
    const ServerAddress server = ParseServerAddress(text);
    if (server.host.empty()) return;
    K3_FUZZ_CHECK(server.port >= 1 && server.port <= 65535);
    const bool bracketed = server.host.find(':') != std::string::npos;
    const std::string written = "ftp://" + (bracketed ? "[" + server.host + "]" : server.host) +
                                ":" + std::to_string(server.port);
    const ServerAddress again = ParseServerAddress(written);
    K3_FUZZ_CHECK(again.host == server.host);
    K3_FUZZ_CHECK(again.port == server.port);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckProxy(text);
    CheckServer(text);
    return 0;
}
