#pragma once

#include <QWidget>

class QLabel;
class SoundPlayer;

// "拼音字母": three bands of buttons (initials, finals, whole-read syllables);
// each button plays the sound named by its caption. The bands are found by
// their object names: initialsPanel, initialsBlock, initialsCaption, and the
// same for finals and wholeRead.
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

private:
    // One band: the panel across the board, and in it the block of the
    // band's caption and buttons, which layOutBands centres.
    struct Band {
        QWidget *panel;
        QWidget *block;
    };
    enum BandIndex { Initials, Finals, WholeRead, BandCount };

    void buildBands();
    // Fills a band's block with its caption and buttons, in reading order.
    void buildBlock(BandIndex index, QSize size, int captionLeft, int firstButtonLeft);
    void playSound();

    SoundPlayer &m_player;
    Band m_bands[BandCount];
    // Shown from the first press that finds no sound output.
    QLabel *m_silentLine;
};
