// The text format of the registry store file (internal to the record unit; use
// records/registry.h).
//
//   # comment
//   [HKEY_LOCAL_MACHINE\Software\DAVLO\Korvane 3]
//   s Release=23
//   i Count=5
//
// One "[key]" line per key, followed by its values: "s" for a string, "i" for a signed
// 32-bit integer. In key paths, names and values the bytes below 0x20, 0x7F and the
// characters % = [ ] are written as %XX. A line that does not follow this form is
// ignored when reading, and so are the values under a key line that does not; writing
// a value keeps such lines (SetValueInText).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace k3::records::registry_store {

struct Value {
    std::string name;
    bool isInteger = false;
    std::string text;    // when !isInteger
    int32_t number = 0;  // when isInteger
};

struct Key {
    std::string path;  // canonical: components joined by "\", no leading or trailing "\"
    std::vector<Value> values;
};

struct Store {
    std::vector<Key> keys;

    // The key whose path equals `path` (ASCII case-insensitive), or nullptr.
    const Key* FindKey(std::string_view path) const;
    Key& FindOrAddKey(std::string_view path);
    // True when `path` is a stored key or the parent of one.
    bool KeyExists(std::string_view path) const;
};

const Value* FindValue(const Key& key, std::string_view name);
void SetValue(Key& key, Value value);

// Canonical key path: root name, then the components of `path` without empty ones.
std::string CanonicalKeyPath(std::string_view rootName, std::string_view path);

Store Parse(std::string_view text);
std::string Serialise(const Store& store);

// The store text with `value` set under key `keyPath` (canonical, as FindKey takes it),
// changing nothing else: every other line, also one Parse does not keep (a comment, a
// damaged or foreign line, a value under a damaged key line), stays as it is. A value
// line of that name under the key is replaced; otherwise the line is added to the key's
// first section, or a new section is appended.
std::string SetValueInText(std::string_view text, std::string_view keyPath, const Value& value);

}  // namespace k3::records::registry_store
