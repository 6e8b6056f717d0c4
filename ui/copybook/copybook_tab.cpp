#include "copybook/copybook_tab.h"

#include "copybook/character_cards.h"
#include "copybook/copybook_pages.h"
#include "copybook/copybook_plan.h"
#include "widgets/colour_panel.h"
#include "widgets/control_building.h"
#include "widgets/font_list.h"
#include "widgets/message_box.h"
#include "widgets/radio_group.h"
#include "widgets/select_all_on_right_click.h"
#include "widgets/text_length_limit.h"
#include "widgets/up_down.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

const QString JobName = QStringLiteral("语文汉字字帖");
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
    return CopybookTab::tr("已略过：") + list;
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
    , m_pages(new CopybookPageView(context, *this, this, CopybookPageView::PageField::List,
                                   {tr("共：%1 页A4纸"), tr("把每一页保存为图片（Ctrl+S）"),
                                    tr("把整本字帖保存为一个PDF文件，放大后字迹依然清晰")}))
{
    buildControls();
    connectControls();
}

void CopybookTab::buildControls()
{
    buildTextControls();
    buildSchoolControls();
    buildLookControls();
    nameControls();

    // The text with its font and page on top, the look below, then the output.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(textRow());
    layout->addLayout(schoolRow());
    layout->addLayout(lookRow());
    layout->addLayout(outputRow());
    layout->addWidget(m_pages->previewArea(), 1);
}

void CopybookTab::buildTextControls()
{
    m_textBox = new QLineEdit(CopybookSampleText);
    LimitTextLength(m_textBox);
    m_textBox->setMinimumWidth(200);
    // A right click selects the whole text, ready to be typed over.
    SelectAllOnRightClick(m_textBox);
    m_fontList = new FontList;
    m_fontList->setMaximumWidth(180);
    m_horizontalOffsetField = offsetField();
    m_verticalOffsetField = offsetField();
    m_offsetGroup = new QGroupBox(tr("汉字位置微调"));
    auto *offsets = new QHBoxLayout(m_offsetGroup);
    offsets->addWidget(Labelled(tr("X轴（左）："), m_horizontalOffsetField));
    offsets->addWidget(Labelled(tr("Y轴（上）："), m_verticalOffsetField));
    m_offsetGroup->setVisible(false);
}

void CopybookTab::buildSchoolControls()
{
    const CopybookSettings defaults;
    m_pinyinCheck = new QCheckBox(tr("拼音"));
    m_pinyinCheck->setChecked(defaults.pinyin);
    m_pinyinCheck->setToolTip(tr("每行格子上方加四线三格，写上汉字的拼音"));
    m_orderRowCheck = new QCheckBox(tr("笔顺"));
    m_orderRowCheck->setChecked(defaults.orderRow);
    m_orderRowCheck->setToolTip(tr("每个字前加一行小格，一笔一笔写出这个字"));
    m_strokeNamesCheck = new QCheckBox(tr("显示笔画名称"));
    m_strokeNamesCheck->setChecked(defaults.strokeNames);
    m_strokeNamesCheck->setEnabled(defaults.orderRow); // it names the order row's strokes
    m_wordsCheck = new QCheckBox(tr("词语练习"));
    m_wordsCheck->setChecked(defaults.words);
    m_wordsCheck->setToolTip(tr("用空格或标点隔开的词语整个练习"));
    m_nameLineCheck = new QCheckBox(tr("姓名行"));
    m_nameLineCheck->setChecked(defaults.nameLine);
    m_nameLineCheck->setToolTip(tr("每页顶部加“姓名 班级 日期”一行"));
    m_titleBox = new QLineEdit;
    m_titleBox->setPlaceholderText(tr("标题（可不填）"));
    m_titleBox->setAccessibleName(tr("标题"));
    LimitTextLength(m_titleBox, MaxTitleLength);
    // Room for a title as teachers write them ("三年级上册 第一单元 生字"),
    // sized by the font's own characters rather than in pixels.
    const int characterWidth = m_titleBox->fontMetrics().horizontalAdvance(QChar(0x5B57));
    m_titleBox->setFixedWidth(20 * characterWidth);
    m_titleBox->setEnabled(defaults.nameLine);
    m_skippedLine = new QLabel;
    m_skippedLine->setTextFormat(Qt::PlainText);
    m_skippedLine->setToolTip(tr("这些字符没有笔画数据，字帖里不练习它们。"));
    // However long the list, the line keeps the width the window gives it.
    m_skippedLine->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_skippedLine->setVisible(false);
}

