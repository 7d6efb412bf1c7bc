/*
 * Reads, writes and edits the line-based text of the registry store: "[key]" lines open a section,
 * "s name=text" and "i name=number" lines hold its values, and "#" lines are comments. Parse
 * builds a Store from text, Serialise writes a Store out, and SetValueInText changes one value
 * while copying every other line byte for byte. Names, texts and key paths pass through Escape and
 * Unescape, so characters that carry line syntax never appear raw. Lookups of key paths and value
 * names compare letters through std::tolower.
 */
#include "records/registry_store.h"

#include <cctype>
#include <limits>
#include <optional>

namespace k3::records::registry_store {

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Control characters, line ends included, would split a line; '=' separates name from text,
// brackets mark key lines and '%' starts an escape, so each is written as %XX.
bool NeedsEscape(unsigned char c) {
    return c < 0x20 || c == 0x7F || c == '%' || c == '=' || c == '[' || c == ']';
}

// Each escaped byte becomes '%' and two upper-case hex digits; "a=b" becomes "a%3Db".
std::string Escape(std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (NeedsEscape(c)) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        } else {
            out += ch;
        }
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// nullopt when the text holds a broken escape or a character that must be escaped.
std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '%') {
            // Both hex digits must follow inside the text, so a trailing "%4" or "%" rejects the
            // whole text.
            if (i + 2 >= text.size()) return std::nullopt;
            int high = HexDigit(text[i + 1]);
            int low = HexDigit(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else if (NeedsEscape(c)) {
            // A raw character that Escape would have encoded marks the text as damaged rather than
            // something to pass through.
            return std::nullopt;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Stricter than TextToNumber: no blanks, no plus sign, and an empty text or a lone "-" is
// rejected.
std::optional<int32_t> ParseStoredInteger(std::string_view text) {
    if (text.empty()) return std::nullopt;
    size_t i = 0;
    bool negative = false;
    if (text[0] == '-') {
        negative = true;
        i = 1;
    }
    if (i == text.size()) return std::nullopt;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        // The limit of max + 1 admits -2147483648 and stops the sum long before it could overflow
        // int64; a positive value of max + 1 is rejected below.
        if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<Value> ParseValueLine(std::string_view line) {
    if (line.size() < 3 || (line[0] != 's' && line[0] != 'i') || line[1] != ' ')
        return std::nullopt;
    std::string_view rest = line.substr(2);
    // The first '=' splits the line; a raw '=' later in the text makes Unescape reject the line.
    size_t equals = rest.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    auto name = Unescape(rest.substr(0, equals));
    auto text = Unescape(rest.substr(equals + 1));
    if (!name || !text) return std::nullopt;
    Value value;
    value.name = *name;
    if (line[0] == 'i') {
        auto number = ParseStoredInteger(*text);
        // An "i" line whose text is not a stored integer is dropped whole, not kept as a string.
        if (!number) return std::nullopt;
        value.isInteger = true;
        value.number = *number;
    } else {
        value.text = *text;
    }
    return value;
}

// The canonical key path of a "[key]" line; nullopt for a damaged one.
std::optional<std::string> ParseKeyLine(std::string_view line) {
    // "[]" is too short, and a path made only of backslashes canonicalises to nothing and is
    // rejected below.
    if (line.size() < 3 || line.front() != '[' || line.back() != ']') return std::nullopt;
    auto path = Unescape(line.substr(1, line.size() - 2));
    if (!path) return std::nullopt;
    std::string canonical = CanonicalKeyPath("", *path);
    if (canonical.empty()) return std::nullopt;
    // With an empty root the canonical form starts with a backslash, dropped here:
    // "[HKEY_LOCAL_MACHINE\Software\DAVLO\Korvane 3]" yields the path KeyPath builds for the same
    // key.
    return canonical.substr(1);
}

std::string KeyLine(std::string_view path) {
    return '[' + Escape(path) + "]\n";
}

std::string ValueLine(const Value& value) {
    if (value.isInteger)
        return "i " + Escape(value.name) + '=' + std::to_string(value.number) + '\n';
    return "s " + Escape(value.name) + '=' + Escape(value.text) + '\n';
}

}  // namespace

const Key* Store::FindKey(std::string_view path) const {
    for (const Key& key : keys) {
        if (EqualsIgnoringCase(key.path, path)) return &key;
    }
    return nullptr;
}

Key& Store::FindOrAddKey(std::string_view path) {
    for (Key& key : keys) {
        if (EqualsIgnoringCase(key.path, path)) return key;
    }
    // The returned reference points into `keys` and lasts only until the next key is added.
    keys.push_back(Key{std::string(path), {}});
    return keys.back();
}

bool Store::KeyExists(std::string_view path) const {
    for (const Key& key : keys) {
        if (EqualsIgnoringCase(key.path, path)) return true;
        // A key that has only sub-keys still exists: "A\B" exists when only "A\B\C" is stored,
        // while "A\Bx\C" does not count, because the next character must be a backslash.
        if (key.path.size() > path.size() && key.path[path.size()] == '\\' &&
            EqualsIgnoringCase(std::string_view(key.path).substr(0, path.size()), path))
            return true;
    }
    return false;
}

const Value* FindValue(const Key& key, std::string_view name) {
    for (const Value& value : key.values) {
        if (EqualsIgnoringCase(value.name, name)) return &value;
    }
    return nullptr;
}

// The first value with the same name, in any letter case, is replaced, including its spelling; in
// Parse a later line for the same name therefore overrides an earlier one.
void SetValue(Key& key, Value value) {
    for (Value& existing : key.values) {
        if (EqualsIgnoringCase(existing.name, value.name)) {
            existing = std::move(value);
            return;
        }
    }
    key.values.push_back(std::move(value));
}

// Empty segments are dropped, so doubled, leading and trailing backslashes vanish: root "R" with
// "\Software\\DAVLO\" gives "R\Software\DAVLO", and an empty path gives the root alone.
std::string CanonicalKeyPath(std::string_view rootName, std::string_view path) {
    std::string out(rootName);
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('\\', start);
        if (end == std::string_view::npos) end = path.size();
        if (end > start) {
            out += '\\';
            out += path.substr(start, end - start);
        }
        start = end + 1;
    }
    return out;
}

Store Parse(std::string_view text) {
    Store store;
    // Index of the key the following value lines belong to; none after a damaged key line.
    constexpr size_t kNoKey = static_cast<size_t>(-1);
    size_t current = kNoKey;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Lines ending in CRLF read the same as LF lines.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line[0] == '#') continue;
        if (line.front() == '[') {
            // Cleared before parsing, so the value lines after a damaged key line are skipped
            // instead of joining the previous key.
            current = kNoKey;
            const auto path = ParseKeyLine(line);
            if (!path) continue;
            // Sections repeating a path, in any letter case, merge into the Key first created for
            // it.
            Key& key = store.FindOrAddKey(*path);
            // Kept as an index, because a later FindOrAddKey may reallocate `keys` and leave a
            // reference dangling.
            current = static_cast<size_t>(&key - store.keys.data());
            continue;
        }
        if (current == kNoKey) continue;
        // Damaged value lines are dropped without notice.
        if (auto value = ParseValueLine(line)) SetValue(store.keys[current], std::move(*value));
    }
    return store;
}

