/*
 * Picks a worker count from the environment or the hardware, and runs indexed jobs either inline
 * or on threads that draw indexes from one shared atomic counter.
 */
#include "assets/common/parallel_jobs.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace k3::assets {

int GeneratorWorkerCount() {
    if (const char* text = std::getenv("K3_GENERATOR_THREADS")) {
        char* end = nullptr;
        const long n = std::strtol(text, &end, 10);
        // The whole value must be a decimal number of at least 1: "8x", "0" or "-2" fall back to
        // the hardware count, and anything above 256 is cut to 256.
        if (end != text && *end == '\0' && n >= 1) return static_cast<int>(std::min(n, 256L));
    }
    // hardware_concurrency may return 0, which becomes 1.
    return std::max(1u, std::thread::hardware_concurrency());
}

void RunJobs(int count, int workers, const std::function<void(int index, int worker)>& job) {
    // There are never more workers than jobs. A count of 0 or below gives one worker and runs no
    // job.
    workers = std::clamp(workers, 1, std::max(1, count));
    if (workers == 1) {
        for (int i = 0; i < count; ++i) job(i, 0);
        return;
    }
    // Jobs are taken in index order from a shared counter, so long jobs listed first
    // start first.
    std::atomic<int> next{0};
    auto work = [&](int worker) {
        // Each post-increment hands out one index to one thread, and a thread stops once the
        // counter passes count.
        for (int i = next++; i < count; i = next++) job(i, worker);
    };
    std::vector<std::thread> threads;
    for (int w = 1; w < workers; ++w) threads.emplace_back(work, w);
    // The calling thread works as worker 0, so only workers - 1 threads are started.
    work(0);
    // Joining before returning keeps next and job alive while any thread still uses them.
    for (std::thread& t : threads) t.join();
}

}  // namespace k3::assets
