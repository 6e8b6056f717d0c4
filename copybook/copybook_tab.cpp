#include "copybook/copybook_tab.h"

#include "app/colour_panel.h"
#include "app/control_building.h"
#include "app/display_image.h"
#include "app/font_list.h"
#include "app/message_box.h"
#include "app/number_box.h"
#include "app/radio_group.h"
#include "app/text_length_limit.h"
#include "app/up_down.h"
#include "copybook/copybook_pages.h"
#include "copybook/page_commands.h"
#include "copybook/page_preview_area.h"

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
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <climits>

namespace {

const QString JobName = QStringLiteral("语文汉字字帖");
constexpr double OffsetLimit = 30;
// The preview is an A4 sheet at 96 pixels per inch, whatever the screen.
const QSize PreviewPixels(794, 1123);
// The page field's list; more pages can still be typed or stepped to.
constexpr int PagesListed = 500;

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
    edt2 = new QLineEdit(CopybookSampleText);
    LimitTextLength(edt2);
    edt2->setMinimumWidth(200);
    pnl14 = new ColourPanel(0x000000, QStringLiteral("首字字范颜色"));
    pnl16 = new ColourPanel(0xC0C0C0, QStringLiteral("描红汉字的颜色"));
    cbb7 = FixedList(FrameKindItems(), FieldGrid);
    cbb8 = FixedList(FrameLineStyleItems(), SolidOuterDashedInner);
    pnl15 = new ColourPanel(0x008080, QString());
    cbb9 = FixedList(NumberItems(1, 15, QStringLiteral("%1行")), 2);
    cbb10 = FixedList(NumberItems(0, 15, QStringLiteral("%1行")), 1);
    chk3 = new QCheckBox(QStringLiteral("首字范"));
    chk3->setChecked(true);
    chk4 = new QCheckBox(QStringLiteral("显示页码"));
    chk4->setChecked(true);
    rg4 = new RadioGroup(QStringLiteral("版面类型"),
                         {QStringLiteral("A4整版"), QStringLiteral("A4两版"), QStringLiteral("A4三版")}, 0);
    rg4->setEnabled(false);
    rg5 = new RadioGroup(QStringLiteral("排版"), {QStringLiteral("单面"), QStringLiteral("双面")}, 0);
    cbb13 = new FontList;
    cbb13->setMaximumWidth(180);
    edt6 = offsetField();
    edt7 = offsetField();
    grp6 = new QGroupBox(QStringLiteral("汉字位置微调"));
    auto *offsets = new QHBoxLayout(grp6);
    offsets->addWidget(Labelled(QStringLiteral("X轴（左）："), edt6));
    offsets->addWidget(Labelled(QStringLiteral("Y轴（上）："), edt7));
    grp6->setVisible(false);
    lbl24 = new QLabel;
    // Any page may be typed, also one beyond the count (it shows only its number).
    edt4 = new NumberBox(QStringLiteral("页码"), 1, INT_MAX, {}, 1);
    ud1 = new UpDown;
    rg6 = new RadioGroup(QStringLiteral("图片类型"), {QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("png")}, 1);
    rg7 = new RadioGroup(QStringLiteral("分辨率dpi"), {QStringLiteral("96"), QStringLiteral("300"), QStringLiteral("600")}, 1);
    btn72 = new QPushButton(QStringLiteral("保存"));
    btn72->setToolTip(QStringLiteral("把每一页保存为图片"));
    btnPdf = new QPushButton(QStringLiteral("导出PDF"));
    btnPdf->setToolTip(QStringLiteral("把整本字帖保存为一个PDF文件，放大后字迹依然清晰"));
    btn76 = new QPushButton(QStringLiteral("打印"));
    btn71 = new QPushButton(QStringLiteral("预览"));
    btn71->setVisible(false);
    img2 = new DisplayImage;
    // White until the first preview is drawn; the picture is made then.
    img2->resize(PreviewPixels);
    scrlbx2 = new PagePreviewArea(img2);

