#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QPushButton;
class SoundPlayer;

// "拼音字母": three bands of buttons (initials, finals, whole-read syllables);
// each button plays the sound named by its caption.
class PinyinBoard : public QWidget {
    Q_OBJECT
public:
    explicit PinyinBoard(SoundPlayer &player, QWidget *parent = nullptr);

    // Centres the button blocks in their bands for the tab's present size.
    // Done each time the tab is brought up, not on every resize.
    void layOutBands();

    QWidget *initialsPanel;   // initials
    QWidget *initialsBlock;
    QLabel *initialsCaption;
    QWidget *finalsPanel;   // finals
    QWidget *finalsBlock;
    QLabel *finalsCaption;
    QWidget *wholeReadPanel;   // whole-read syllables
    QWidget *wholeReadBlock;
    QLabel *wholeReadCaption;
    QList<QPushButton *> buttons;  // in reading order, band by band

private:
    void playSound();

    SoundPlayer &m_player;
};
