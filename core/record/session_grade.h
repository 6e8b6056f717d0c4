#pragma once

#include "base/choices.h"
#include "record/fsrs.h"

#include <QString>
#include <optional>

// How a character is practised: with the model shown, traced over it (描红),
// from memory (默写), or in a 听写 from its pinyin. The words are also those
// of the record's export.
enum class PracticeMode { WithModel, Trace, FromMemory, Dictation };
inline constexpr Choice<PracticeMode> PracticeModes[] = {
    {PracticeMode::WithModel, QT_TRANSLATE_NOOP("Choices", "看范字"), "with-model"},
    {PracticeMode::Trace, QT_TRANSLATE_NOOP("Choices", "描红"), "trace"},
    {PracticeMode::FromMemory, QT_TRANSLATE_NOOP("Choices", "默写"), "memory"},
    {PracticeMode::Dictation, QT_TRANSLATE_NOOP("Choices", "听写"), "dictation"},
};

// What the checker found in one finished session.
struct SessionMistakes {
    int misses = 0; // strokes rejected, every try counted
    int hints = 0;
    int skips = 0;
};

// The grade a finished session gives the scheduler, with no button to press:
// no miss is good, one or two are hard, more, a hint or a skip again. Only a
// character written without its model counts; with the model shown (or
// traced) the session only introduces the character, and gives no grade.
std::optional<Fsrs::Grade> GradeSession(PracticeMode mode, const SessionMistakes &mistakes);

// "again", "hard", "good", "easy".
const char *GradeName(Fsrs::Grade grade);
