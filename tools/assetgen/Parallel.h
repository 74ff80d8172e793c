#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace assetgen {

// Runs task(0 .. count-1) on every core, handing out indices in order; the
// tasks must be independent. Results never depend on the number of cores.
template <class Task> void ParallelFor(size_t count, Task&& task)
{
    std::atomic<size_t> next{0};
    const unsigned workers = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back([&] {
            for (size_t i = next++; i < count; i = next++)
                task(i);
        });
    for (std::thread& t : pool)
        t.join();
}

} // namespace assetgen
