#include "lettercopybook/letter_tab.h"

#include "copybook/page_commands.h"
#include "copybook/page_preview_area.h"
#include "lettercopybook/letter_page_files.h"
#include "widgets/colour_panel.h"
#include "widgets/control_building.h"
#include "widgets/display_image.h"
#include "widgets/message_box.h"
#include "widgets/number_box.h"
#include "widgets/radio_group.h"
#include "widgets/text_length_limit.h"
#include "widgets/up_down.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <climits>

namespace {

const QString DefaultDigitText = QStringLiteral("0123456789");
constexpr QSize PageImageSize(794, 1123); // A4 at 96 pixels per inch

const QString PageCaption = QStringLiteral("页码");

// The editing shortcuts arrive with control characters as their text; they
// insert nothing of their own, so they pass (a paste is filtered apart).
bool isEditingShortcut(const QKeyEvent &key)
{
    for (QKeySequence::StandardKey shortcut : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::SelectAll,
                                               QKeySequence::Undo, QKeySequence::Redo})
        if (key.matches(shortcut))
            return true;
    return false;
}

// Only what would put an unwanted character into the text is refused.
bool refusedKey(const QKeyEvent &key, LetterKind kind)
{
    if (isEditingShortcut(key))
        return false;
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
    const LetterCopybookSettings defaults;
    kindGroup = RadioGroup::ofChoices(QStringLiteral("字帖类型"), LetterKinds, defaults.kind);
    digitCountGroup = RadioGroup::ofChoices(QStringLiteral("位数"), DigitsPerCell, defaults.digitPairs);
    digitCountGroup->setVisible(false);
    textBox = new QLineEdit(defaults.text);
    LimitTextLength(textBox);
    textBox->setMinimumWidth(300);
    // The row lists count from 1 and from 0 rows.
    rowsPerUnitList = FixedList(NumberItems(1, MaxRowsPerLetter, QStringLiteral("%1行")), defaults.rowsPerUnit - 1);
    tracingRowsList = FixedList(NumberItems(0, MaxLetterTracingRows, QStringLiteral("%1行")), defaults.tracingRows);
    modelCheck = new QCheckBox(QStringLiteral("首字范"));
    modelCheck->setChecked(defaults.firstModel);
    pageNumbersCheck = new QCheckBox(QStringLiteral("显示页码"));
    pageNumbersCheck->setChecked(defaults.pageNumbers);
    modelColourPanel = new ColourPanel(defaults.modelColour, QStringLiteral("首字字范的颜色"));
    tracingColourPanel = new ColourPanel(defaults.tracingColour, QStringLiteral("描红文字的颜色"));
    frameColourPanel = new ColourPanel(defaults.lineColour, QString());
    pageField = new QLineEdit(QStringLiteral("1"));
    pageField->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), pageField));
    pageField->setMaximumWidth(60);
    pageArrows = new UpDown;
    pageArrows->nameSteps(QStringLiteral("下一页"), QStringLiteral("上一页"));
    pageCountLabel = new QLabel;
    pictureTypeGroup = RadioGroup::ofChoices(QStringLiteral("图片类型"), PictureTypes, DefaultPictureType);
    resolutionGroup = RadioGroup::ofChoices(QStringLiteral("分辨率dpi"), Resolutions, DefaultResolution);
    saveButton = new QPushButton(QStringLiteral("保存"));
    saveButton->setToolTip(QStringLiteral("把笔顺保存为图片"));
    printButton = new QPushButton(QStringLiteral("打印"));
    btnPdf = new QPushButton(QStringLiteral("导出PDF"));
    btnPdf->setToolTip(QStringLiteral("把整本字帖保存为一个PDF文件，放大打印也清晰"));
    letterChartButton = new QPushButton(QStringLiteral("英文字母书写顺序图"));
    previewButton = new QPushButton(QStringLiteral("预览"));
    previewButton->setVisible(false);

    auto *textRow = new QHBoxLayout;
    textRow->addWidget(kindGroup);
    textRow->addWidget(digitCountGroup);
    textRow->addWidget(Labelled(QStringLiteral("请输入字母或数字："), textBox), 1);
    textRow->addWidget(letterChartButton);
    textRow->addWidget(previewButton);

    auto *pageRow = new QWidget;
    auto *pageLayout = new QHBoxLayout(pageRow);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(2);
    pageLayout->addWidget(new QLabel(QStringLiteral("第")));
    pageLayout->addWidget(pageField);
    pageLayout->addWidget(pageArrows);
    pageLayout->addWidget(new QLabel(QStringLiteral("页")));
    pageLayout->addSpacing(8);
    pageLayout->addWidget(pageCountLabel);
    // Never wider than its contents: space the row has to spare would
    // otherwise go to the labels and part "第" and "页" from the field.
    pageRow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    auto *settingsRow = new QHBoxLayout;
    settingsRow->addWidget(Labelled(QStringLiteral("每个字："), rowsPerUnitList));
    settingsRow->addWidget(Labelled(QStringLiteral("描红："), tracingRowsList));
    settingsRow->addWidget(modelCheck);
    settingsRow->addWidget(pageNumbersCheck);
    settingsRow->addWidget(Labelled(QStringLiteral("字颜色："), modelColourPanel));
    settingsRow->addWidget(Labelled(QStringLiteral("描红色："), tracingColourPanel));
    settingsRow->addWidget(Labelled(QStringLiteral("线颜色："), frameColourPanel));
    settingsRow->addWidget(pageRow);
    settingsRow->addStretch();

    saveGroup = new QGroupBox(QStringLiteral("保存"));
    auto *saveLayout = new QHBoxLayout(saveGroup);
    saveLayout->setContentsMargins(6, 2, 6, 2);
    saveLayout->addWidget(pictureTypeGroup);
    saveLayout->addWidget(resolutionGroup);
    saveLayout->addWidget(saveButton);
    saveLayout->addWidget(btnPdf);
    auto *saveRow = new QHBoxLayout;
    saveRow->addWidget(saveGroup);
    saveRow->addWidget(printButton);
    saveRow->addStretch();

    auto *controls = new QVBoxLayout;
    controls->setContentsMargins(8, 6, 8, 6);
    controls->setSpacing(4);
    controls->addLayout(textRow);
    controls->addLayout(settingsRow);
    controls->addLayout(saveRow);

    preview = new DisplayImage;
    // White until the first page is drawn; the picture is made then.
    preview->setFixedSize(PageImageSize);
    previewScroll = new PagePreviewArea(preview);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addLayout(controls);
    page->addWidget(previewScroll, 1);

    textBox->installEventFilter(this);
    // A right click selects the whole text; a menu on top of that would take
    // the next typed letter as its accelerator.
    textBox->setContextMenuPolicy(Qt::PreventContextMenu);
}

