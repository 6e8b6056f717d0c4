#pragma once

#include <array>

// The spaced-review model FSRS-4.5 (Free Spaced Repetition Scheduler) with its
// published default parameters: how well a character is remembered
// (stability S in days, difficulty D from 1 to 10), how likely it is recalled
// after t days, and the state after the next grade. The formulas are written
// out in docs/learning.md.
namespace Fsrs {

// 1 again, 2 hard, 3 good, 4 easy: the grades of the model.
enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

struct MemoryState {
    double stability = 0;  // days until the chance of recall falls to 90 %
    double difficulty = 0; // 1 (easy) to 10 (hard)
};

// FSRS-4.5's default weights w0 … w16.
inline constexpr std::array<double, 17> DefaultWeights = {0.4872, 1.4003, 3.7145, 13.8206, 5.1618, 1.2298,
                                                          0.8975, 0.031,  1.6474, 0.1367,  1.0461, 2.1072,
                                                          0.0793, 0.3246, 1.587,  0.2272,  2.8755};

inline constexpr double Decay = -0.5;
inline constexpr double Factor = 19.0 / 81.0; // makes R(S, S) = 0.9
inline constexpr double DesiredRetention = 0.9;

// R(t, S) = (1 + Factor · t / S)^Decay
double Retrievability(double elapsedDays, double stability);
// The days after which R falls to the retention asked for: S / Factor · (r^(1/Decay) − 1).
double IntervalDays(double stability, double retention = DesiredRetention);
// The whole days the scheduler waits: the interval rounded, at least 1, at most 36500.
int ScheduledDays(double stability);

// The state after the first grade of a character.
MemoryState FirstState(Grade grade);
// The state after a grade given elapsedDays after the last one.
MemoryState NextState(const MemoryState &state, double elapsedDays, Grade grade);

} // namespace Fsrs
