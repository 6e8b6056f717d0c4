#pragma once

#include "practice/stroke_matcher.h"
#include "record/session_grade.h"

#include <QString>

class PracticePanel;

// Told of every step of a practice session as it happens, so that a
// learner's sessions can be recorded; the panel itself keeps nothing. A
// session is the strokes of one character from its first stroke to its last;
// one broken off (another character, "再写一次") is abandoned.
class PracticeLog {
public:
    virtual ~PracticeLog() = default;
    virtual void strokeTried(const PracticePanel &panel, int stroke, const StrokeMatch &match,
                             const StrokeLine &ink) = 0;
    virtual void strokeHinted(const PracticePanel &panel, int stroke) = 0;
    virtual void strokeSkipped(const PracticePanel &panel, int stroke) = 0;
    virtual void sessionFinished(const PracticePanel &panel) = 0;
    virtual void sessionAbandoned(const PracticePanel &panel) = 0;
};
