#include "lettercopybook/letter_tab.h"

#include "app/colour_panel.h"
#include "app/control_building.h"
#include "app/display_image.h"
#include "app/message_box.h"
#include "app/radio_group.h"
#include "app/text_length_limit.h"
#include "app/up_down.h"
#include "copybook/page_commands.h"
#include "copybook/page_preview_area.h"
#include "lettercopybook/letter_page_files.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <climits>

namespace {

const QString DefaultDigitText = QStringLiteral("0123456789");
constexpr QSize PageImageSize(794, 1123); // A4 at 96 pixels per inch

// The clipboard and undo shortcuts arrive as control characters; like every
// other character that is not wanted they never reach the text.
bool refusedKey(const QKeyEvent &key, LetterKind kind)
{
    for (QKeySequence::StandardKey shortcut :
         {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::SelectAll})
        if (key.matches(shortcut))
            return true;
    const QString text = key.text();
    if (text.isEmpty())
        return false; // arrows, Home, End: no character
    const QChar ch = text.front();
    if (ch == u'\b' || ch == u'\t' || ch == u'\r' || ch == u'\n' || ch.unicode() == 0x7F || ch.unicode() == 0x1B)
        return false;
    return !IsLetterCopybookCharacter(ch, kind);
}

} // namespace

LetterCopybookTab::LetterCopybookTab(AppContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
{
    buildControls();
    connectControls();
}

void LetterCopybookTab::buildControls()
{
    rg8 = new RadioGroup(QStringLiteral("字帖类型"), {QStringLiteral("英文字母"), QStringLiteral("数字")}, 0);
    rg12 = new RadioGroup(QStringLiteral("位数"), {QStringLiteral("1位数"), QStringLiteral("2位数")}, 0);
    rg12->setVisible(false);
    edt3 = new QLineEdit(LetterCopybookSettings{}.text);
    LimitTextLength(edt3);
    edt3->setMinimumWidth(300);
    cbb11 = FixedList(NumberItems(1, MaxRowsPerLetter, QStringLiteral("%1行")), 2);
    cbb12 = FixedList(NumberItems(0, MaxLetterTracingRows, QStringLiteral("%1行")), 1);
    chk6 = new QCheckBox(QStringLiteral("首字范"));
    chk6->setChecked(true);
    chk7 = new QCheckBox(QStringLiteral("显示页码"));
    chk7->setChecked(true);
    pnl18 = new ColourPanel(0x000000, QStringLiteral("首字字范的颜色"));
    pnl19 = new ColourPanel(0xC0C0C0, QStringLiteral("描红文字的颜色"));
    pnl20 = new ColourPanel(0x008080, QString());
    edt5 = new QLineEdit(QStringLiteral("1"));
    edt5->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edt5));
    edt5->setMaximumWidth(60);
    ud2 = new UpDown;
    lbl27 = new QLabel;
    rg9 = new RadioGroup(QStringLiteral("图片类型"), {QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("png")}, 1);
    rg10 = new RadioGroup(QStringLiteral("分辨率dpi"), {QStringLiteral("96"), QStringLiteral("300"), QStringLiteral("600")}, 1);
    btn74 = new QPushButton(QStringLiteral("保存"));
    btn74->setToolTip(QStringLiteral("把笔顺保存为图片"));
    btn75 = new QPushButton(QStringLiteral("打印"));
    btnPdf = new QPushButton(QStringLiteral("导出PDF"));
    btnPdf->setToolTip(QStringLiteral("把整本字帖保存为一个PDF文件，放大打印也清晰"));
    btn3 = new QPushButton(QStringLiteral("英文字母书写顺序图"));
    btn73 = new QPushButton(QStringLiteral("预览"));
    btn73->setVisible(false);

    auto *textRow = new QHBoxLayout;
    textRow->addWidget(rg8);
    textRow->addWidget(rg12);
    textRow->addWidget(Labelled(QStringLiteral("请输入字母或数字："), edt3), 1);
    textRow->addWidget(btn3);
    textRow->addWidget(btn73);

    auto *pageField = new QWidget;
    auto *pageLayout = new QHBoxLayout(pageField);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(2);
    pageLayout->addWidget(new QLabel(QStringLiteral("第")));
    pageLayout->addWidget(edt5);
    pageLayout->addWidget(ud2);
    pageLayout->addWidget(new QLabel(QStringLiteral("页")));
    pageLayout->addSpacing(8);
    pageLayout->addWidget(lbl27);

    auto *settingsRow = new QHBoxLayout;
    settingsRow->addWidget(Labelled(QStringLiteral("每个字："), cbb11));
    settingsRow->addWidget(Labelled(QStringLiteral("描红："), cbb12));
    settingsRow->addWidget(chk6);
    settingsRow->addWidget(chk7);
    settingsRow->addWidget(Labelled(QStringLiteral("字颜色："), pnl18));
    settingsRow->addWidget(Labelled(QStringLiteral("描红色："), pnl19));
    settingsRow->addWidget(Labelled(QStringLiteral("线颜色："), pnl20));
    settingsRow->addWidget(pageField);
    settingsRow->addStretch();

    grp5 = new QGroupBox(QStringLiteral("保存"));
    auto *saveLayout = new QHBoxLayout(grp5);
    saveLayout->setContentsMargins(6, 2, 6, 2);
    saveLayout->addWidget(rg9);
    saveLayout->addWidget(rg10);
    saveLayout->addWidget(btn74);
    saveLayout->addWidget(btnPdf);
    auto *saveRow = new QHBoxLayout;
    saveRow->addWidget(grp5);
    saveRow->addWidget(btn75);
    saveRow->addStretch();

    auto *controls = new QVBoxLayout;
    controls->setContentsMargins(8, 6, 8, 6);
    controls->setSpacing(4);
    controls->addLayout(textRow);
    controls->addLayout(settingsRow);
    controls->addLayout(saveRow);

    img3 = new DisplayImage;
    // White until the first page is drawn; the picture is made then.
    img3->setFixedSize(PageImageSize);
    scrlbx3 = new PagePreviewArea(img3);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addLayout(controls);
    page->addWidget(scrlbx3, 1);

    edt3->installEventFilter(this);
}

