/*
 * Tests RunJobs, which calls a job function once per index together with the index of the worker
 * that ran it. Also tests GeneratorWorkerCount, which reads K3_GENERATOR_THREADS and falls back to
 * the hardware's count.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "assets/common/parallel_jobs.h"

namespace k3::assets {
namespace {

TEST(ParallelJobs, EveryJobRunsOnceOnAValidWorker) {
    // 40 workers for 25 jobs checks that surplus workers run nothing twice and that worker indices
    // stay below the requested count.
    for (int workers : {1, 2, 3, 8, 40}) {
        std::vector<int> runs(25, 0), worker(25, -1);
        RunJobs(25, workers, [&](int i, int w) {
            ++runs[static_cast<std::size_t>(i)];
            worker[static_cast<std::size_t>(i)] = w;
        });
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i], 1) << workers << " workers, job " << i;
            EXPECT_GE(worker[i], 0);
            EXPECT_LT(worker[i], workers);
        }
    }
    int calls = 0;
    // Zero jobs must not call the function at all.
    RunJobs(0, 4, [&](int, int) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST(ParallelJobs, OneWorkerRunsInIndexOrderOnTheCallingThread) {
    std::vector<int> order;
    RunJobs(5, 1, [&](int i, int w) {
        EXPECT_EQ(w, 0);
        order.push_back(i);
    });
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(ParallelJobs, WorkerCountComesFromTheEnvironmentOrTheHardware) {
    struct Case {
        const char* value;
        int expected;  // 0: the hardware's count
    };
    // The variable is saved and restored around the test, so later tests see the caller's
    // environment.
    const char* saved = std::getenv("K3_GENERATOR_THREADS");
    const std::string keep = saved ? saved : "";
    unsetenv("K3_GENERATOR_THREADS");
    const int hardware = GeneratorWorkerCount();
    EXPECT_GE(hardware, 1);
    // Only a whole positive number is taken; zero, negatives, words, trailing characters and the
    // empty string all fall back to the hardware's count.
    for (const Case& c : {Case{"3", 3}, Case{"1", 1}, Case{"0", 0}, Case{"-2", 0},
                          Case{"many", 0}, Case{"4x", 0}, Case{"", 0}}) {
        setenv("K3_GENERATOR_THREADS", c.value, 1);
        EXPECT_EQ(GeneratorWorkerCount(), c.expected ? c.expected : hardware) << c.value;
    }
    if (saved)
        setenv("K3_GENERATOR_THREADS", keep.c_str(), 1);
    else
        unsetenv("K3_GENERATOR_THREADS");
}

}  // namespace
}  // namespace k3::assets
