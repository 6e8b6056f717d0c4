#include "lettercopybook/letter_tab.h"

#include "lettercopybook/letter_page_files.h"
#include "widgets/colour_panel.h"
#include "widgets/control_building.h"
#include "widgets/radio_group.h"
#include "widgets/select_all_on_right_click.h"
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
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

const QString DefaultDigitText = QStringLiteral("0123456789");
// The editing shortcuts arrive with control characters as their text; they
// insert nothing of their own, so they pass (a paste is filtered apart).
bool isEditingShortcut(const QKeyEvent &key)
{
    for (QKeySequence::StandardKey shortcut :
         {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo})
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
    , m_pages(new CopybookPageView(context, *this, this, CopybookPageView::PageField::Plain,
                                   {tr("共：%1 页"), tr("把字帖的每一页保存为图片（Ctrl+S）"),
                                    tr("把整本字帖保存为一个PDF文件，放大打印也清晰")}))
{
    buildControls();
    connectControls();
}

void LetterCopybookTab::buildControls()
{
    buildTextControls();
    buildLookControls();
    nameControls();

    auto *controls = new QVBoxLayout;
    controls->setContentsMargins(8, 6, 8, 6);
    controls->setSpacing(4);
    controls->addLayout(textRow());
    controls->addLayout(settingsRow());
    controls->addLayout(saveRow());

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addLayout(controls);
    page->addWidget(m_pages->previewArea(), 1);
}

void LetterCopybookTab::buildTextControls()
{
    const LetterCopybookSettings defaults;
    m_kindGroup = RadioGroup::ofChoices(tr("字帖类型"), LetterKinds, defaults.kind);
    m_digitCountGroup = RadioGroup::ofChoices(tr("位数"), DigitsPerCell, defaults.digitPairs);
    m_digitCountGroup->setVisible(false);
    m_textBox = new QLineEdit(defaults.text);
    LimitTextLength(m_textBox);
    m_textBox->setMinimumWidth(300);
    // Keys and pastes are filtered (eventFilter); a right click selects the whole text.
    m_textBox->installEventFilter(this);
    SelectAllOnRightClick(m_textBox);
    m_letterChartButton = new QPushButton(tr("英文字母书写顺序图"));
    ShowAccessKey(m_letterChartButton, u'L');
}

void LetterCopybookTab::buildLookControls()
{
    const LetterCopybookSettings defaults;
    // The row lists count from 1 and from 0 rows.
    m_rowsPerUnitList = FixedList(NumberItems(1, MaxRowsPerLetter, tr("%1行")), defaults.rowsPerUnit - 1);
    m_tracingRowsList = FixedList(NumberItems(0, MaxLetterTracingRows, tr("%1行")), defaults.tracingRows);
    m_modelCheck = new QCheckBox(tr("首字范"));
    m_modelCheck->setChecked(defaults.firstModel);
    m_pageNumbersCheck = new QCheckBox(tr("显示页码"));
    m_pageNumbersCheck->setChecked(defaults.pageNumbers);
    m_modelColourPanel = new ColourPanel(defaults.modelColour, tr("首字字范的颜色"));
    m_tracingColourPanel = new ColourPanel(defaults.tracingColour, tr("描红文字的颜色"));
    m_frameColourPanel = new ColourPanel(defaults.lineColour, QString());
}

void LetterCopybookTab::nameControls()
{
    NameObjects({{m_kindGroup, "kindGroup"},
                 {m_digitCountGroup, "digitCountGroup"},
                 {m_textBox, "textBox"},
                 {m_letterChartButton, "letterChartButton"},
                 {m_rowsPerUnitList, "rowsPerUnitList"},
                 {m_tracingRowsList, "tracingRowsList"},
                 {m_modelCheck, "modelCheck"},
                 {m_pageNumbersCheck, "pageNumbersCheck"},
                 {m_modelColourPanel, "modelColourPanel"},
                 {m_tracingColourPanel, "tracingColourPanel"},
                 {m_frameColourPanel, "frameColourPanel"}});
}

QHBoxLayout *LetterCopybookTab::textRow()
{
    auto *row = new QHBoxLayout;
    row->addWidget(m_kindGroup);
    row->addWidget(m_digitCountGroup);
    row->addWidget(Labelled(tr("请输入字母或数字："), m_textBox), 1);
    row->addWidget(m_letterChartButton);
    return row;
}

QHBoxLayout *LetterCopybookTab::settingsRow()
{
    auto *row = new QHBoxLayout;
    row->addWidget(Labelled(tr("每个字："), m_rowsPerUnitList));
    row->addWidget(Labelled(tr("描红："), m_tracingRowsList));
    row->addWidget(m_modelCheck);
    row->addWidget(m_pageNumbersCheck);
    row->addWidget(Labelled(tr("字颜色："), m_modelColourPanel));
    row->addWidget(Labelled(tr("描红色："), m_tracingColourPanel));
    row->addWidget(Labelled(tr("线颜色："), m_frameColourPanel));
    row->addWidget(pageRow());
    row->addStretch();
    return row;
}

QWidget *LetterCopybookTab::pageRow()
{
    auto *pageRow = new QWidget;
    auto *layout = new QHBoxLayout(pageRow);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(new QLabel(tr("第")));
    layout->addWidget(m_pages->pageField());
    layout->addWidget(m_pages->pageArrows());
    layout->addWidget(new QLabel(tr("页")));
    layout->addSpacing(8);
    layout->addWidget(m_pages->pageCountLabel());
    // Never wider than its contents: space the row has to spare would
    // otherwise go to the labels and part "第" and "页" from the field.
    pageRow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return pageRow;
}

QHBoxLayout *LetterCopybookTab::saveRow()
{
    m_pages->saveGroup()->layout()->setContentsMargins(6, 2, 6, 2);
    auto *row = new QHBoxLayout;
    row->addWidget(m_pages->saveGroup());
    row->addWidget(m_pages->printButton());
    row->addWidget(m_pages->zoomList());
    row->addStretch();
    return row;
}

void LetterCopybookTab::connectControls()
{
    connect(m_textBox, &QLineEdit::textChanged, this, &LetterCopybookTab::textEdited);
    connect(m_kindGroup, &RadioGroup::clicked, this, &LetterCopybookTab::kindChosen);
    connect(m_digitCountGroup, &RadioGroup::clicked, this, &LetterCopybookTab::textEdited);
    connect(m_rowsPerUnitList, &QComboBox::currentIndexChanged, this, [this] {
        countPages();
        m_pages->redraw();
    });
    connect(m_tracingRowsList, &QComboBox::currentIndexChanged, m_pages, &CopybookPageView::redraw);
    connect(m_modelCheck, &QCheckBox::clicked, m_pages, &CopybookPageView::redraw);
    connect(m_pageNumbersCheck, &QCheckBox::clicked, m_pages, &CopybookPageView::redraw);
    for (ColourPanel *panel : {m_modelColourPanel, m_tracingColourPanel, m_frameColourPanel})
        connect(panel, &ColourPanel::clicked, this, [this, panel] { chooseColour(panel); });
    connect(m_letterChartButton, &QPushButton::clicked, this, &LetterCopybookTab::letterChartRequested);
}

LetterKind LetterCopybookTab::kind() const
{
    return m_kindGroup->chosen(LetterKinds);
}

LetterCopybookSettings LetterCopybookTab::settings() const
{
    LetterCopybookSettings s;
    s.text = m_textBox->text();
    s.kind = kind();
    s.digitPairs = m_digitCountGroup->chosen(DigitsPerCell);
    s.rowsPerUnit = m_rowsPerUnitList->currentIndex() + 1;
    s.tracingRows = m_tracingRowsList->currentIndex();
    s.firstModel = m_modelCheck->isChecked();
    s.pageNumbers = m_pageNumbersCheck->isChecked();
    s.modelColour = m_modelColourPanel->colour();
    s.tracingColour = m_tracingColourPanel->colour();
    s.lineColour = m_frameColourPanel->colour();
    return s;
}

void LetterCopybookTab::applySettings(const LetterCopybookSettings &s)
{
    m_digitCountGroup->setIndex(ChoiceIndex(DigitsPerCell, s.digitPairs));
    m_rowsPerUnitList->setCurrentIndex(s.rowsPerUnit - 1);
    m_tracingRowsList->setCurrentIndex(s.tracingRows);
    m_modelCheck->setChecked(s.firstModel);
    m_pageNumbersCheck->setChecked(s.pageNumbers);
    m_modelColourPanel->setColour(s.modelColour);
    m_tracingColourPanel->setColour(s.tracingColour);
    m_frameColourPanel->setColour(s.lineColour);
    if (s.kind == kind()) {
        countPages();
        m_pages->redraw();
        return;
    }
    // The text of the kind left is kept for its return; choosing the kind
    // recounts the pages and redraws with all the rest.
    (kind() == LetterKind::Digits ? m_savedDigitText : m_savedLetterText) = m_textBox->text();
    m_kindGroup->setIndex(ChoiceIndex(LetterKinds, s.kind));
    kindChosen();
}

void LetterCopybookTab::countPages()
{
    if (m_textBox->text().isEmpty())
        return;
    m_pages->setPageCount(LetterPageCount(settings()));
}

void LetterCopybookTab::textEdited()
{
    (kind() == LetterKind::Digits ? m_savedDigitText : m_savedLetterText) = m_textBox->text();
    countPages();
    m_pages->redraw();
}

void LetterCopybookTab::kindChosen()
{
    const bool digits = kind() == LetterKind::Digits;
    m_digitCountGroup->setVisible(digits);
    m_letterChartButton->setVisible(!digits);
    // A new text brings its own recount and preview through textEdited; the
    // same text does not, so both run here as well.
    if (digits)
        m_textBox->setText(m_savedDigitText.isEmpty() ? DefaultDigitText : m_savedDigitText);
    else
        m_textBox->setText(m_savedLetterText);
    countPages();
    m_pages->redraw();
}

bool LetterCopybookTab::hasText() const
{
    return !m_textBox->text().isEmpty();
}

bool LetterCopybookTab::drawPreviewPage(QPainter &painter, QSizeF pagePoints, int page) const
{
    DrawLetterCopybookPage(painter, m_context.fonts, settings(), page, pagePoints, LetterSurface::Preview,
                           m_context.scale);
    return true;
}

void LetterCopybookTab::chooseColour(ColourPanel *panel)
{
    AskColour(this, panel);
    m_pages->redraw();
}

void LetterCopybookTab::tabOpened()
{
    if (m_savedLetterText.isEmpty())
        m_savedLetterText = m_textBox->text();
}

void LetterCopybookTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_shownOnce)
        return;
    m_shownOnce = true;
    countPages();
    m_pages->redraw();
}

void LetterCopybookTab::pasteFiltered()
{
    QString wanted;
    for (const QChar ch : QGuiApplication::clipboard()->text())
        if (IsLetterCopybookCharacter(ch, kind()))
            wanted += ch;
    if (wanted.isEmpty())
        return;
    if (!m_textBox->hasSelectedText()) {
        // A cursor that has moved keeps the paste apart from the typing before
        // it, so that Ctrl+Z takes back the paste alone, as after any paste.
        const int at = m_textBox->cursorPosition();
        m_textBox->setCursorPosition(at > 0 ? at - 1 : at + 1);
        m_textBox->setCursorPosition(at);
    }
    m_textBox->insert(wanted);
}

bool LetterCopybookTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_textBox && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Paste)) {
            pasteFiltered();
            return true;
        }
        return refusedKey(*key, kind());
    }
    return QWidget::eventFilter(watched, event);
}

PageFileJob LetterCopybookTab::pageJob() const
{
    const LetterCopybookSettings s = settings();
    PageFileJob job;
    job.pageCount = LetterPageCount(s);
    job.drawPage = LetterPageDrawer(s, m_context.scale);
    return job;
}

QString LetterCopybookTab::jobName() const
{
    return LetterJobName(kind());
}
