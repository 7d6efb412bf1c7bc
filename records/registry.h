// Registry helpers of the game and the launcher, over a small key-value text store.
//
// The store stands in for the system registry: keys are backslash paths such as
// "\Software\DAVLO\Korvane 3\" below a root, each holding named string or integer
// values. Key paths and value names compare without regard to ASCII letter case, as
// registry names do. The store file is found through `DefaultRegistryPath`.
//
// Robustness: a store file that cannot be read, or lines of it that are damaged, read
// as missing keys and values (never as an error). A write changes only the line of its
// value and keeps every other line as it stands, also lines it does not understand; a
// store that cannot be read whole (unreadable, over 1 MiB) is never rewritten. The
// file is replaced atomically, so a crash never leaves a half-written store.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace k3::records {

enum class RootKey { LocalMachine, CurrentUser };

// The key shared by the game program and the launcher: base path and sub-key.
inline constexpr std::string_view kRegistryBasePath = "\\Software\\DAVLO\\";
inline constexpr std::string_view kRegistrySubKey = "Korvane 3";

// An empty text stays empty; otherwise a missing final backslash is appended.
std::string AddTrailingBackslash(std::string_view text);

// The decimal number of a text (optional leading blanks, optional sign, digits, within
// the signed 32-bit range), or 0 when the text is not such a number.
int32_t TextToNumber(std::string_view text);

// Where the store file lives: $K3_REGISTRY when set and not empty, else
// $XDG_CONFIG_HOME/k3/registry, else $HOME/.config/k3/registry. Empty when no
// variable gives a place.
std::filesystem::path DefaultRegistryPath();

// One store file. All operations open the file afresh, so two programs that run one
// after the other see each other's values. The key path of every operation is
// AddTrailingBackslash(basePath) + subKey.
class Registry {
  public:
    // The store at DefaultRegistryPath(), evaluated now.
    Registry();
    explicit Registry(std::filesystem::path storeFile);

    // The string value; `defaultValue` when the key does not exist or the value is not
    // a string; the empty text when the key exists but the value does not.
    std::string ReadString(RootKey root, std::string_view basePath, std::string_view subKey,
                           std::string_view valueName, std::string_view defaultValue) const;

    // The integer value; when the value is not an integer, the string value converted
    // with TextToNumber (0 when missing or not a number); `defaultValue` only when the
    // key does not exist.
    int32_t ReadInteger(RootKey root, std::string_view basePath, std::string_view subKey,
                        std::string_view valueName, int32_t defaultValue) const;

    // Creates the key when needed and stores the value; true when the store was written.
    bool WriteString(RootKey root, std::string_view basePath, std::string_view subKey,
                     std::string_view valueName, std::string_view value) const;
    bool WriteInteger(RootKey root, std::string_view basePath, std::string_view subKey,
                      std::string_view valueName, int32_t value) const;

  private:
    std::filesystem::path storePath_;
};

// The same operations on the store at DefaultRegistryPath().
std::string RegistryReadString(RootKey root, std::string_view basePath, std::string_view subKey,
                               std::string_view valueName, std::string_view defaultValue);

}  // namespace k3::records
