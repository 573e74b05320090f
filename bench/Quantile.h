#pragma once
// The figures every benchmark prints: the median of its samples, or another quantile of them.
#include <algorithm>
#include <cstddef>
#include <utility>

namespace bench {

// The sample below which the given fraction of the samples lie (0.5 the median, 0.9 the 90th
// percentile); 0 when there are none.
template <class Samples> double quantile(Samples samples, double fraction)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const auto n = std::size_t(samples.size());
    return samples[std::min(n - 1, std::size_t(double(n) * fraction))];
}

template <class Samples> double median(Samples samples)
{
    return quantile(std::move(samples), 0.5);
}

} // namespace bench
