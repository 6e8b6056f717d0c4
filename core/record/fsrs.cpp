#include "record/fsrs.h"

#include <algorithm>
#include <cmath>

namespace Fsrs {

namespace {

const std::array<double, 17> &w = DefaultWeights;

double clampDifficulty(double d)
{
    return std::clamp(d, 1.0, 10.0);
}

double initialDifficulty(Grade grade)
{
    return w[4] - (int(grade) - 3) * w[5];
}

} // namespace

double Retrievability(double elapsedDays, double stability)
{
    return std::pow(1 + Factor * elapsedDays / stability, Decay);
}

double IntervalDays(double stability, double retention)
{
    return stability / Factor * (std::pow(retention, 1 / Decay) - 1);
}

int ScheduledDays(double stability)
{
    return int(std::clamp(std::round(IntervalDays(stability)), 1.0, 36500.0));
}

MemoryState FirstState(Grade grade)
{
    return {w[int(grade) - 1], clampDifficulty(initialDifficulty(grade))};
}

MemoryState NextState(const MemoryState &state, double elapsedDays, Grade grade)
{
    const double s = state.stability;
    const double d = state.difficulty;
    const double r = Retrievability(elapsedDays, s);
    const int g = int(grade);

    // The difficulty moves by the grade, then back towards the first
    // difficulty of a "good" by the share w7.
    const double moved = d - w[6] * (g - 3);
    const double difficulty = clampDifficulty(w[7] * initialDifficulty(Grade::Good) + (1 - w[7]) * moved);

    double stability;
    if (grade == Grade::Again) {
        const double afterLapse =
            w[11] * std::pow(d, -w[12]) * (std::pow(s + 1, w[13]) - 1) * std::exp(w[14] * (1 - r));
        // A lapse never leaves a character better remembered than before.
        stability = std::min(afterLapse, s);
    } else {
        const double hardPenalty = grade == Grade::Hard ? w[15] : 1;
        const double easyBonus = grade == Grade::Easy ? w[16] : 1;
        stability = s
                    * (1
                       + std::exp(w[8]) * (11 - d) * std::pow(s, -w[9]) * (std::exp(w[10] * (1 - r)) - 1) * hardPenalty
                             * easyBonus);
    }
    return {stability, difficulty};
}

} // namespace Fsrs
