// Reading the central list the service keeps in pub/ ("master2.k3h"), and telling a
// damaged one from a sound one. The service never replaces a damaged list on its own:
// that would silently throw away the results it held.
//
// The header fields the service writes: offset 8, which the launcher does not read,
// counts the lists the service has produced (one more with every new list); offset 12
// is the newest software release, which makes launchers of an older release show the
// news, so it changes only when the operator sets it; offset 16 is the time the list
// was produced.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "records/central_list.h"

namespace k3::central {

// A central list with every place empty ("NOBODY", score 0, date `now`, level -1).
k3::records::TCentralList EmptyCentralList(double now);

// "" for a sound list, otherwise what is wrong with it in words: the size, the magic,
// a name longer than its room, a score below 0, or a table out of order.
std::string CentralListDamage(const uint8_t* data, size_t size);

}  // namespace k3::central