void CopybookTab::buildLookControls()
{
    const CopybookSettings defaults;
    m_modelColourPanel = new ColourPanel(defaults.modelColour, tr("首字字范颜色"));
    m_tracingColourPanel = new ColourPanel(defaults.tracingColour, tr("描红汉字的颜色"));
    m_frameKindList = ChoiceList(FrameKinds, defaults.frameKind);
    m_frameLineStyleList = ChoiceList(FrameLineStyles, defaults.frameLineStyle);
    m_frameColourPanel = new ColourPanel(defaults.frameColour, QString());
    // The row lists count from 1 and from 0 rows.
    m_rowsPerCharacterList = FixedList(NumberItems(1, RowsPerPage, tr("%1行")), defaults.rowsPerCharacter - 1);
    m_tracingRowsList = FixedList(NumberItems(0, RowsPerPage, tr("%1行")), defaults.tracingRows);
    m_modelCheck = new QCheckBox(tr("首字范"));
    m_modelCheck->setChecked(defaults.model);
    m_pageNumbersCheck = new QCheckBox(tr("显示页码"));
    m_pageNumbersCheck->setChecked(defaults.pageNumbers);
    m_pageLayoutGroup = new RadioGroup(tr("版面类型"), {tr("A4整版"), tr("A4两版"), tr("A4三版")}, 0);
    m_pageLayoutGroup->setEnabled(false);
    m_pageKindList = ChoiceList(CopybookPageKinds, CopybookPageKind::Sheet);
    m_cardCountList = ChoiceList(CardCounts, DefaultCardsPerPage);
    m_cardCountList->setEnabled(false);
    m_sidesGroup = RadioGroup::ofChoices(tr("排版"), PageSides, defaults.doubleSided);
    m_frameGroup = new QGroupBox(tr("装饰边框"));
    auto *frame = new QHBoxLayout(m_frameGroup);
    frame->addWidget(m_frameKindList);
    frame->addWidget(m_frameLineStyleList);
    frame->addWidget(Labelled(tr("框颜色："), m_frameColourPanel));
}

void CopybookTab::nameControls()
{
    NameObjects({{m_textBox, "textBox"},
                 {m_fontList, "fontList"},
                 {m_offsetGroup, "offsetGroup"},
                 {m_horizontalOffsetField, "horizontalOffsetField"},
                 {m_verticalOffsetField, "verticalOffsetField"},
                 {m_pinyinCheck, "pinyinCheck"},
                 {m_orderRowCheck, "orderRowCheck"},
                 {m_strokeNamesCheck, "strokeNamesCheck"},
                 {m_wordsCheck, "wordsCheck"},
                 {m_nameLineCheck, "nameLineCheck"},
                 {m_titleBox, "titleBox"},
                 {m_skippedLine, "skippedLine"},
                 {m_modelColourPanel, "modelColourPanel"},
                 {m_tracingColourPanel, "tracingColourPanel"},
                 {m_frameGroup, "frameGroup"},
                 {m_frameKindList, "frameKindList"},
                 {m_frameLineStyleList, "frameLineStyleList"},
                 {m_frameColourPanel, "frameColourPanel"},
                 {m_rowsPerCharacterList, "rowsPerCharacterList"},
                 {m_tracingRowsList, "tracingRowsList"},
                 {m_modelCheck, "modelCheck"},
                 {m_pageNumbersCheck, "pageNumbersCheck"},
                 {m_pageLayoutGroup, "pageLayoutGroup"},
                 {m_sidesGroup, "sidesGroup"},
                 {m_pageKindList, "pageKindList"},
                 {m_cardCountList, "cardCountList"}});
}

void CopybookTab::showMistakes(const QString &characters)
{
    m_textBox->setText(characters);
    m_pinyinCheck->setChecked(true);
    m_orderRowCheck->setChecked(true);
}

