#include "pinyin/pinyin_board.h"

#include "embedded/embedded_data.h"
#include "pinyin/pinyin_table.h"
#include "pinyin/sound_player.h"

#include <QLabel>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int ButtonHeight = 40;
constexpr int ButtonPitch = 82;  // from one button's left edge to the next
constexpr int RowPitch = 60;
constexpr int BandHeight = 200;
constexpr int LetterPixels = 32;

QFont groupLabelFont()
{
    QFont font;
    // A heavy sans serif like 黑体; Debian's Noto CJK stands in where SimHei is missing.
    font.setFamilies({QStringLiteral("SimHei"), QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei")});
    font.setBold(true);
    font.setPixelSize(LetterPixels);
    return font;
}

QWidget *outerPanel(bool white)
{
    auto *panel = new QWidget;
    if (white) {
        panel->setAutoFillBackground(true);
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Window, Qt::white);
        panel->setPalette(palette);
    }
    return panel;
}

} // namespace

PinyinBoard::PinyinBoard(SoundPlayer &player, QWidget *parent)
    : QWidget(parent)
    , m_player(player)
{
    initialsPanel = outerPanel(false);
    finalsPanel = outerPanel(true);
    wholeReadPanel = outerPanel(false);
    initialsPanel->setFixedHeight(BandHeight);
    finalsPanel->setFixedHeight(BandHeight);
    auto *bands = new QVBoxLayout(this);
    bands->setContentsMargins(0, 0, 0, 0);
    bands->setSpacing(0);
    bands->addWidget(initialsPanel);
    bands->addWidget(finalsPanel);
    bands->addWidget(wholeReadPanel, 1);
    silentLine = new QLabel(QStringLiteral("这台电脑没有可用的声音输出设备，按下按钮听不到读音。"));
    silentLine->setAlignment(Qt::AlignCenter);
    silentLine->setVisible(false);
    bands->addWidget(silentLine);

    // The whole-read band is wider so that its four-character label fits;
    // its buttons start further in and line up with those above.
    struct Band {
        QWidget *outer;
        QWidget **inner;
        QLabel **label;
        QSize size;
        int labelLeft;
        int firstButtonLeft;
    };
    const Band layout[] = {
        {initialsPanel, &initialsBlock, &initialsCaption, {769, 186}, 20, 113},
        {finalsPanel, &finalsBlock, &finalsCaption, {769, 186}, 20, 113},
        {wholeReadPanel, &wholeReadBlock, &wholeReadCaption, {785, 131}, 2, 136},
    };
    const QList<PinyinGroup> &groups = PinyinGroups();
    for (int b = 0; b < 3; ++b) {
        const Band &band = layout[b];
        const PinyinGroup &group = groups[b];
        auto *inner = new QWidget(band.outer);
        inner->setFixedSize(band.size);
        *band.inner = inner;

        const int rows = (group.captions.size() + PinyinRowLength - 1) / PinyinRowLength;
        const int blockHeight = (rows - 1) * RowPitch + ButtonHeight;
        const int firstRowTop = (band.size.height() - blockHeight) / 2;

        auto *label = new QLabel(group.label, inner);
        label->setFont(groupLabelFont());
        label->adjustSize();
        label->move(band.labelLeft, (band.size.height() - label->height()) / 2);
        *band.label = label;

        for (int i = 0; i < group.captions.size(); ++i) {
            auto *button = new QPushButton(group.captions[i], inner);
            button->setFont(CaptionFont(group.captions[i]));
            button->setGeometry(band.firstButtonLeft + (i % PinyinRowLength) * ButtonPitch,
                                firstRowTop + (i / PinyinRowLength) * RowPitch, ButtonWidth, ButtonHeight);
            connect(button, &QPushButton::clicked, this, &PinyinBoard::playSound);
            buttons << button;
        }
    }
}

QFont PinyinBoard::CaptionFont(const QString &caption)
{
    // The pinyin font draws v as ü, so "v", "ve" and "vn" show ü, üe and ün.
    QFont font(QStringLiteral("PinYinok"));
    for (int pixels = LetterPixels; pixels > 8; --pixels) {
        font.setPixelSize(pixels);
        // The ink, not the advance: the letters' own side bearings count as clear space.
        QPainterPath ink;
        ink.addText(QPointF(), font, caption);
        if (ink.boundingRect().width() <= ButtonWidth - 2 * CaptionMargin)
            break;
    }
    return font;
}

void PinyinBoard::layOutBands()
{
    initialsPanel->setFixedHeight(int(height() * 0.367));
    finalsPanel->setFixedHeight(initialsPanel->height());
    // The fixed heights take effect at once, so the filling band's share is known.
    layout()->activate();
    initialsBlock->move(initialsBlock->x(), (initialsPanel->height() - initialsBlock->height()) / 2);
    finalsBlock->move(finalsBlock->x(), (finalsPanel->height() - finalsBlock->height()) / 2);
    wholeReadBlock->move(wholeReadBlock->x(), (wholeReadPanel->height() - wholeReadBlock->height()) / 2);
    const int x = (initialsPanel->width() - initialsBlock->width()) / 2;
    initialsBlock->move(x, initialsBlock->y());
    finalsBlock->move(x, finalsBlock->y());
    wholeReadBlock->move(x - 23, wholeReadBlock->y());
}

void PinyinBoard::playSound()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    const QString sound = EmbeddedResourcePath(button->text());
    // A machine without sound output says so on the board, not in a box
    // that every press would bring up again.
    if (!sound.isEmpty() && !m_player.play(sound))
        silentLine->setVisible(true);
}
