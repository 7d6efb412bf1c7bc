// Paths for the files a test writes. The process id is part of each name, so the
// same tests run at once from several build folders never share a file.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace bonus::testing {

// TempDir()/<pid>_<name>.
inline std::string TempPath(const std::string& name) {
    return ::testing::TempDir() + std::to_string(::getpid()) + "_" + name;
}

}  // namespace bonus::testing
