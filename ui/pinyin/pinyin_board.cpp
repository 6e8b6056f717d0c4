#include "pinyin/pinyin_board.h"

#include "embedded/embedded_data.h"
#include "pinyin/pinyin_table.h"
#include "pinyin/sound_player.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int ButtonHeight = 40;
constexpr int ButtonPitch = 82; // from one button's left edge to the next
constexpr int RowPitch = 60;
constexpr int BandHeight = 200;
constexpr int LetterPixels = 32;

QFont groupLabelFont()
{
    QFont font;
    // A heavy sans serif like 黑体; Debian's Noto CJK stands in where SimHei is missing.
    font.setFamilies(
        {QStringLiteral("SimHei"), QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei")});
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

PinyinBoard::PinyinBoard(SoundPlayer &player, QWidget *parent) : QWidget(parent), m_player(player)
{
    buildBands();
    // The whole-read band is wider so that its four-character caption fits;
    // its buttons start further in and line up with those above.
    buildBlock(Initials, {769, 186}, 20, 113);
    buildBlock(Finals, {769, 186}, 20, 113);
    buildBlock(WholeRead, {785, 131}, 2, 136);
}

void PinyinBoard::buildBands()
{
    m_bands[Initials].panel = outerPanel(false);
    m_bands[Finals].panel = outerPanel(true);
    m_bands[WholeRead].panel = outerPanel(false);
    m_bands[Initials].panel->setFixedHeight(BandHeight);
    m_bands[Finals].panel->setFixedHeight(BandHeight);
    auto *bands = new QVBoxLayout(this);
    bands->setContentsMargins(0, 0, 0, 0);
    bands->setSpacing(0);
    bands->addWidget(m_bands[Initials].panel);
    bands->addWidget(m_bands[Finals].panel);
    bands->addWidget(m_bands[WholeRead].panel, 1);
    m_silentLine = new QLabel(tr("这台电脑没有可用的声音输出设备，按下按钮听不到读音。"));
    m_silentLine->setObjectName(QStringLiteral("silentLine"));
    m_silentLine->setAlignment(Qt::AlignCenter);
    m_silentLine->setVisible(false);
    bands->addWidget(m_silentLine);
}

void PinyinBoard::buildBlock(BandIndex index, QSize size, int captionLeft, int firstButtonLeft)
{
    static const char *const Names[BandCount] = {"initials", "finals", "wholeRead"};
    const QString name = QLatin1String(Names[index]);
    const PinyinGroup &group = PinyinGroups()[index];
    Band &band = m_bands[index];
    band.panel->setObjectName(name + QStringLiteral("Panel"));
    band.block = new QWidget(band.panel);
    band.block->setObjectName(name + QStringLiteral("Block"));
    band.block->setFixedSize(size);

    const int rows = (group.captions.size() + PinyinRowLength - 1) / PinyinRowLength;
    const int blockHeight = (rows - 1) * RowPitch + ButtonHeight;
    const int firstRowTop = (size.height() - blockHeight) / 2;

    auto *caption = new QLabel(QCoreApplication::translate("Core", group.label), band.block);
    caption->setObjectName(name + QStringLiteral("Caption"));
    caption->setFont(groupLabelFont());
    caption->adjustSize();
    caption->move(captionLeft, (size.height() - caption->height()) / 2);

    for (int i = 0; i < group.captions.size(); ++i) {
        auto *button = new QPushButton(group.captions[i], band.block);
        button->setFont(CaptionFont(group.captions[i]));
        button->setGeometry(firstButtonLeft + (i % PinyinRowLength) * ButtonPitch,
                            firstRowTop + (i / PinyinRowLength) * RowPitch, ButtonWidth, ButtonHeight);
        connect(button, &QPushButton::clicked, this, &PinyinBoard::playSound);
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
    m_bands[Initials].panel->setFixedHeight(int(height() * 0.367));
    m_bands[Finals].panel->setFixedHeight(m_bands[Initials].panel->height());
    // The fixed heights take effect at once, so the filling band's share is known.
    layout()->activate();
    for (const Band &band : m_bands)
        band.block->move(band.block->x(), (band.panel->height() - band.block->height()) / 2);
    const int x = (m_bands[Initials].panel->width() - m_bands[Initials].block->width()) / 2;
    m_bands[Initials].block->move(x, m_bands[Initials].block->y());
    m_bands[Finals].block->move(x, m_bands[Finals].block->y());
    m_bands[WholeRead].block->move(x - 23, m_bands[WholeRead].block->y());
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
        m_silentLine->setVisible(true);
}
