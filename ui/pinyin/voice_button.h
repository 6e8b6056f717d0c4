#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QToolButton;
class VoicePlayer;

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

    // What a click says: the character, or with wholeText the whole text.
    void say(bool wholeText);

private:
    VoicePlayer &m_player;
    QToolButton *m_button;
    QLabel *m_silentLine;
    QString m_text;
    int m_position = -1;  // in characters, not UTF-16 units
};

// The program's one voice player, made on first use.
VoicePlayer &SharedVoicePlayer();
