#include "copybook/copybook_tab.h"

#include "copybook/copybook_pages.h"
#include "copybook/copybook_plan.h"
#include "copybook/page_commands.h"
#include "copybook/page_preview_area.h"
#include "widgets/colour_panel.h"
#include "widgets/control_building.h"
#include "widgets/display_image.h"
#include "widgets/font_list.h"
#include "widgets/message_box.h"
#include "widgets/number_box.h"
#include "widgets/radio_group.h"
#include "widgets/text_length_limit.h"
#include "widgets/up_down.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <climits>

namespace {

const QString JobName = QStringLiteral("语文汉字字帖");
// The preview is an A4 sheet at 96 pixels per inch, whatever the screen.
const QSize PreviewPixels(794, 1123);
// The page field's list; more pages can still be typed or stepped to.
constexpr int PagesListed = 500;
// The skipped characters the line names before it stops with "……".
constexpr int SkippedNamesShown = 40;

// "已略过：，。（空格）": characters as themselves, invisible ones by name.
QString skippedLineText(const QStringList &skipped)
{
    const QStringList names = SkippedCharacterNames(skipped);
    QString list;
    for (qsizetype i = 0; i < names.size() && i < SkippedNamesShown; ++i)
        list += names[i] == skipped[i] ? names[i] : QStringLiteral("（%1）").arg(names[i]);
    if (names.size() > SkippedNamesShown)
        list += QStringLiteral("……");
    return QStringLiteral("已略过：") + list;
}

// An offset field's text as a number; a lone "-", "." or "-." is none.
std::optional<double> offsetValue(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QLineEdit *offsetField()
{
    auto *field = new QLineEdit(QStringLiteral("0"));
    // Digits, one "." and a "-" only at the start: typed or pasted.
    field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*\\.?[0-9]*")), field));
    field->setMaximumWidth(60);
    return field;
}

} // namespace

CopybookTab::CopybookTab(AppContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
{
    buildControls();
    connectControls();
}

void CopybookTab::buildControls()
{
    textBox = new QLineEdit(CopybookSampleText);
    LimitTextLength(textBox);
    textBox->setMinimumWidth(200);
    const CopybookSettings defaults;
    modelColourPanel = new ColourPanel(defaults.modelColour, QStringLiteral("首字字范颜色"));
    tracingColourPanel = new ColourPanel(defaults.tracingColour, QStringLiteral("描红汉字的颜色"));
    frameKindList = ChoiceList(FrameKinds, defaults.frameKind);
    frameLineStyleList = ChoiceList(FrameLineStyles, defaults.frameLineStyle);
    frameColourPanel = new ColourPanel(defaults.frameColour, QString());
    // The row lists count from 1 and from 0 rows.
    rowsPerCharacterList = FixedList(NumberItems(1, RowsPerPage, QStringLiteral("%1行")), defaults.rowsPerCharacter - 1);
    tracingRowsList = FixedList(NumberItems(0, RowsPerPage, QStringLiteral("%1行")), defaults.tracingRows);
    modelCheck = new QCheckBox(QStringLiteral("首字范"));
    modelCheck->setChecked(defaults.model);
    pageNumbersCheck = new QCheckBox(QStringLiteral("显示页码"));
    pageNumbersCheck->setChecked(defaults.pageNumbers);
    pinyinCheck = new QCheckBox(QStringLiteral("拼音"));
    pinyinCheck->setChecked(defaults.pinyin);
    pinyinCheck->setToolTip(QStringLiteral("每行格子上方加四线三格，写上汉字的拼音"));
    orderRowCheck = new QCheckBox(QStringLiteral("笔顺"));
    orderRowCheck->setChecked(defaults.orderRow);
    orderRowCheck->setToolTip(QStringLiteral("每个字前加一行小格，一笔一笔写出这个字"));
    strokeNamesCheck = new QCheckBox(QStringLiteral("显示笔画名称"));
    strokeNamesCheck->setChecked(defaults.strokeNames);
    strokeNamesCheck->setEnabled(defaults.orderRow); // it names the order row's strokes
    wordsCheck = new QCheckBox(QStringLiteral("词语练习"));
    wordsCheck->setChecked(defaults.words);
    wordsCheck->setToolTip(QStringLiteral("用空格或标点隔开的词语整个练习"));
    nameLineCheck = new QCheckBox(QStringLiteral("姓名行"));
    nameLineCheck->setChecked(defaults.nameLine);
    nameLineCheck->setToolTip(QStringLiteral("每页顶部加“姓名 班级 日期”一行"));
    titleBox = new QLineEdit;
    titleBox->setPlaceholderText(QStringLiteral("标题（可不填）"));
    titleBox->setAccessibleName(QStringLiteral("标题"));
    titleBox->setMaxLength(100);
    // Room for a title as teachers write them ("三年级上册 第一单元 生字"),
    // sized by the font's own characters rather than in pixels.
    const int characterWidth = titleBox->fontMetrics().horizontalAdvance(QChar(0x5B57));
    titleBox->setFixedWidth(20 * characterWidth);
    titleBox->setEnabled(defaults.nameLine);
    pageLayoutGroup = new RadioGroup(QStringLiteral("版面类型"),
                         {QStringLiteral("A4整版"), QStringLiteral("A4两版"), QStringLiteral("A4三版")}, 0);
    pageLayoutGroup->setEnabled(false);
    sidesGroup = RadioGroup::ofChoices(QStringLiteral("排版"), PageSides, defaults.doubleSided);
    fontList = new FontList;
    fontList->setMaximumWidth(180);
    horizontalOffsetField = offsetField();
    verticalOffsetField = offsetField();
    offsetGroup = new QGroupBox(QStringLiteral("汉字位置微调"));
    auto *offsets = new QHBoxLayout(offsetGroup);
    offsets->addWidget(Labelled(QStringLiteral("X轴（左）："), horizontalOffsetField));
    offsets->addWidget(Labelled(QStringLiteral("Y轴（上）："), verticalOffsetField));
    offsetGroup->setVisible(false);
    pageCountLabel = new QLabel;
    skippedLine = new QLabel;
    skippedLine->setTextFormat(Qt::PlainText);
    skippedLine->setToolTip(QStringLiteral("这些字符没有笔画数据，字帖里不练习它们。"));
    // However long the list, the line keeps the width the window gives it.
    skippedLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    skippedLine->setVisible(false);
    // The range becomes 1 to the page count once the pages are counted.
    pageField = new NumberBox(QStringLiteral("页码"), 1, INT_MAX, {}, 1);
    pageArrows = new UpDown;
    pageArrows->nameSteps(QStringLiteral("下一页"), QStringLiteral("上一页"));
    pictureTypeGroup = RadioGroup::ofChoices(QStringLiteral("图片类型"), PictureTypes, DefaultPictureType);
    resolutionGroup = RadioGroup::ofChoices(QStringLiteral("分辨率dpi"), Resolutions, DefaultResolution);
    saveButton = new QPushButton(QStringLiteral("保存"));
    saveButton->setToolTip(QStringLiteral("把每一页保存为图片"));
    btnPdf = new QPushButton(QStringLiteral("导出PDF"));
    btnPdf->setToolTip(QStringLiteral("把整本字帖保存为一个PDF文件，放大后字迹依然清晰"));
    printButton = new QPushButton(QStringLiteral("打印"));
    previewButton = new QPushButton(QStringLiteral("预览"));
    previewButton->setVisible(false);
    preview = new DisplayImage;
    // White until the first preview is drawn; the picture is made then.
    preview->resize(PreviewPixels);
    previewScroll = new PagePreviewArea(preview);

    // The text with its font and page on top, the look below, then the output.
    auto *textRow = new QHBoxLayout;
    textRow->addWidget(new QLabel(QStringLiteral("请输入汉字：")));
    textRow->addWidget(textBox, 1);
    textRow->addWidget(previewButton);
    textRow->addWidget(fontList);
    textRow->addWidget(offsetGroup);
    textRow->addWidget(pageCountLabel);
    textRow->addWidget(new QLabel(QStringLiteral("第")));
    textRow->addWidget(pageField);
    textRow->addWidget(pageArrows);
    textRow->addWidget(new QLabel(QStringLiteral("页")));

    frameGroup = new QGroupBox(QStringLiteral("装饰边框"));
    auto *frame = new QHBoxLayout(frameGroup);
    frame->addWidget(frameKindList);
    frame->addWidget(frameLineStyleList);
    frame->addWidget(Labelled(QStringLiteral("框颜色："), frameColourPanel));

    auto *lookRow = new QHBoxLayout;
    lookRow->addWidget(Labelled(QStringLiteral("字颜色："), modelColourPanel));
    lookRow->addWidget(Labelled(QStringLiteral("描红色："), tracingColourPanel));
    lookRow->addWidget(frameGroup);
    lookRow->addWidget(Labelled(QStringLiteral("每个字："), rowsPerCharacterList));
    lookRow->addWidget(Labelled(QStringLiteral("描红："), tracingRowsList));
    lookRow->addWidget(modelCheck);
    lookRow->addWidget(pageNumbersCheck);
    lookRow->addWidget(sidesGroup);
    lookRow->addStretch();

    saveGroup = new QGroupBox(QStringLiteral("保存"));
    auto *save = new QHBoxLayout(saveGroup);
    save->addWidget(pictureTypeGroup);
    save->addWidget(resolutionGroup);
    save->addWidget(saveButton);
    save->addWidget(btnPdf);

    auto *outputRow = new QHBoxLayout;
    outputRow->addWidget(pageLayoutGroup);
    outputRow->addWidget(saveGroup);
    outputRow->addWidget(printButton);
    outputRow->addStretch();

    // The school parts share their row with the line of skipped characters.
    auto *schoolRow = new QHBoxLayout;
    schoolRow->addWidget(pinyinCheck);
    schoolRow->addWidget(orderRowCheck);
    schoolRow->addWidget(strokeNamesCheck);
    schoolRow->addWidget(wordsCheck);
    schoolRow->addWidget(nameLineCheck);
    schoolRow->addWidget(titleBox);
    // The line takes the rest of the row when it shows; the boxes stay together when it does not.
    schoolRow->addWidget(skippedLine, 100);
    schoolRow->addStretch(1);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(textRow);
    layout->addLayout(schoolRow);
    layout->addLayout(lookRow);
    layout->addLayout(outputRow);
    layout->addWidget(previewScroll, 1);
}

void CopybookTab::connectControls()
{
    connect(previewButton, &QPushButton::clicked, this, &CopybookTab::DrawCopybookPreview);
    connect(textBox, &QLineEdit::textChanged, this, &CopybookTab::refreshPagesAndPreview);
    textBox->installEventFilter(this);
    // A right click selects the whole text; a menu on top of that would take
    // the next typed letter as its accelerator.
    textBox->setContextMenuPolicy(Qt::PreventContextMenu);
    connect(rowsPerCharacterList, &QComboBox::currentIndexChanged, this, &CopybookTab::refreshPagesAndPreview);
    for (QComboBox *list : {frameKindList, frameLineStyleList, tracingRowsList})
        connect(list, &QComboBox::currentIndexChanged, previewButton, &QPushButton::click);
    for (QCheckBox *box : {modelCheck, pageNumbersCheck})
        connect(box, &QCheckBox::toggled, previewButton, &QPushButton::click);
    // Bands, order rows, words and the name line change how many rows a page holds.
    for (QCheckBox *box : {pinyinCheck, orderRowCheck, strokeNamesCheck, wordsCheck, nameLineCheck})
        connect(box, &QCheckBox::toggled, this, &CopybookTab::refreshPagesAndPreview);
    connect(orderRowCheck, &QCheckBox::toggled, strokeNamesCheck, &QWidget::setEnabled);
    connect(nameLineCheck, &QCheckBox::toggled, titleBox, &QWidget::setEnabled);
    connect(titleBox, &QLineEdit::textChanged, this, &CopybookTab::titleEdited);
    for (ColourPanel *panel : {modelColourPanel, frameColourPanel, tracingColourPanel})
        connect(panel, &ColourPanel::clicked, this, [this, panel] { chooseColour(panel); });
    connect(pageLayoutGroup, &RadioGroup::clicked, previewButton, &QPushButton::click);
    connect(sidesGroup, &RadioGroup::clicked, this, [this] {
        RefreshCopybookPages();
        previewButton->click();
    });
    connect(fontList, &QComboBox::currentIndexChanged, this, &CopybookTab::fontChosen);
    connect(pageField, &NumberBox::valueChanged, this, &CopybookTab::showPage);
    connect(pageArrows, &UpDown::stepped, this, [this](int page) {
        pageField->setValue(page);
        showPage(page);
    });
    for (QLineEdit *field : {horizontalOffsetField, verticalOffsetField})
        connect(field, &QLineEdit::textChanged, this, &CopybookTab::offsetEdited);
    connect(saveButton, &QPushButton::clicked, this, &CopybookTab::savePages);
    connect(btnPdf, &QPushButton::clicked, this, &CopybookTab::exportPdfClick);
    connect(printButton, &QPushButton::clicked, this, &CopybookTab::printPages);
}

void CopybookTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    RefreshCopybookPages();
    DrawCopybookPreview();
}

bool CopybookTab::eventFilter(QObject *watched, QEvent *event)
{
    // A right click selects the whole text, ready to be typed over.
    if (watched == textBox && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
        textBox->selectAll();
    return QWidget::eventFilter(watched, event);
}

void CopybookTab::wheelEvent(QWheelEvent *event)
{
    previewScroll->scrollByWheel(*event);
    event->accept();
}

CopybookSettings CopybookTab::readSettings() const
{
    CopybookSettings settings;
    const CopybookText text = typedText();
    settings.text = text.practised;
    settings.rowsPerCharacter = rowsPerCharacterList->currentIndex() + 1;
    settings.tracingRows = tracingRowsList->currentIndex();
    settings.frameKind = ChosenValue(FrameKinds, frameKindList);
    settings.frameLineStyle = ChosenValue(FrameLineStyles, frameLineStyleList);
    if (fontList->currentIndex() > 0) {
        settings.systemFamily = fontList->family(fontList->currentIndex());
        settings.offsetX = offsetValue(horizontalOffsetField->text()).value_or(0);
        settings.offsetY = offsetValue(verticalOffsetField->text()).value_or(0);
    }
    settings.modelColour = modelColourPanel->colour();
    settings.tracingColour = tracingColourPanel->colour();
    settings.frameColour = frameColourPanel->colour();
    settings.model = modelCheck->isChecked();
    settings.pageNumbers = pageNumbersCheck->isChecked();
    settings.doubleSided = sidesGroup->chosen(PageSides);
    settings.scale = m_context.scale;
    settings.pinyin = pinyinCheck->isChecked();
    if (settings.pinyin)
        settings.readings = PractisedReadings(textBox->text(), m_context.data.tables);
    settings.orderRow = orderRowCheck->isChecked();
    settings.strokeNames = settings.orderRow && strokeNamesCheck->isChecked();
    settings.words = wordsCheck->isChecked();
    settings.wordLengths = text.words;
    settings.nameLine = nameLineCheck->isChecked();
    if (settings.nameLine)
        settings.title = titleBox->text();
    return settings;
}

CopybookText CopybookTab::typedText() const
{
    return SplitCopybookText(textBox->text(), m_context.data.tables);
}

PictureType CopybookTab::pictureType() const
{
    return pictureTypeGroup->chosen(PictureTypes);
}

Resolution CopybookTab::resolution() const
{
    return resolutionGroup->chosen(Resolutions);
}

void CopybookTab::RefreshCopybookPages()
{
    if (textBox->text().isEmpty()) {
        skippedLine->setVisible(false);
        return;
    }
    const CopybookText text = typedText();
    skippedLine->setText(skippedLineText(text.skipped));
    skippedLine->setVisible(!text.skipped.isEmpty());
    const int count = CopybookPlan(readSettings()).pageCount();
    pageCountLabel->setText(QStringLiteral("共：%1 页A4纸").arg(count));
    m_page = 1;
    m_pageCountKnown = true;
    pageArrows->setMaximum(count);
    pageArrows->setPosition(1);
    QStringList pages;
    for (int page = 1; page <= std::min(count, PagesListed); ++page)
        pages << QString::number(page);
    pageField->clear();
    pageField->addItems(pages);
    pageField->setMaximum(std::max(count, 1));
    pageField->setValue(1);
}

void CopybookTab::DrawCopybookPreview()
{
    if (textBox->text().isEmpty())
        return;
    preview->clearPicture();
    const CopybookSettings settings = readSettings();
    if (settings.text.isEmpty()) { // nothing but skipped characters: a white page
        preview->update();
        return;
    }
    QPainter painter(&preview->picture());
    const ScreenScale &scale = m_context.scale;
    painter.scale(scale.PixelsPerPoint, scale.PixelsPerPoint);
    const CopybookPageOutcome outcome =
        CopybookPageLayout(painter, m_context.fonts, settings, PreviewPixels.width() * scale.PointsPerPixel,
                           PreviewPixels.height() * scale.PointsPerPixel, m_page);
    painter.end();
    preview->update();
    if (!outcome.complete)
        ShowMessage(this, NoStrokeDataMessage);
}

void CopybookTab::refreshPagesAndPreview()
{
    RefreshCopybookPages();
    previewButton->click();
}

void CopybookTab::fontChosen()
{
    offsetGroup->setVisible(fontList->currentIndex() != 0);
    horizontalOffsetField->setText(QStringLiteral("0"));
    verticalOffsetField->setText(QStringLiteral("0"));
    refreshPagesAndPreview();
}

void CopybookTab::titleEdited(const QString &title)
{
    // Only a title that comes or goes moves the rows; any other edit redraws.
    const bool titled = !title.trimmed().isEmpty();
    if (titled == m_titled) {
        previewButton->click();
        return;
    }
    m_titled = titled;
    refreshPagesAndPreview();
}

void CopybookTab::showPage(int page)
{
    m_page = page;
    pageArrows->setPosition(page);
    if (!m_pageCountKnown)
        RefreshCopybookPages();
    previewButton->click();
}

void CopybookTab::offsetEdited(const QString &text)
{
    const std::optional<double> value = offsetValue(text);
    if (value && *value >= -MaxCharacterOffset && *value <= MaxCharacterOffset)
        previewButton->click();
}

void CopybookTab::chooseColour(ColourPanel *panel)
{
    AskColour(this, panel);
    previewButton->click();
}

bool CopybookTab::hasCharactersToPractise()
{
    if (textBox->text().isEmpty())
        return false;
    if (!typedText().practised.isEmpty())
        return true;
    ShowMessage(this, QStringLiteral("没有可练习的汉字。"));
    return false;
}

void CopybookTab::savePages()
{
    if (hasCharactersToPractise())
        SavePagesToChosenFolder(this, m_context.data.fonts, pageJob());
}

void CopybookTab::exportPdfClick()
{
    if (hasCharactersToPractise())
        ExportPagesAsPdf(this, m_context.fonts, pageJob(), JobName);
}

void CopybookTab::printPages()
{
    if (!hasCharactersToPractise())
        return;
    printButton->setEnabled(false);
    saveGroup->setEnabled(false);
    PrintPages(this, m_context.data.fonts, m_context.WorkFolder, pageJob(), JobName);
    printButton->setEnabled(true);
    saveGroup->setEnabled(true);
}

PageFileJob CopybookTab::pageJob() const
{
    const CopybookSettings settings = readSettings();
    PageFileJob job;
    job.pageCount = CopybookPlan(settings).pageCount();
    job.type = pictureType();
    job.resolution = resolution();
    job.drawPage = CopybookPageDrawer(settings);
    return job;
}
