// The status byte shared by the load and save operations of the record files.
#pragma once

#include <cstdint>

namespace k3::records {

enum class RecordStatus : uint8_t {
    Ok = 0,           // success
    ReadFailed = 1,   // a file could not be read or failed its checks; defaults are in place
    WriteFailed = 2,  // a file could not be written; the file on disk is unchanged
};

}  // namespace k3::records