void LetterCopybookTab::connectControls()
{
    connect(edt3, &QLineEdit::textChanged, this, &LetterCopybookTab::edt3Change);
    connect(rg8, &RadioGroup::clicked, this, &LetterCopybookTab::rg8Click);
    connect(rg12, &RadioGroup::clicked, this, &LetterCopybookTab::edt3Change);
    connect(cbb11, &QComboBox::currentIndexChanged, this, [this] {
        UpdateLetterPageCount();
        btn73->click();
    });
    connect(cbb12, &QComboBox::currentIndexChanged, btn73, &QPushButton::click);
    connect(chk6, &QCheckBox::clicked, btn73, &QPushButton::click);
    connect(chk7, &QCheckBox::clicked, btn73, &QPushButton::click);
    for (ColourPanel *panel : {pnl18, pnl19, pnl20})
        connect(panel, &ColourPanel::clicked, this, [this, panel] { chooseColour(panel); });
    connect(edt5, &QLineEdit::textChanged, this, &LetterCopybookTab::edt5Change);
    connect(edt5, &QLineEdit::editingFinished, this, &LetterCopybookTab::edt5Finished);
    connect(ud2, &UpDown::stepped, this, [this](int page) { edt5->setText(QString::number(page)); });
    connect(btn73, &QPushButton::clicked, this, &LetterCopybookTab::btn73Click);
    connect(btn3, &QPushButton::clicked, this, &LetterCopybookTab::letterChartRequested);
    connect(btn74, &QPushButton::clicked, this, &LetterCopybookTab::btn74Click);
    connect(btn75, &QPushButton::clicked, this, &LetterCopybookTab::btn75Click);
    connect(btnPdf, &QPushButton::clicked, this, &LetterCopybookTab::exportPdfClick);
}

LetterKind LetterCopybookTab::kind() const
{
    return rg8->index() == 1 ? LetterKind::Digits : LetterKind::Letters;
}

LetterCopybookSettings LetterCopybookTab::settings() const
{
    LetterCopybookSettings s;
    s.text = edt3->text();
    s.kind = kind();
    s.digitPairs = rg12->index() == 1;
    s.rowsPerUnit = cbb11->currentIndex() + 1;
    s.tracingRows = cbb12->currentIndex();
    s.firstModel = chk6->isChecked();
    s.pageNumbers = chk7->isChecked();
    s.modelColour = pnl18->colour();
    s.tracingColour = pnl19->colour();
    s.lineColour = pnl20->colour();
    return s;
}

PictureType LetterCopybookTab::pictureType() const
{
    return PictureType(rg9->index());
}

Resolution LetterCopybookTab::resolution() const
{
    return Resolution(rg10->index());
}

void LetterCopybookTab::showPageField(int page)
{
    const QSignalBlocker quiet(edt5);
    edt5->setText(QString::number(page));
}

