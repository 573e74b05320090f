/*
 * Keeps one process-wide RandomSource in a function-local slot, created on first use as a 64-bit
 * Mersenne Twister seeded from std::random_device. setRandom swaps in a replacement (a fresh
 * generator when given null) and returns the previous one.
 */
#include "platform/basic/Random.h"

#include <chrono>
#include <random>

namespace basic {

namespace {
    class ClockMixedRandom final : public RandomSource {
    public:
        double Rnd() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine); }
        void Randomize() override
        {
            const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
            // The seed mixes the engine's own next draw with both halves of the clock count. The
            // new seed therefore carries earlier state, so two reseeds at one clock reading still
            // differ.
            std::seed_seq seq { static_cast<unsigned>(engine()), static_cast<unsigned>(now),
                static_cast<unsigned>(now >> 32) };
            engine.seed(seq);
        }

    private:
        std::mt19937_64 engine { std::random_device {}() };
    };

    std::unique_ptr<RandomSource>& slot()
    {
        static std::unique_ptr<RandomSource> source = std::make_unique<ClockMixedRandom>();
        return source;
    }
}

RandomSource& random() { return *slot(); }

std::unique_ptr<RandomSource> setRandom(std::unique_ptr<RandomSource> source)
{
    if (!source)
        source = std::make_unique<ClockMixedRandom>();
    slot().swap(source);
    return source;
}

} // namespace basic
