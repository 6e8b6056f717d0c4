#pragma once

// The score of a practice (0 to 100) as the stars a child understands:
// three for a character written right throughout, none when nothing was.
inline constexpr int MaximumScoreStars = 3;
int ScoreStars(int score);
