#include "record/session_grade.h"

#include <array>

std::optional<Fsrs::Grade> GradeSession(PracticeMode mode, const SessionMistakes &mistakes)
{
    if (mode == PracticeMode::WithModel || mode == PracticeMode::Trace)
        return std::nullopt;
    if (mistakes.hints > 0 || mistakes.skips > 0 || mistakes.misses > 2)
        return Fsrs::Grade::Again;
    return mistakes.misses > 0 ? Fsrs::Grade::Hard : Fsrs::Grade::Good;
}

const char *GradeName(Fsrs::Grade grade)
{
    static const std::array<const char *, 4> names = {"again", "hard", "good", "easy"};
    return names.at(int(grade) - 1);
}
