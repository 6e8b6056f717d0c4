#include "copybook/copybook_page_view.h"

#include "copybook/page_commands.h"
#include "copybook/page_preview_area.h"
#include "copybook/copybook_layout.h"
#include "widgets/display_image.h"
#include "widgets/message_box.h"
#include "widgets/number_box.h"
#include "widgets/radio_group.h"
#include "widgets/up_down.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QWheelEvent>
#include <algorithm>
#include <climits>

namespace {

// The preview is an A4 sheet at 96 pixels per inch, whatever the screen.
constexpr QSize PreviewPixels(794, 1123);
// The page list's items; more pages can still be typed or stepped to.
constexpr int PagesListed = 500;
const char *const PageCaption = QT_TRANSLATE_NOOP("CopybookPageView", "页码");

} // namespace

CopybookPageView::CopybookPageView(AppContext &context, PagedCopybook &copybook, QWidget *tab, PageField field,
                                   const Texts &texts)
    : QObject(tab)
    , m_context(context)
    , m_copybook(copybook)
    , m_tab(tab)
    , m_texts(texts)
{
    setObjectName(QStringLiteral("pageView"));
    buildPreview();
    buildPaging(field);
    buildOutput();
    connectPaging();
    connectOutput();
    tab->installEventFilter(this);
}

void CopybookPageView::buildPreview()
{
    m_preview = new DisplayImage;
    m_preview->setObjectName(QStringLiteral("preview"));
    // White until the first page is drawn; the picture is made then.
    m_preview->setFixedSize(PreviewPixels);
    m_previewArea = new PagePreviewArea(m_preview);
    m_previewArea->setObjectName(QStringLiteral("previewArea"));
}

void CopybookPageView::buildPaging(PageField field)
{
    if (field == PageField::List) {
        // The range becomes 1 to the page count once the pages are counted.
        m_pageList = new NumberBox(tr(PageCaption), 1, INT_MAX, {}, 1);
        m_pageList->setObjectName(QStringLiteral("pageField"));
    } else {
        m_plainField = new QLineEdit(QStringLiteral("1"));
        m_plainField->setObjectName(QStringLiteral("pageField"));
        m_plainField->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_plainField));
        m_plainField->setMaximumWidth(60);
    }
    m_pageArrows = new UpDown;
    m_pageArrows->setObjectName(QStringLiteral("pageArrows"));
    m_pageArrows->nameSteps(tr("下一页"), tr("上一页"));
    m_pageCountLabel = new QLabel;
    m_pageCountLabel->setObjectName(QStringLiteral("pageCountLabel"));
}

void CopybookPageView::buildOutput()
{
    m_pictureTypeGroup = RadioGroup::ofChoices(tr("图片类型"), PictureTypes, DefaultPictureType);
    m_pictureTypeGroup->setObjectName(QStringLiteral("pictureTypeGroup"));
    m_resolutionGroup = RadioGroup::ofChoices(tr("分辨率dpi"), Resolutions, DefaultResolution);
    m_resolutionGroup->setObjectName(QStringLiteral("resolutionGroup"));
    m_saveButton = new QPushButton(tr("保存"));
    m_saveButton->setObjectName(QStringLiteral("saveButton"));
    m_saveButton->setToolTip(m_texts.saveTip);
    m_pdfButton = new QPushButton(tr("导出PDF"));
    m_pdfButton->setObjectName(QStringLiteral("pdfButton"));
    m_pdfButton->setToolTip(m_texts.pdfTip);
    m_printButton = new QPushButton(tr("打印"));
    m_printButton->setObjectName(QStringLiteral("printButton"));

    m_saveGroup = new QGroupBox(tr("保存"));
    m_saveGroup->setObjectName(QStringLiteral("saveGroup"));
    auto *save = new QHBoxLayout(m_saveGroup);
    save->addWidget(m_pictureTypeGroup);
    save->addWidget(m_resolutionGroup);
    save->addWidget(m_saveButton);
    save->addWidget(m_pdfButton);
}

void CopybookPageView::connectPaging()
{
    if (m_pageList) {
        connect(m_pageList, &NumberBox::valueChanged, this, &CopybookPageView::showTypedPage);
        connect(m_pageArrows, &UpDown::stepped, this, [this](int page) {
            m_pageList->setValue(page);
            showTypedPage(page);
        });
    } else {
        connect(m_plainField, &QLineEdit::textChanged, this, &CopybookPageView::plainFieldEdited);
        connect(m_plainField, &QLineEdit::editingFinished, this, &CopybookPageView::plainFieldLeft);
        connect(m_pageArrows, &UpDown::stepped, this,
                [this](int page) { m_plainField->setText(QString::number(page)); });
    }
}

