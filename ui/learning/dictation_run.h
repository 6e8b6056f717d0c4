#pragma once

#include <QStringList>

// Where a 听写 is: the words one after another, each character of a word
// written in turn, and the words in which any character went wrong.
struct DictationRun {
    QStringList words;
    int word = 0;
    int character = 0;
    QStringList mistaken;

    bool finished() const { return word >= words.size(); }
    QString currentCharacter() const { return words.at(word).at(character); }
    // The character was written; wrong when it took a miss, a hint or a skip.
    void written(bool wrong)
    {
        if (wrong && !mistaken.contains(words.at(word)))
            mistaken.append(words.at(word));
        if (++character >= words.at(word).size()) {
            character = 0;
            ++word;
        }
    }
};
