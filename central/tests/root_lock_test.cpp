#include "central/root_lock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "central/tests/central_fixture.h"

namespace k3::central {
namespace {

using testing::TempRoot;
using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

TEST(RootLock, ASecondHolderWaitsItsTimeAndThenGivesUp) {
    TempRoot a;
    TempRoot b;
    RootLock first;
    std::string message;
    ASSERT_EQ(first.Acquire({a.path(), b.path()}, 0, message), RootLock::Outcome::Locked) << message;

    // A second lock on one of the roots (given in another order) waits, then is busy
    // and keeps nothing locked.
    RootLock second;
    const auto start = Clock::now();
    EXPECT_EQ(second.Acquire({b.path(), a.path()}, 0.3, message), RootLock::Outcome::Busy);
    EXPECT_GE(SecondsSince(start), 0.3);
    EXPECT_FALSE(second.Held());
    EXPECT_NE(message.find("another k3central"), std::string::npos) << message;

    // A root the first does not hold is free.
    TempRoot c;
    RootLock third;
    EXPECT_EQ(third.Acquire({c.path()}, 0, message), RootLock::Outcome::Locked);

    // Released while the second waits: the second goes on.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        first.Release();
    });
    EXPECT_EQ(second.Acquire({a.path(), b.path()}, 10, message), RootLock::Outcome::Locked) << message;
    release.join();
    EXPECT_TRUE(second.Held());
}

TEST(RootLock, AMissingRootFails) {
    TempRoot a;
    RootLock lock;
    std::string message;
    EXPECT_EQ(lock.Acquire({a / "missing"}, 0, message), RootLock::Outcome::Failed);
    EXPECT_NE(message.find("missing"), std::string::npos);
}

}  // namespace
}  // namespace k3::central