void LetterCopybookTab::connectControls()
{
    connect(textBox, &QLineEdit::textChanged, this, &LetterCopybookTab::textEdited);
    connect(kindGroup, &RadioGroup::clicked, this, &LetterCopybookTab::kindChosen);
    connect(digitCountGroup, &RadioGroup::clicked, this, &LetterCopybookTab::textEdited);
    connect(rowsPerUnitList, &QComboBox::currentIndexChanged, this, [this] {
        UpdateLetterPageCount();
        previewButton->click();
    });
    connect(tracingRowsList, &QComboBox::currentIndexChanged, previewButton, &QPushButton::click);
    connect(modelCheck, &QCheckBox::clicked, previewButton, &QPushButton::click);
    connect(pageNumbersCheck, &QCheckBox::clicked, previewButton, &QPushButton::click);
    for (ColourPanel *panel : {modelColourPanel, tracingColourPanel, frameColourPanel})
        connect(panel, &ColourPanel::clicked, this, [this, panel] { chooseColour(panel); });
    connect(pageField, &QLineEdit::textChanged, this, &LetterCopybookTab::pageFieldEdited);
    connect(pageField, &QLineEdit::editingFinished, this, &LetterCopybookTab::pageFieldLeft);
    connect(pageArrows, &UpDown::stepped, this, [this](int page) { pageField->setText(QString::number(page)); });
    connect(previewButton, &QPushButton::clicked, this, &LetterCopybookTab::redrawPreview);
    connect(letterChartButton, &QPushButton::clicked, this, &LetterCopybookTab::letterChartRequested);
    connect(saveButton, &QPushButton::clicked, this, &LetterCopybookTab::savePages);
    connect(printButton, &QPushButton::clicked, this, &LetterCopybookTab::printPages);
    connect(btnPdf, &QPushButton::clicked, this, &LetterCopybookTab::exportPdfClick);
}

LetterKind LetterCopybookTab::kind() const
{
    return kindGroup->chosen(LetterKinds);
}

LetterCopybookSettings LetterCopybookTab::settings() const
{
    LetterCopybookSettings s;
    s.text = textBox->text();
    s.kind = kind();
    s.digitPairs = digitCountGroup->chosen(DigitsPerCell);
    s.rowsPerUnit = rowsPerUnitList->currentIndex() + 1;
    s.tracingRows = tracingRowsList->currentIndex();
    s.firstModel = modelCheck->isChecked();
    s.pageNumbers = pageNumbersCheck->isChecked();
    s.modelColour = modelColourPanel->colour();
    s.tracingColour = tracingColourPanel->colour();
    s.lineColour = frameColourPanel->colour();
    return s;
}

PictureType LetterCopybookTab::pictureType() const
{
    return pictureTypeGroup->chosen(PictureTypes);
}

Resolution LetterCopybookTab::resolution() const
{
    return resolutionGroup->chosen(Resolutions);
}

void LetterCopybookTab::showPageField(int page)
{
    const QSignalBlocker quiet(pageField);
    pageField->setText(QString::number(page));
}

