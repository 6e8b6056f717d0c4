#include "windows/about_box.h"

#include "strokes/stroke_chart.h"
#include "widgets/control_building.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

const char *const Description = QT_TRANSLATE_NOOP(
    "AboutBox", "        "
                "本软件共收录了GB2312-"
                "1980国标字符集里的6763个汉字，以及《通用规范汉字表》里的另外210个汉字，适合学前儿童及上小学的小朋友学"
                "习汉字及拼音字母。\n"
                "        为适用更多的使用环境，针对软件进行优化设计，如：在家的小朋友在大人的陪同下直接打开软件学习，"
                "辅导老师可保存笔顺为图片使用Office软件进行整理使用，多媒体教室可以使用全屏模式让笔顺以满屏方式显示，"
                "出版社可保存笔顺为高分辨率（300dpi或600dpi）图片方便排版印刷等。");

// The picture under the caption: 永 written stroke by stroke over its tracing,
// drawn by the same cell loop as every chart of the program.
QPixmap yongChart(const StrokeFontSet &fonts)
{
    QImage picture(450, 271, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    StrokeChartSettings settings;
    settings.characterSize = 100;
    settings.cellsPerRow = 3;
    settings.horizontalGap = 4;
    settings.verticalGap = 4;
    settings.splitMode = SplitMode::Trace;
    settings.frameKind = FrameKind::RiceGrid;
    settings.mainColour = RgbColour(0xC02020); // a warm red
    const ChartMetrics metrics = ChartMetricsFor(settings, ScreenScale::fromPixelsPerInch(72));
    QPainter painter(&picture);
    DrawChartCells(painter, fonts, QStringLiteral("永"), metrics, 56, 20, settings);
    return QPixmap::fromImage(picture);
}

} // namespace

AboutBox::AboutBox(const StrokeFontSet &fonts, QWidget *parent) : QDialog(parent), m_fonts(fonts)
{
    setWindowTitle(tr("关于"));
    m_purposeLabel = new QLabel(tr(Description));
    m_purposeLabel->setWordWrap(true);
    m_purposeLabel->setFixedWidth(567);
    m_pictureCaption = new QLabel(tr("“永”字八法，汉字的基本笔法尽在其中："));
    m_picture = new QLabel;
    m_picture->setFixedSize(450, 271);
    m_voiceCredit =
        new QLabel(tr("读音录音：Chen Wang（音节）、Yue Tan（词语），来自 audio-cmn，依 CC BY-SA 许可使用。"));
    m_okButton = new QPushButton(tr("确定"));
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    NameObjects({{m_purposeLabel, "purposeLabel"},
                 {m_pictureCaption, "pictureCaption"},
                 {m_picture, "picture"},
                 {m_voiceCredit, "voiceCredit"},
                 {m_okButton, "okButton"}});

    auto *layout = new QVBoxLayout(this);
    // Tight margins: the description, the picture and the button just fit the fixed box.
    layout->setContentsMargins(33, 14, 33, 10);
    layout->setSpacing(6);
    layout->addWidget(m_purposeLabel);
    layout->addWidget(m_pictureCaption);
    layout->addWidget(m_picture, 0, Qt::AlignHCenter);
    layout->addWidget(m_voiceCredit, 0, Qt::AlignHCenter);
    layout->addWidget(m_okButton, 0, Qt::AlignHCenter);
    setFixedSize(634, 476);
}

void AboutBox::showEvent(QShowEvent *event)
{
    // Drawn when first shown: the box is made with the main window, and the
    // picture would add a few milliseconds to every start.
    if (m_picture->pixmap().isNull())
        m_picture->setPixmap(yongChart(m_fonts));
    QRect frame = frameGeometry();
    frame.moveCenter(screen()->availableGeometry().center());
    move(frame.topLeft());
    QDialog::showEvent(event);
}