void CopybookTab::addWord(const QString &word)
{
    const QString text = m_textBox->text();
    m_textBox->setText(text.isEmpty() || text.endsWith(QLatin1Char(' ')) ? text + word
                                                                         : text + QLatin1Char(' ') + word);
}

QHBoxLayout *CopybookTab::textRow()
{
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("请输入汉字：")));
    row->addWidget(m_textBox, 1);
    row->addWidget(m_fontList);
    row->addWidget(m_offsetGroup);
    row->addWidget(m_pages->pageCountLabel());
    row->addWidget(new QLabel(tr("第")));
    row->addWidget(m_pages->pageField());
    row->addWidget(m_pages->pageArrows());
    row->addWidget(new QLabel(tr("页")));
    return row;
}

QHBoxLayout *CopybookTab::schoolRow()
{
    // The school parts share their row with the line of skipped characters.
    auto *row = new QHBoxLayout;
    row->addWidget(m_pageKindList);
    row->addWidget(m_cardCountList);
    row->addWidget(m_pinyinCheck);
    row->addWidget(m_orderRowCheck);
    row->addWidget(m_strokeNamesCheck);
    row->addWidget(m_wordsCheck);
    row->addWidget(m_nameLineCheck);
    row->addWidget(m_titleBox);
    // The line takes the rest of the row when it shows; the boxes stay together when it does not.
    row->addWidget(m_skippedLine, 100);
    row->addStretch(1);
    return row;
}

QHBoxLayout *CopybookTab::lookRow()
{
    auto *row = new QHBoxLayout;
    row->addWidget(Labelled(tr("字颜色："), m_modelColourPanel));
    row->addWidget(Labelled(tr("描红色："), m_tracingColourPanel));
    row->addWidget(m_frameGroup);
    row->addWidget(Labelled(tr("每个字："), m_rowsPerCharacterList));
    row->addWidget(Labelled(tr("描红："), m_tracingRowsList));
    row->addWidget(m_modelCheck);
    row->addWidget(m_pageNumbersCheck);
    row->addWidget(m_sidesGroup);
    row->addStretch();
    return row;
}

QHBoxLayout *CopybookTab::outputRow()
{
    auto *row = new QHBoxLayout;
    row->addWidget(m_pageLayoutGroup);
    row->addWidget(m_pages->saveGroup());
    row->addWidget(m_pages->printButton());
    row->addWidget(m_pages->zoomList());
    row->addStretch();
    return row;
}

void CopybookTab::connectControls()
{
    connect(m_textBox, &QLineEdit::textChanged, this, &CopybookTab::refreshPagesAndPreview);
    connect(m_rowsPerCharacterList, &QComboBox::currentIndexChanged, this, &CopybookTab::refreshPagesAndPreview);
    for (QComboBox *list : {m_frameKindList, m_frameLineStyleList, m_tracingRowsList})
        connect(list, &QComboBox::currentIndexChanged, m_pages, &CopybookPageView::redraw);
    for (QCheckBox *box : {m_modelCheck, m_pageNumbersCheck})
        connect(box, &QCheckBox::toggled, m_pages, &CopybookPageView::redraw);
    // Bands, order rows, words and the name line change how many rows a page holds.
    for (QCheckBox *box : {m_pinyinCheck, m_orderRowCheck, m_strokeNamesCheck, m_wordsCheck, m_nameLineCheck})
        connect(box, &QCheckBox::toggled, this, &CopybookTab::refreshPagesAndPreview);
    connect(m_orderRowCheck, &QCheckBox::toggled, m_strokeNamesCheck, &QWidget::setEnabled);
    connect(m_nameLineCheck, &QCheckBox::toggled, m_titleBox, &QWidget::setEnabled);
    connect(m_titleBox, &QLineEdit::textChanged, this, &CopybookTab::titleEdited);
    for (ColourPanel *panel : {m_modelColourPanel, m_frameColourPanel, m_tracingColourPanel})
        connect(panel, &ColourPanel::clicked, this, [this, panel] { chooseColour(panel); });
    connect(m_pageLayoutGroup, &RadioGroup::clicked, m_pages, &CopybookPageView::redraw);
    connect(m_sidesGroup, &RadioGroup::clicked, this, &CopybookTab::refreshPagesAndPreview);
    for (QComboBox *list : {m_pageKindList, m_cardCountList})
        connect(list, &QComboBox::currentIndexChanged, this, &CopybookTab::refreshPagesAndPreview);
    connect(m_pageKindList, &QComboBox::currentIndexChanged, m_cardCountList,
            [this] { m_cardCountList->setEnabled(cardsPerPage() > 0); });
    connect(m_fontList, &QComboBox::currentIndexChanged, this, &CopybookTab::fontChosen);
    for (QLineEdit *field : {m_horizontalOffsetField, m_verticalOffsetField})
        connect(field, &QLineEdit::textChanged, this, &CopybookTab::offsetEdited);
}

void CopybookTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    refreshPagesAndPreview();
}

CopybookSettings CopybookTab::readSettings() const
{
    CopybookSettings settings;
    const CopybookText text = typedText();
    settings.text = text.practised;
    settings.rowsPerCharacter = m_rowsPerCharacterList->currentIndex() + 1;
    settings.tracingRows = m_tracingRowsList->currentIndex();
    settings.frameKind = ChosenValue(FrameKinds, m_frameKindList);
    settings.frameLineStyle = ChosenValue(FrameLineStyles, m_frameLineStyleList);
    if (m_fontList->currentIndex() > 0) {
        settings.systemFamily = m_fontList->family(m_fontList->currentIndex());
        settings.offsetX = offsetValue(m_horizontalOffsetField->text()).value_or(0);
        settings.offsetY = offsetValue(m_verticalOffsetField->text()).value_or(0);
    }
    settings.modelColour = m_modelColourPanel->colour();
    settings.tracingColour = m_tracingColourPanel->colour();
    settings.frameColour = m_frameColourPanel->colour();
    settings.model = m_modelCheck->isChecked();
    settings.pageNumbers = m_pageNumbersCheck->isChecked();
    settings.doubleSided = m_sidesGroup->chosen(PageSides);
    settings.scale = m_context.scale;
    settings.pinyin = m_pinyinCheck->isChecked();
    if (settings.pinyin)
        settings.readings = PractisedReadings(m_textBox->text(), m_context.data.tables);
    settings.orderRow = m_orderRowCheck->isChecked();
    settings.strokeNames = settings.orderRow && m_strokeNamesCheck->isChecked();
    settings.words = m_wordsCheck->isChecked();
    settings.wordLengths = text.words;
    settings.nameLine = m_nameLineCheck->isChecked();
    if (settings.nameLine)
        settings.title = m_titleBox->text();
    return settings;
}

void CopybookTab::applySettings(const CopybookSettings &settings)
{
    m_rowsPerCharacterList->setCurrentIndex(settings.rowsPerCharacter - 1);
    m_tracingRowsList->setCurrentIndex(settings.tracingRows);
    m_frameKindList->setCurrentIndex(ChoiceIndex(FrameKinds, settings.frameKind));
    m_frameLineStyleList->setCurrentIndex(ChoiceIndex(FrameLineStyles, settings.frameLineStyle));
    for (int index = 0; index < m_fontList->count(); ++index)
        if (m_fontList->family(index) == settings.systemFamily)
            m_fontList->setCurrentIndex(index);
    m_horizontalOffsetField->setText(QString::number(settings.offsetX));
    m_verticalOffsetField->setText(QString::number(settings.offsetY));
    m_modelColourPanel->setColour(settings.modelColour);
    m_tracingColourPanel->setColour(settings.tracingColour);
    m_frameColourPanel->setColour(settings.frameColour);
    m_modelCheck->setChecked(settings.model);
    m_pageNumbersCheck->setChecked(settings.pageNumbers);
    m_pinyinCheck->setChecked(settings.pinyin);
    m_orderRowCheck->setChecked(settings.orderRow);
    m_strokeNamesCheck->setChecked(settings.strokeNames);
    m_wordsCheck->setChecked(settings.words);
    m_nameLineCheck->setChecked(settings.nameLine);
    m_titleBox->setText(settings.title);
    refreshPagesAndPreview();
}

