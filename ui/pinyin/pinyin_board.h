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

    // The caption font of a button: a caption too wide for the button at the
    // board's size is written smaller, so that it keeps clear of the edges.
    static QFont CaptionFont(const QString &caption);
    static constexpr int ButtonWidth = 65;
    static constexpr int CaptionMargin = 6; // clear space on each side of a caption's ink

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
    // Shown from the first press that finds no sound output.
    QLabel *silentLine;

private:
    void playSound();

    SoundPlayer &m_player;
};
