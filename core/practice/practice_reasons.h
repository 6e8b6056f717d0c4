#pragma once

#include "practice/practice_session.h"

#include <QString>

// What the practice says about an attempt, in words a child or a parent
// understands; the window and `qinghe-cli check` say the same.

// Why a stroke was not taken ("写反了", "这一笔要带钩" ...); empty when it was.
QString ReasonInWords(const PracticeSession::Attempt &attempt, const QStringList &names);

// The hint shown for a stroke (from 0): "第3笔这样写，照着写一遍".
QString HintInWords(int stroke);

// What a miss says: its reason, and the hint after it when one is due.
QString MissInWords(const PracticeSession::Attempt &attempt, const QStringList &names);
