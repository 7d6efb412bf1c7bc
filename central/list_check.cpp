/*
 * Builds an empty central list, and names the first damage found in a stored one: size, magic, an
 * undecodable body, then per table and rank an over-long name, a negative score or a score above
 * the rank before it.
 */
#include "central/list_check.h"

#include <string>

namespace k3::central {

using namespace k3::records;

TCentralList EmptyCentralList(double now) {
    TCentralList list;
    for (TCentralTable& table : list.Tables)
        for (TCentralEntry& place : table) place.Entry = EmptyHighscoreEntry(now);
    list.ListStamp = now;
    return list;
}

std::string CentralListDamage(const uint8_t* data, size_t size) {
    if (size != kCentralListSize)
        return "size " + std::to_string(size) + " bytes, not " + std::to_string(kCentralListSize);
    if (!HasMagic(data, kHighscoreMagic)) return "wrong magic";
    const auto list = DecodeCentralList(data, size);
    if (!list) return "cannot be decoded";
    for (int c = 0; c < kCategories; ++c) {
        const TCentralTable& table = list->Tables[c];
        for (int r = 0; r < kRanks; ++r) {
            const THighscoreEntry& e = table[r].Entry;
            const std::string where = CategoryName(c) + " rank " + std::to_string(r + 1);
            // A first raw name byte above 25 is reported as a name longer than 25 characters.
            if (e.Name.raw[0] > 25) return "name longer than 25 characters in " + where;
            if (e.Score < 0) return "negative score in " + where;
            if (r > 0 && table[r - 1].Entry.Score < e.Score) return "table out of order at " + where;
        }
    }
    return "";
}

}  // namespace k3::central