std::string Serialise(const Store& store) {
    // The heading is a '#' line, which Parse skips.
    std::string out = "# K3 registry store: [key] lines, then s name=text or i name=number\n";
    for (const Key& key : store.keys) {
        out += KeyLine(key.path);
        for (const Value& value : key.values) out += ValueLine(value);
    }
    return out;
}

// Every matching value line in every section of the key is replaced by the new line. When none
// matches, the line goes after the last non-empty line of the key's first section; when the key is
// absent, a new section is appended.
std::string SetValueInText(std::string_view text, std::string_view keyPath, const Value& value) {
    // Lines with their line ends, exactly as they stand.
    std::vector<std::string_view> lines;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        // Each piece keeps its '\n', so copying the pieces reproduces the text exactly; only the
        // last may lack one.
        end = end == std::string_view::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    const std::string newLine = ValueLine(value);
    std::string out;
    out.reserve(text.size() + newLine.size() + keyPath.size() + 8);
    bool inKey = false;
    bool replaced = false;
    bool sawKey = false;
    size_t insertAfter = 0;  // lines of `out` up to the end of the key's first section
    size_t insertAt = std::string::npos;
    for (std::string_view raw : lines) {
        std::string_view line = raw;
        if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty() && line.front() == '[') {
            const auto path = ParseKeyLine(line);
            inKey = path && EqualsIgnoringCase(*path, keyPath);
            if (inKey && !sawKey) {
                sawKey = true;
                // Starts right after the key line, so a section without values gets the new value
                // directly below its heading.
                insertAfter = out.size() + raw.size();
            }
        } else if (inKey && !line.empty() && line.front() != '#') {
            const auto parsed = ParseValueLine(line);
            if (parsed && EqualsIgnoringCase(parsed->name, value.name)) {
                out += newLine;
                replaced = true;
                continue;
            }
        }
        out += raw;
        // Advances past each non-empty line of the first section (comments and damaged lines too),
        // so blank lines at its end stay after the inserted value.
        if (inKey && insertAt == std::string::npos && sawKey && !line.empty())
            insertAfter = out.size();
        // Frozen at the first line of another section.
        if (!inKey && sawKey && insertAt == std::string::npos) insertAt = insertAfter;
    }
    if (replaced) return out;
    if (sawKey) {
        // The key's first section runs to the end of the text.
        if (insertAt == std::string::npos) insertAt = insertAfter;
        std::string line = newLine;
        // The only place not preceded by '\n' is the end of a text without a final line end; the
        // break keeps the new line from joining the last one.
        if (insertAt > 0 && out[insertAt - 1] != '\n') line.insert(line.begin(), '\n');
        out.insert(insertAt, line);
        return out;
    }
    // An empty or blank-free start gets the heading comment, which also ensures `out` is not empty
    // for the back() below.
    if (out.empty()) out = Serialise(Store{});
    if (out.back() != '\n') out += '\n';
    out += KeyLine(keyPath) + newLine;
    return out;
}

}  // namespace k3::records::registry_store
