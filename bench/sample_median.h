#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

// Times each iteration on its own and reports the median, in microseconds, as the counter "median_us":
// one slow iteration (a scheduler hiccup) must not move the figure the goals are judged by.
class SampleMedian {
public:
    void Start() { start_ = std::chrono::steady_clock::now(); }
    void Stop(benchmark::State& state) {
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start_;
        state.SetIterationTime(took.count());
        samples_.push_back(took.count() * 1e6);
    }
    void Report(benchmark::State& state) {
        if (samples_.empty()) return;
        auto middle = samples_.begin() + static_cast<std::ptrdiff_t>(samples_.size() / 2);
        std::nth_element(samples_.begin(), middle, samples_.end());
        state.counters["median_us"] = *middle;
    }

private:
    std::chrono::steady_clock::time_point start_;
    std::vector<double> samples_;
};
