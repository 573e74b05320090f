#pragma once
// The games' random pick of an index among count items, from the program's one generator.
#include "platform/basic/Random.h"

namespace games {

// One draw of an index among count items from random's current number, without reseeding;
// 0 when count is below 1.
int DrawIndex(basic::RandomSource& random, int count);
// The games' pick: reseed from the clock and draw, three times in a row, keeping the last draw.
// Lies in 0 .. count - 1; 0 (which names no item) when count is below 1.
int RandomIndex(basic::RandomSource& random, int count);

} // namespace games
