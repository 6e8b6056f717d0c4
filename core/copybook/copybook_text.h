#pragma once

#include "embedded/embedded_data.h"

#include <QList>
#include <QString>
#include <QStringList>

// A text typed or pasted for the Chinese copybook, split into what can be
// practised and what cannot: teachers paste whole lesson sentences, with
// punctuation, spaces, Latin letters and digits between the characters.
struct CopybookText {
    QString practised;   // the supported characters in order, repeats kept: one block each
    QStringList skipped; // every other character once, in order of first appearance, but no
                         // space or line break: they separate words, nothing is left out
    // The runs of practised characters that nothing skipped separates, in
    // order: the words of a lesson written with spaces or punctuation between
    // them. Their lengths add up to the length of practised.
    QList<int> words;
};

// Splits text by the supported characters (those with stroke data). A
// character outside the Basic Multilingual Plane is skipped whole, never
// as two halves.
CopybookText SplitCopybookText(const QString &text, const CharacterTables &tables);

// The pinyin of each practised character of text, read in the whole text,
// so that punctuation ends a word and 银行 stays yín háng.
QStringList PractisedReadings(const QString &text, const CharacterTables &tables);

// The skipped characters as a reader can tell them apart: a visible
// character as itself, a space by its name ("空格" / "space"), any other
// invisible one by its code (U+0009).
QStringList SkippedCharacterNames(const QStringList &skipped);
