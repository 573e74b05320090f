#include "games/RandomPick.h"

#include <algorithm>
#include <cmath>

namespace games {

int DrawIndex(basic::RandomSource& random, int count)
{
    if (count < 1)
        return 0;
    // The clamp keeps a generator that rounds up to 1.0 inside the list.
    const int n = int(std::floor(random.Rnd() * count));
    return std::clamp(n, 0, count - 1);
}

int RandomIndex(basic::RandomSource& random, int count)
{
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        random.Randomize();
        n = DrawIndex(random, count);
    }
    return n;
}

} // namespace games