void CopybookPageView::connectOutput()
{
    connect(m_saveButton, &QPushButton::clicked, this, &CopybookPageView::savePages);
    connect(m_pdfButton, &QPushButton::clicked, this, &CopybookPageView::exportPdf);
    connect(m_printButton, &QPushButton::clicked, this, &CopybookPageView::printPages);
}

QWidget *CopybookPageView::previewArea() const
{
    return m_previewArea;
}

QWidget *CopybookPageView::pageField() const
{
    return m_pageList ? static_cast<QWidget *>(m_pageList) : m_plainField;
}

PictureType CopybookPageView::pictureType() const
{
    return m_pictureTypeGroup->chosen(PictureTypes);
}

Resolution CopybookPageView::resolution() const
{
    return m_resolutionGroup->chosen(Resolutions);
}

void CopybookPageView::setPageCount(int count)
{
    m_pageCountLabel->setText(m_texts.pageCount.arg(count));
    m_page = 1;
    m_pageCount = count;
    m_pageArrows->setMaximum(count);
    m_pageArrows->setPosition(1);
    if (m_pageList) {
        QStringList pages;
        for (int page = 1; page <= std::min(count, PagesListed); ++page)
            pages << QString::number(page);
        m_pageList->clear();
        m_pageList->addItems(pages);
        m_pageList->setMaximum(std::max(count, 1));
        m_pageList->setValue(1);
    } else {
        showPlainFieldPage(1);
    }
}

void CopybookPageView::redraw()
{
    if (!m_copybook.hasText())
        return;
    m_preview->clearPicture();
    QPainter painter(&m_preview->picture());
    const ScreenScale &scale = m_context.scale;
    painter.scale(scale.PixelsPerPoint, scale.PixelsPerPoint);
    const QSizeF pagePoints(PreviewPixels.width() * scale.PointsPerPixel,
                            PreviewPixels.height() * scale.PointsPerPixel);
    const bool complete = m_copybook.drawPreviewPage(painter, pagePoints, m_page);
    painter.end();
    m_preview->update();
    emit previewDrawn();
    if (!complete)
        ShowMessage(m_tab, NoStrokeDataMessage());
}

bool CopybookPageView::eventFilter(QObject *watched, QEvent *event)
{
    // A wheel turned anywhere on the tab that no control takes pages the preview.
    if (watched == m_tab && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        m_previewArea->scrollByWheel(*wheel);
        wheel->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void CopybookPageView::showTypedPage(int page)
{
    m_page = page;
    m_pageArrows->setPosition(page);
    if (!m_pageCount)
        m_copybook.countPages();
    redraw();
}

void CopybookPageView::showPlainFieldPage(int page)
{
    const QSignalBlocker quiet(m_plainField);
    m_plainField->setText(QString::number(page));
}

void CopybookPageView::plainFieldEdited()
{
    bool ok = false;
    const int page = m_plainField->text().toInt(&ok);
    // Only a usable number is taken while typing; anything else is reported
    // once when the field is left (plainFieldLeft), so typing keeps the focus.
    if (!ok || !isPageInRange(page))
        return;
    showTypedPage(page);
}

void CopybookPageView::plainFieldLeft()
{
    bool ok = false;
    const int page = m_plainField->text().toInt(&ok);
    if (ok && isPageInRange(page))
        return;
    // Undone before the message appears: the field loses the focus to the
    // message, and that must not report the same text a second time.
    showPlainFieldPage(m_page);
    ShowMessage(m_tab, NumberBox::RangeMessage(tr(PageCaption), 1, m_pageCount ? std::max(*m_pageCount, 1) : INT_MAX));
}

bool CopybookPageView::isPageInRange(int page) const
{
    return page >= 1 && (!m_pageCount || page <= std::max(*m_pageCount, 1));
}

PageFileJob CopybookPageView::outputJob() const
{
    PageFileJob job = m_copybook.pageJob();
    job.type = pictureType();
    job.resolution = resolution();
    return job;
}

void CopybookPageView::savePages()
{
    if (m_copybook.readyForOutput())
        SavePagesToChosenFolder(m_tab, m_context.data.fonts, outputJob());
}

void CopybookPageView::exportPdf()
{
    if (m_copybook.readyForOutput())
        ExportPagesAsPdf(m_tab, m_context.fonts, outputJob(), m_copybook.jobName());
}

void CopybookPageView::printPages()
{
    if (!m_copybook.readyForOutput())
        return;
    m_printButton->setEnabled(false);
    m_saveGroup->setEnabled(false);
    PrintPages(m_tab, m_context.data.fonts, m_context.WorkFolder, outputJob(), m_copybook.jobName());
    m_printButton->setEnabled(true);
    m_saveGroup->setEnabled(true);
}
