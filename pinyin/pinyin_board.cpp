#include "pinyin/pinyin_board.h"

#include "app/embedded_data.h"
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
    pnl1 = outerPanel(false);
    pnl6 = outerPanel(true);
    pnl7 = outerPanel(false);
    pnl1->setFixedHeight(BandHeight);
    pnl6->setFixedHeight(BandHeight);
    auto *bands = new QVBoxLayout(this);
    bands->setContentsMargins(0, 0, 0, 0);
    bands->setSpacing(0);
    bands->addWidget(pnl1);
    bands->addWidget(pnl6);
    bands->addWidget(pnl7, 1);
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
        {pnl1, &pnl11, &lbl7, {769, 186}, 20, 113},
        {pnl6, &pnl22, &lbl8, {769, 186}, 20, 113},
        {pnl7, &pnl23, &lbl9, {785, 131}, 2, 136},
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
            connect(button, &QPushButton::clicked, this, &PinyinBoard::btn5Click);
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
    pnl1->setFixedHeight(int(height() * 0.367));
    pnl6->setFixedHeight(pnl1->height());
    // The fixed heights take effect at once, so the filling band's share is known.
    layout()->activate();
    pnl11->move(pnl11->x(), (pnl1->height() - pnl11->height()) / 2);
    pnl22->move(pnl22->x(), (pnl6->height() - pnl22->height()) / 2);
    pnl23->move(pnl23->x(), (pnl7->height() - pnl23->height()) / 2);
    const int x = (pnl1->width() - pnl11->width()) / 2;
    pnl11->move(x, pnl11->y());
    pnl22->move(x, pnl22->y());
    pnl23->move(x - 23, pnl23->y());
}

void PinyinBoard::btn5Click()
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
