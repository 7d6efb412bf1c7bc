// Independent jobs of a data generator spread over worker threads. Each job writes only
// its own results, so the output does not depend on how many workers there are or in
// which order they finish.
#pragma once

#include <functional>

namespace k3::assets {

// The number of workers: K3_GENERATOR_THREADS when it is set to a number from 1 up,
// otherwise the number of hardware threads (at least 1).
int GeneratorWorkerCount();

// Runs job(index, worker) for every index in 0..count-1 on up to `workers` threads
// (worker in 0..workers-1 names the thread, for per-thread resources such as fonts) and
// returns when all are done. With one worker everything runs on the calling thread, in
// index order. A job must not throw.
void RunJobs(int count, int workers, const std::function<void(int index, int worker)>& job);

}  // namespace k3::assets