void LetterCopybookTab::UpdateLetterPageCount()
{
    if (textBox->text().isEmpty())
        return;
    const int count = LetterPageCount(settings());
    pageCountLabel->setText(QStringLiteral("共：%1 页").arg(count));
    m_pageCount = count;
    m_page = 1;
    pageArrows->setMaximum(count);
    pageArrows->setPosition(1);
    showPageField(1);
}

void LetterCopybookTab::textEdited()
{
    (kind() == LetterKind::Digits ? SavedDigitText : SavedLetterText) = textBox->text();
    UpdateLetterPageCount();
    previewButton->click();
}

void LetterCopybookTab::kindChosen()
{
    const bool digits = kind() == LetterKind::Digits;
    digitCountGroup->setVisible(digits);
    letterChartButton->setVisible(!digits);
    // A new text brings its own recount and preview through textEdited; the
    // same text does not, so both run here as well.
    if (digits)
        textBox->setText(SavedDigitText.isEmpty() ? DefaultDigitText : SavedDigitText);
    else
        textBox->setText(SavedLetterText);
    UpdateLetterPageCount();
    previewButton->click();
}

void LetterCopybookTab::pageFieldEdited()
{
    bool ok = false;
    const int page = pageField->text().toInt(&ok);
    // Only a usable number is taken while typing; anything else is reported
    // once when the field is left (pageFieldLeft), so typing keeps the focus.
    if (!ok || !isPageInRange(page))
        return;
    m_page = page;
    pageArrows->setPosition(page);
    if (!m_pageCount)
        UpdateLetterPageCount();
    previewButton->click();
}

void LetterCopybookTab::pageFieldLeft()
{
    bool ok = false;
    const int page = pageField->text().toInt(&ok);
    if (ok && isPageInRange(page))
        return;
    // Undone before the message appears: the field loses the focus to the
    // message, and that must not report the same text a second time.
    showPageField(m_page);
    ShowMessage(this, NumberBox::RangeMessage(PageCaption, 1, m_pageCount ? std::max(*m_pageCount, 1) : INT_MAX));
}

bool LetterCopybookTab::isPageInRange(int page) const
{
    return page >= 1 && (!m_pageCount || page <= std::max(*m_pageCount, 1));
}

void LetterCopybookTab::redrawPreview()
{
    const LetterCopybookSettings s = settings();
    if (s.text.isEmpty())
        return;
    preview->clearPicture();
    QPainter painter(&preview->picture());
    const ScreenScale &scale = m_context.scale;
    painter.scale(scale.PixelsPerPoint, scale.PixelsPerPoint);
    const QSizeF pagePoints(PageImageSize.width() * scale.PointsPerPixel,
                            PageImageSize.height() * scale.PointsPerPixel);
    DrawLetterCopybookPage(painter, m_context.fonts, s, m_page, pagePoints, LetterSurface::Preview, scale);
    painter.end();
    preview->update();
}

void LetterCopybookTab::chooseColour(ColourPanel *panel)
{
    AskColour(this, panel);
    previewButton->click();
}

void LetterCopybookTab::tabOpened()
{
    if (SavedLetterText.isEmpty())
        SavedLetterText = textBox->text();
}

void LetterCopybookTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    UpdateLetterPageCount();
    previewButton->click();
}

void LetterCopybookTab::pasteFiltered()
{
    QString wanted;
    for (const QChar ch : QGuiApplication::clipboard()->text())
        if (IsLetterCopybookCharacter(ch, kind()))
            wanted += ch;
    if (wanted.isEmpty())
        return;
    if (!textBox->hasSelectedText()) {
        // A cursor that has moved keeps the paste apart from the typing before
        // it, so that Ctrl+Z takes back the paste alone, as after any paste.
        const int at = textBox->cursorPosition();
        textBox->setCursorPosition(at > 0 ? at - 1 : at + 1);
        textBox->setCursorPosition(at);
    }
    textBox->insert(wanted);
}

bool LetterCopybookTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == textBox && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Paste)) {
            pasteFiltered();
            return true;
        }
        return refusedKey(*key, kind());
    }
    if (watched == textBox && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
        textBox->selectAll();
    return QWidget::eventFilter(watched, event);
}

void LetterCopybookTab::wheelEvent(QWheelEvent *event)
{
    previewScroll->scrollByWheel(*event);
    event->accept();
}

void LetterCopybookTab::savePages()
{
    if (!settings().text.isEmpty())
        SavePagesToChosenFolder(this, m_context.data.fonts, pageJob());
}

void LetterCopybookTab::printPages()
{
    const LetterCopybookSettings s = settings();
    if (s.text.isEmpty())
        return;
    printButton->setEnabled(false);
    saveGroup->setEnabled(false);
    PrintPages(this, m_context.data.fonts, m_context.WorkFolder, pageJob(), LetterJobName(s.kind));
    printButton->setEnabled(true);
    saveGroup->setEnabled(true);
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
