#pragma once

#include <QString>
#include <QStringList>
#include <QList>

// One band of the pinyin board: its label and its captions in reading order.
struct PinyinGroup {
    const char *label; // Chinese, marked for the window's translation in context "Core"
    QStringList captions;
};

// The initials, the finals and the whole-read syllables, top to bottom, as
// primary-school textbooks order them. v stands for ü. Each caption names its
// sound resource (stored in upper case, looked up without regard to case).
const QList<PinyinGroup> &PinyinGroups();

// Buttons per row of a band.
constexpr int PinyinRowLength = 8;
