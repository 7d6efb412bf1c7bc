// What the fuzz targets share: a check that stops the run with a message (a failed
// round trip is a finding like a crash).
#pragma once

#include <cstdio>
#include <cstdlib>

#define K3_FUZZ_CHECK(condition)                                                  \
    do {                                                                          \
        if (!(condition)) {                                                       \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition,  \
                         __FILE__, __LINE__);                                     \
            std::abort();                                                         \
        }                                                                         \
    } while (0)