void LetterCopybookTab::UpdateLetterPageCount()
{
    if (edt3->text().isEmpty())
        return;
    const int count = LetterPageCount(settings());
    lbl27->setText(QStringLiteral("共：%1 页").arg(count));
    m_pageCount = count;
    m_page = 1;
    ud2->setMaximum(count);
    ud2->setPosition(1);
    showPageField(1);
}

void LetterCopybookTab::edt3Change()
{
    (kind() == LetterKind::Digits ? SavedDigitText : SavedLetterText) = edt3->text();
    UpdateLetterPageCount();
    btn73->click();
}

void LetterCopybookTab::rg8Click()
{
    const bool digits = kind() == LetterKind::Digits;
    rg12->setVisible(digits);
    btn3->setVisible(!digits);
    // A new text brings its own recount and preview through edt3Change; the
    // same text does not, so both run here as well.
    if (digits)
        edt3->setText(SavedDigitText.isEmpty() ? DefaultDigitText : SavedDigitText);
    else
        edt3->setText(SavedLetterText);
    UpdateLetterPageCount();
    btn73->click();
}

void LetterCopybookTab::edt5Change()
{
    bool ok = false;
    const int page = edt5->text().toInt(&ok);
    // Only a usable number is taken while typing; anything else is reported
    // once when the field is left (edt5Finished), so typing keeps the focus.
    if (!ok || page < 1)
        return;
    m_page = page;
    ud2->setPosition(page);
    if (!m_pageCount)
        UpdateLetterPageCount();
    btn73->click();
}

void LetterCopybookTab::edt5Finished()
{
    bool ok = false;
    const int page = edt5->text().toInt(&ok);
    if (ok && page >= 1)
        return;
    const QString typed = edt5->text();
    showPageField(m_page);
    if (!typed.isEmpty())
        ShowMessage(this, QStringLiteral("页码“%1”无效，请输入1到%2之间的数字。").arg(typed).arg(INT_MAX));
}

void LetterCopybookTab::btn73Click()
{
    const LetterCopybookSettings s = settings();
    if (s.text.isEmpty())
        return;
    img3->clearPicture();
    QPainter painter(&img3->picture());
    const ScreenScale &scale = m_context.scale;
    painter.scale(scale.PixelsPerPoint, scale.PixelsPerPoint);
    const QSizeF pagePoints(PageImageSize.width() * scale.PointsPerPixel,
                            PageImageSize.height() * scale.PointsPerPixel);
    DrawLetterCopybookPage(painter, m_context.fonts, s, m_page, pagePoints, LetterSurface::Preview, scale);
    painter.end();
    img3->update();
}

void LetterCopybookTab::chooseColour(ColourPanel *panel)
{
    AskColour(this, panel);
    btn73->click();
}

void LetterCopybookTab::pgc1Change()
{
    if (SavedLetterText.isEmpty())
        SavedLetterText = edt3->text();
}

bool LetterCopybookTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edt3 && event->type() == QEvent::KeyPress)
        return refusedKey(*static_cast<QKeyEvent *>(event), kind());
    if (watched == edt3 && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
        edt3->selectAll();
    return QWidget::eventFilter(watched, event);
}

void LetterCopybookTab::wheelEvent(QWheelEvent *event)
{
    scrlbx3->scrollByWheel(*event);
    event->accept();
}

void LetterCopybookTab::btn74Click()
{
    if (!settings().text.isEmpty())
        SavePagesToChosenFolder(this, m_context.data.fonts, pageJob());
}

void LetterCopybookTab::btn75Click()
{
    const LetterCopybookSettings s = settings();
    if (s.text.isEmpty())
        return;
    btn75->setEnabled(false);
    grp5->setEnabled(false);
    PrintPages(this, m_context.data.fonts, m_context.WorkFolder, pageJob(), LetterJobName(s.kind));
    btn75->setEnabled(true);
    grp5->setEnabled(true);
}

void LetterCopybookTab::exportPdfClick()
{
    const LetterCopybookSettings s = settings();
    if (!s.text.isEmpty())
        ExportPagesAsPdf(this, m_context.fonts, pageJob(), LetterJobName(s.kind));
}

PageFileJob LetterCopybookTab::pageJob() const
{
    const LetterCopybookSettings s = settings();
    PageFileJob job;
    job.pageCount = LetterPageCount(s);
    job.type = pictureType();
    job.resolution = resolution();
    job.drawPage = LetterPageDrawer(s, m_context.scale);
    return job;
}
