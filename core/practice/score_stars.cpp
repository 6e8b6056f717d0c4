#include "practice/score_stars.h"

int ScoreStars(int score)
{
    if (score >= 90)
        return 3;
    if (score >= 60)
        return 2;
    return score > 0 ? 1 : 0;
}
