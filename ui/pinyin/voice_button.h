#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;
class VoicePlayer;
struct VoicePlan;

// The ▶ beside the pinyin of the character shown, and the line that appears
// beside it when the machine has no sound output. A click (or Ctrl+R) says
// the character as it is read in the text typed (长 in 长大: zhǎng);
// with Shift it says the whole text, words read whole where the voice has
// them. A reading without a recording says so in the tooltip and plays nothing.
class VoiceButton : public QWidget {
    Q_OBJECT
public:
    // player: SharedVoicePlayer() in the windows, a stand-in in tests.
    explicit VoiceButton(VoicePlayer &player, QWidget *parent = nullptr);

    // The character at position (a UTF-16 index into text) is shown; an
    // empty text leaves the button with nothing to say.
    void setCharacter(const QString &text, int position);
    // The word is dictated (听写): a click says it whole where the voice has
    // it, else its syllables in order with their tones in the word.
    void setWord(const QString &word);

    // Clicks only, no key: for a second ▶ in a window whose first has the key.
    void dropKey();

    // What a click says: the character, or with wholeText the whole text
    // (a word set by setWord is always said whole).
    void say(bool wholeText);

private:
    // Enabled with tip when plan can be said; a reading without a recording
    // disables it and says so in the tooltip; no reading leaves it blank.
    void showPlan(const VoicePlan &plan, const QString &reading, const QString &tip);

    VoicePlayer &m_player;
    QToolButton *m_button;
    QLabel *m_silentLine;
    QString m_text;
    int m_position = -1;      // in characters, not UTF-16 units
    bool m_wholeWord = false; // set by setWord
    bool m_keyed = true;      // the key says it too
};

// The program's one voice player, made on first use.
VoicePlayer &SharedVoicePlayer();
