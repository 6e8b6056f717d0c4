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

    QWidget *pnl1;   // initials
    QWidget *pnl11;
    QLabel *lbl7;
    QWidget *pnl6;   // finals
    QWidget *pnl22;
    QLabel *lbl8;
    QWidget *pnl7;   // whole-read syllables
    QWidget *pnl23;
    QLabel *lbl9;
    QList<QPushButton *> buttons;  // in reading order, band by band

private:
    void btn5Click();

    SoundPlayer &m_player;
};
