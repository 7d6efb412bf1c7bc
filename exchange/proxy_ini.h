// "PROXY.INI" in the launcher's folder: an optional FTP proxy for the highscore
// exchange, read at every connection attempt. Each line is trimmed and lower-cased;
// "ftpproxy=<host>" names the proxy host (taken only when longer than 4 characters),
// "proxyport=<number>" its port (taken only when it is a port number 1..65535).
// Other lines are ignored; a later line overrides an earlier one. A file of any size
// is read line by line up to kMaxProxyFileBytes; what lies beyond is ignored.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace k3::exchange {

inline constexpr char kProxyFileName[] = "PROXY.INI";
// Far more than any proxy setting needs; keeps a runaway file from being read whole.
constexpr size_t kMaxProxyFileBytes = 8u << 20;

struct ProxySetting {
    std::string host;  // lower case, UTF-8; empty: no proxy
    int port = 0;      // 0: not given
};

// The settings of a file's content (Windows-1252 text, lines ended by CR LF, LF or CR).
ProxySetting ParseProxyIni(std::string_view content);

// The settings of the file at `path`; a missing or unreadable file gives none.
ProxySetting ReadProxyIni(const std::filesystem::path& path);

}  // namespace k3::exchange
