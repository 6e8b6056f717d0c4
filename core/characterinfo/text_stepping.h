#pragma once

#include <QString>
#include <optional>

// Stepping through a lesson text one character to learn at a time: Han
// characters only, so that punctuation, spaces, digits and Latin letters
// are stepped over (the program has nothing to teach about them). A Han
// character the program lacks is still a stop: the user is told so there.

// Whether the character (one code point, a surrogate pair taken whole) at
// position is a Han character.
bool IsCharacterToLearn(const QString &text, int position);

// The position of the first character to learn at or after position.
std::optional<int> FirstCharacterToLearn(const QString &text, int position = 0);

// The position of the character to learn before (direction -1) or after
// (+1) the character at position; none at either end.
std::optional<int> StepToCharacterToLearn(const QString &text, int position, int direction);

// The length in UTF-16 units of the character at position (2 for a pair).
int CharacterLengthAt(const QString &text, int position);