    // The text with its font and page on top, the look below, then the output.
    auto *textRow = new QHBoxLayout;
    textRow->addWidget(new QLabel(QStringLiteral("请输入汉字：")));
    textRow->addWidget(edt2, 1);
    textRow->addWidget(btn71);
    textRow->addWidget(cbb13);
    textRow->addWidget(grp6);
    textRow->addWidget(lbl24);
    textRow->addWidget(new QLabel(QStringLiteral("第")));
    textRow->addWidget(edt4);
    textRow->addWidget(ud1);
    textRow->addWidget(new QLabel(QStringLiteral("页")));

    grp3 = new QGroupBox(QStringLiteral("装饰边框"));
    auto *frame = new QHBoxLayout(grp3);
    frame->addWidget(cbb7);
    frame->addWidget(cbb8);
    frame->addWidget(Labelled(QStringLiteral("框颜色："), pnl15));

    auto *lookRow = new QHBoxLayout;
    lookRow->addWidget(Labelled(QStringLiteral("字颜色："), pnl14));
    lookRow->addWidget(Labelled(QStringLiteral("描红色："), pnl16));
    lookRow->addWidget(grp3);
    lookRow->addWidget(Labelled(QStringLiteral("每个字："), cbb9));
    lookRow->addWidget(Labelled(QStringLiteral("描红："), cbb10));
    lookRow->addWidget(chk3);
    lookRow->addWidget(chk4);
    lookRow->addWidget(rg5);
    lookRow->addStretch();

    grp4 = new QGroupBox(QStringLiteral("保存"));
    auto *save = new QHBoxLayout(grp4);
    save->addWidget(rg6);
    save->addWidget(rg7);
    save->addWidget(btn72);
    save->addWidget(btnPdf);

    auto *outputRow = new QHBoxLayout;
    outputRow->addWidget(rg4);
    outputRow->addWidget(grp4);
    outputRow->addWidget(btn76);
    outputRow->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(textRow);
    layout->addLayout(lookRow);
    layout->addLayout(outputRow);
    layout->addWidget(scrlbx2, 1);
}

void CopybookTab::connectControls()
{
    connect(btn71, &QPushButton::clicked, this, &CopybookTab::DrawCopybookPreview);
    connect(edt2, &QLineEdit::textChanged, this, &CopybookTab::edt2Change);
    edt2->installEventFilter(this);
    connect(cbb9, &QComboBox::currentIndexChanged, this, &CopybookTab::edt2Change);
    for (QComboBox *list : {cbb7, cbb8, cbb10})
        connect(list, &QComboBox::currentIndexChanged, btn71, &QPushButton::click);
    for (QCheckBox *box : {chk3, chk4})
        connect(box, &QCheckBox::toggled, btn71, &QPushButton::click);
    for (ColourPanel *panel : {pnl14, pnl15, pnl16})
        connect(panel, &ColourPanel::clicked, this, [this, panel] { chooseColour(panel); });
    connect(rg4, &RadioGroup::clicked, btn71, &QPushButton::click);
    connect(rg5, &RadioGroup::clicked, this, [this] {
        RefreshCopybookPages();
        btn71->click();
    });
    connect(cbb13, &QComboBox::currentIndexChanged, this, &CopybookTab::cbb13Change);
    connect(edt4, &NumberBox::valueChanged, this, &CopybookTab::edt4Change);
    connect(ud1, &UpDown::stepped, this, [this](int page) {
        edt4->setValue(page);
        edt4Change(page);
    });
    for (QLineEdit *field : {edt6, edt7})
        connect(field, &QLineEdit::textChanged, this, &CopybookTab::edt6Change);
    connect(btn72, &QPushButton::clicked, this, &CopybookTab::btn72Click);
    connect(btnPdf, &QPushButton::clicked, this, &CopybookTab::exportPdfClick);
    connect(btn76, &QPushButton::clicked, this, &CopybookTab::btn76Click);
}