CopybookPageChoices CopybookTab::pageChoices() const
{
    return {ChosenValue(CopybookPageKinds, m_pageKindList), ChosenValue(CardCounts, m_cardCountList), m_pages->zoom()};
}

void CopybookTab::applyPageChoices(const CopybookPageChoices &choices)
{
    m_pageKindList->setCurrentIndex(ChoiceIndex(CopybookPageKinds, choices.kind));
    m_cardCountList->setCurrentIndex(ChoiceIndex(CardCounts, choices.cardsPerPage));
    m_pages->setZoom(choices.zoom);
}

CopybookText CopybookTab::typedText() const
{
    return SplitCopybookText(m_textBox->text(), m_context.data.tables);
}

void CopybookTab::countPages()
{
    if (m_textBox->text().isEmpty()) {
        m_skippedLine->setVisible(false);
        return;
    }
    const CopybookText text = typedText();
    m_skippedLine->setText(skippedLineText(text.skipped));
    m_skippedLine->setVisible(!text.skipped.isEmpty());
    const CopybookSettings settings = readSettings();
    m_pages->setPageCount(cardsPerPage() > 0 ? CharacterCardPageCount(settings.text.size(), cardsPerPage())
                                             : CopybookPlan(settings).pageCount());
}

int CopybookTab::cardsPerPage() const
{
    if (ChosenValue(CopybookPageKinds, m_pageKindList) != CopybookPageKind::Cards)
        return 0;
    return ChosenValue(CardCounts, m_cardCountList);
}

bool CopybookTab::hasText() const
{
    return !m_textBox->text().isEmpty();
}

bool CopybookTab::drawPreviewPage(QPainter &painter, QSizeF pagePoints, int page) const
{
    const CopybookSettings settings = readSettings();
    if (settings.text.isEmpty()) // nothing but skipped characters: a white page
        return true;
    if (cardsPerPage() > 0)
        return CharacterCardsDrawer(settings, cardsPerPage())(painter, m_context.fonts, pagePoints, page).isEmpty();
    return CopybookPageLayout(painter, m_context.fonts, settings, pagePoints.width(), pagePoints.height(), page)
        .complete;
}

void CopybookTab::refreshPagesAndPreview()
{
    countPages();
    m_pages->redraw();
}

void CopybookTab::fontChosen()
{
    m_offsetGroup->setVisible(m_fontList->currentIndex() != 0);
    m_horizontalOffsetField->setText(QStringLiteral("0"));
    m_verticalOffsetField->setText(QStringLiteral("0"));
    refreshPagesAndPreview();
}

void CopybookTab::titleEdited(const QString &title)
{
    // Only a title that comes or goes moves the rows; any other edit redraws.
    const bool titled = !title.trimmed().isEmpty();
    if (titled == m_titled) {
        m_pages->redraw();
        return;
    }
    m_titled = titled;
    refreshPagesAndPreview();
}

void CopybookTab::offsetEdited(const QString &text)
{
    const std::optional<double> value = offsetValue(text);
    if (value && *value >= -MaxCharacterOffset && *value <= MaxCharacterOffset)
        m_pages->redraw();
}

void CopybookTab::chooseColour(ColourPanel *panel)
{
    AskColour(this, panel);
    m_pages->redraw();
}

bool CopybookTab::readyForOutput()
{
    if (m_textBox->text().isEmpty())
        return false;
    if (!typedText().practised.isEmpty())
        return true;
    ShowMessage(this, tr("没有可练习的汉字。"));
    return false;
}

PageFileJob CopybookTab::pageJob() const
{
    const CopybookSettings settings = readSettings();
    PageFileJob job;
    if (cardsPerPage() > 0) {
        job.pageCount = CharacterCardPageCount(settings.text.size(), cardsPerPage());
        job.drawPage = CharacterCardsDrawer(settings, cardsPerPage());
        return job;
    }
    job.pageCount = CopybookPlan(settings).pageCount();
    job.drawPage = CopybookPageDrawer(settings);
    return job;
}

QString CopybookTab::jobName() const
{
    return JobName;
}
