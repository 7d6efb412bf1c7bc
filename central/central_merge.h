// Merging a batch of accepted uploads into the central tables.
//
// Within the batch, each player name keeps only its best result per category (the
// higher score; on equal scores the earlier date). Each player's best results then go
// into the tables through the launcher's own merge of the player's results, so the
// central list ranks exactly as every launcher ranks its copy: one place per player and
// category, a better result replaces the player's worse one, a result already listed
// (same date and score) is not listed twice, and equal scores keep the earlier place.
// Players are merged in the order of their first upload in the batch.
#pragma once

#include <vector>

#include "records/central_list.h"
#include "records/upload_record.h"

namespace k3::central {

// Returns true when any table changed. A player's later uploads are folded into the
// first one inside `accepted` (move a large batch in: no record is copied).
bool MergeUploads(k3::records::TCentralList& list,
                  std::vector<k3::records::TUploadRecord> accepted, double now);

}  // namespace k3::central
