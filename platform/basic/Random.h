#pragma once
// The one random-number generator of the program, behind an interface so tests can script it.
#include <memory>

namespace basic {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A number in [0, 1).
    virtual double Rnd() = 0;
    // Mixes the clock into the state. It never restarts the sequence, so several reseeds within
    // one clock reading still give independent draws.
    virtual void Randomize() = 0;
};

RandomSource& random();
// Replaces the generator (tests); returns the previous one.
std::unique_ptr<RandomSource> setRandom(std::unique_ptr<RandomSource> source);

inline double Rnd() { return random().Rnd(); }
inline void Randomize() { random().Randomize(); }

} // namespace basic