bool CopybookTab::eventFilter(QObject *watched, QEvent *event)
{
    // A right click selects the whole text, ready to be typed over.
    if (watched == edt2 && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
        edt2->selectAll();
    return QWidget::eventFilter(watched, event);
}

void CopybookTab::wheelEvent(QWheelEvent *event)
{
    scrlbx2->scrollByWheel(*event);
    event->accept();
}

CopybookSettings CopybookTab::readSettings() const
{
    CopybookSettings settings;
    settings.text = edt2->text();
    settings.rowsPerCharacter = cbb9->currentIndex() + 1;
    settings.tracingRows = cbb10->currentIndex();
    settings.frameKind = cbb7->currentIndex();
    settings.frameLineStyle = cbb8->currentIndex();
    if (cbb13->currentIndex() > 0) {
        settings.systemFamily = cbb13->currentText();
        settings.offsetX = offsetValue(edt6->text()).value_or(0);
        settings.offsetY = offsetValue(edt7->text()).value_or(0);
    }
    settings.modelColour = pnl14->colour();
    settings.tracingColour = pnl16->colour();
    settings.frameColour = pnl15->colour();
    settings.model = chk3->isChecked();
    settings.pageNumbers = chk4->isChecked();
    settings.doubleSided = rg5->index() == 1;
    settings.scale = m_context.scale;
    return settings;
}

PictureType CopybookTab::pictureType() const
{
    return PictureType(rg6->index());
}

Resolution CopybookTab::resolution() const
{
    return Resolution(rg7->index());
}

void CopybookTab::RefreshCopybookPages()
{
    if (edt2->text().isEmpty())
        return;
    const int count = CopybookPageCount(edt2->text().size(), cbb9->currentIndex() + 1);
    lbl24->setText(QStringLiteral("共：%1 页A4纸").arg(count));
    m_page = 1;
    m_pageCountKnown = true;
    ud1->setMaximum(count);
    ud1->setPosition(1);
    QStringList pages;
    for (int page = 1; page <= std::min(count, PagesListed); ++page)
        pages << QString::number(page);
    edt4->clear();
    edt4->addItems(pages);
    edt4->setValue(1);
}

void CopybookTab::DrawCopybookPreview()
{
    if (edt2->text().isEmpty())
        return;
    img2->clearPicture();
    QPainter painter(&img2->picture());
    const ScreenScale &scale = m_context.scale;
    painter.scale(scale.PixelsPerPoint, scale.PixelsPerPoint);
    const CopybookPageOutcome outcome =
        CopybookPageLayout(painter, m_context.fonts, readSettings(), PreviewPixels.width() * scale.PointsPerPixel,
                           PreviewPixels.height() * scale.PointsPerPixel, m_page);
    painter.end();
    img2->update();
    if (!outcome.complete)
        ShowMessage(this, NoStrokeDataMessage);
}

void CopybookTab::edt2Change()
{
    RefreshCopybookPages();
    btn71->click();
}

void CopybookTab::cbb13Change()
{
    grp6->setVisible(cbb13->currentIndex() != 0);
    edt6->setText(QStringLiteral("0"));
    edt7->setText(QStringLiteral("0"));
    edt2Change();
}

void CopybookTab::edt4Change(int page)
{
    m_page = page;
    ud1->setPosition(page);
    if (!m_pageCountKnown)
        RefreshCopybookPages();
    btn71->click();
}

void CopybookTab::edt6Change(const QString &text)
{
    const std::optional<double> value = offsetValue(text);
    if (value && *value >= -OffsetLimit && *value <= OffsetLimit)
        btn71->click();
}

void CopybookTab::chooseColour(ColourPanel *panel)
{
    AskColour(this, panel);
    btn71->click();
}

void CopybookTab::btn72Click()
{
    if (!edt2->text().isEmpty())
        SavePagesToChosenFolder(this, m_context.data.fonts, pageJob());
}

void CopybookTab::exportPdfClick()
{
    if (!edt2->text().isEmpty())
        ExportPagesAsPdf(this, m_context.fonts, pageJob(), JobName);
}

void CopybookTab::btn76Click()
{
    if (edt2->text().isEmpty())
        return;
    btn76->setEnabled(false);
    grp4->setEnabled(false);
    PrintPages(this, m_context.data.fonts, m_context.WorkFolder, pageJob(), JobName);
    btn76->setEnabled(true);
    grp4->setEnabled(true);
}

PageFileJob CopybookTab::pageJob() const
{
    const CopybookSettings settings = readSettings();
    PageFileJob job;
    job.pageCount = CopybookPageCount(settings.text.size(), settings.rowsPerCharacter);
    job.type = pictureType();
    job.resolution = resolution();
    job.drawPage = CopybookPageDrawer(settings);
    return job;
}
