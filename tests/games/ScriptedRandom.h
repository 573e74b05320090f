#pragma once
// A random generator whose numbers a test writes in advance; once they run out it gives 0.
#include "platform/basic/Random.h"

#include <QList>
#include <memory>

class ScriptedRandom : public basic::RandomSource {
public:
    double Rnd() override
    {
        ++draws;
        return numbers.isEmpty() ? 0.0 : numbers.takeFirst();
    }
    void Randomize() override { ++reseeds; }

    QList<double> numbers;
    int draws = 0;
    int reseeds = 0;
};

// Installs a ScriptedRandom for the life of the guard and puts the previous generator back.
class ScriptedRandomGuard {
public:
    ScriptedRandomGuard()
    {
        auto s = std::make_unique<ScriptedRandom>();
        source = s.get();
        previous = basic::setRandom(std::move(s));
    }
    ~ScriptedRandomGuard() { basic::setRandom(std::move(previous)); }
    ScriptedRandom* operator->() { return source; }

    // The number that makes a draw among count items give index.
    static double pick(int index, int count) { return (index + 0.5) / count; }

private:
    ScriptedRandom* source;
    std::unique_ptr<basic::RandomSource> previous;
};
