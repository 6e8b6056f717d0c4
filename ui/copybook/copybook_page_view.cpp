#include "copybook/copybook_page_view.h"

#include "copybook/page_commands.h"
#include "copybook/page_preview_area.h"
#include "copybook/copybook_layout.h"
#include "widgets/control_building.h"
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
#include <QComboBox>
#include <QShortcut>
#include <QStyle>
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
    : QObject(tab), m_context(context), m_copybook(copybook), m_tab(tab), m_texts(texts)
{
    setObjectName(QStringLiteral("pageView"));
    buildPreview();
    buildPaging(field);
    buildOutput();
    buildZoom();
    connectPaging();
    connectOutput();
    tab->installEventFilter(this);
    m_previewArea->installEventFilter(this);
    m_previewArea->viewport()->installEventFilter(this);
}

void CopybookPageView::buildZoom()
{
    m_zoomList = new QComboBox;
    m_zoomList->setObjectName(QStringLiteral("zoomList"));
    m_zoomList->addItems(ChoiceCaptions(PreviewZooms));
    setZoom(DefaultPreviewZoom);
    m_zoomList->setToolTip(tr("预览的大小：整页、页宽或原大（Ctrl+滚轮，Ctrl+0 原大）"));
    connect(m_zoomList, &QComboBox::currentIndexChanged, this, &CopybookPageView::fitPreview);
    auto *actualSize = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), m_tab);
    actualSize->setContext(Qt::WidgetWithChildrenShortcut);
    connect(actualSize, &QShortcut::activated, this, [this] { setZoom(PreviewZoom::Actual); });
}

PreviewZoom CopybookPageView::zoom() const
{
    return ChoiceAt(PreviewZooms, m_zoomList->currentIndex());
}

void CopybookPageView::setZoom(PreviewZoom zoom)
{
    m_zoomList->setCurrentIndex(ChoiceIndex(PreviewZooms, zoom));
}

void CopybookPageView::stepZoom(int direction)
{
    m_zoomList->setCurrentIndex(std::clamp(m_zoomList->currentIndex() + direction, 0, m_zoomList->count() - 1));
}

void CopybookPageView::fitPreview()
{
    // The room inside the scroll box, less a scroll bar's width so that
    // the page width does not bring up the bar that would then cover it.
    const int bar = m_previewArea->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QSize room =
        m_previewArea->size() - QSize(2 * m_previewArea->frameWidth() + bar, 2 * m_previewArea->frameWidth());
    QSize size = PreviewPixels;
    switch (zoom()) {
    case PreviewZoom::WholePage: size = PreviewPixels.scaled(room + QSize(bar, 0), Qt::KeepAspectRatio); break;
    case PreviewZoom::PageWidth:
        size = QSize(room.width(), room.width() * PreviewPixels.height() / PreviewPixels.width());
        break;
    case PreviewZoom::Actual: break;
    }
    size = size.expandedTo(QSize(40, 56));
    if (size == m_preview->size())
        return;
    m_preview->setFixedSize(size);
    redraw();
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
    // A button's shortcut works while its tab is shown: the two copybook
    // tabs and the stroke tab each take Ctrl+S for their own 保存.
    m_saveButton->setShortcut(QKeySequence::Save);
    m_printButton->setShortcut(QKeySequence::Print);
    m_printButton->setToolTip(tr("打印字帖（Ctrl+P）"));
    ShowAccessKey(m_saveButton, u'S');
    ShowAccessKey(m_pdfButton, u'E');
    ShowAccessKey(m_printButton, u'P');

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
    const qreal zoom = qreal(m_preview->width()) / PreviewPixels.width();
    painter.scale(zoom * scale.PixelsPerPoint, zoom * scale.PixelsPerPoint);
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
    if (watched == m_previewArea && event->type() == QEvent::Resize)
        fitPreview();
    const bool onPreview = watched == m_previewArea->viewport();
    if ((watched == m_tab || onPreview) && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        if (onPreview && !(wheel->modifiers() & Qt::ControlModifier))
            return false; // the scroll box pages by itself
        if (wheel->modifiers() & Qt::ControlModifier)
            stepZoom(wheel->angleDelta().y() > 0 ? +1 : -1);
        else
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
