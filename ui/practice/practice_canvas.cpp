#include "practice/practice_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTabletEvent>
#include <QTouchEvent>
#include <QVariantAnimation>

namespace {

// The mouse and a finger draw at this pressure.
constexpr qreal DefaultPressure = 0.7;
constexpr int FadeMilliseconds = 700;

} // namespace

PracticeCanvas::PracticeCanvas(QWidget *parent) : DisplayImage(parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_TabletTracking, false);
    setCursor(Qt::CrossCursor);
    m_fade = new QVariantAnimation(this);
    m_fade->setDuration(FadeMilliseconds);
    m_fade->setStartValue(1.0);
    m_fade->setEndValue(0.0);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_fadingOpacity = value.toReal();
        update();
    });
    connect(m_fade, &QVariantAnimation::finished, this, [this] {
        m_fading = QImage();
        update();
    });
}

void PracticeCanvas::showCell(const StrokeFontSet &fonts, const QString &ch, const StrokeChartSettings &look,
                              const PracticeCellContent &content)
{
    m_ink.clear();
    m_tool = Tool::None;
    clearPicture();
    m_geometry = PracticeCellLayout(fonts, ch, size());
    QPainter painter(&picture());
    DrawPracticeCell(painter, fonts, ch, m_geometry, look, content);
    update();
}

void PracticeCanvas::showReview(const StrokeFontSet &fonts, const QString &ch, const StrokeChartSettings &look,
                                const PracticeReview &review)
{
    m_ink.clear();
    m_tool = Tool::None;
    clearPicture();
    m_geometry = PracticeCellLayout(fonts, ch, size());
    QPainter painter(&picture());
    DrawPracticeReview(painter, fonts, ch, m_geometry, look, review);
    update();
}

void PracticeCanvas::setInkEnabled(bool enabled)
{
    m_inkEnabled = enabled;
    if (!enabled) {
        m_ink.clear();
        m_tool = Tool::None;
        update();
    }
}

void PracticeCanvas::fadeLastInk()
{
    m_fade->stop();
    // Drawn once into a layer of its own, so that its overlapping segments do
    // not darken as the layer fades.
    const qreal ratio = devicePixelRatioF();
    m_fading = QImage((QSizeF(size()) * ratio).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    m_fading.setDevicePixelRatio(ratio);
    m_fading.fill(Qt::transparent);
    {
        QPainter painter(&m_fading);
        painter.setRenderHint(QPainter::Antialiasing, true);
        drawInk(painter, m_ink);
    }
    m_ink.clear();
    m_fadingOpacity = 1;
    m_fade->start();
    update();
}

qreal PracticeCanvas::inkWidth(qreal pressure) const
{
    const qreal full = PracticeInkWidthUnits * m_geometry.cell.fsize / DesignSquare;
    return std::max<qreal>(1.5, full * (0.3 + 0.7 * std::clamp<qreal>(pressure, 0, 1)));
}

void PracticeCanvas::begin(Tool tool, QPointF position, qreal pressure)
{
    if (!m_inkEnabled || m_tool != Tool::None)
        return;
    m_tool = tool;
    m_ink = {{position, inkWidth(pressure)}};
    update();
}

void PracticeCanvas::extend(Tool tool, QPointF position, qreal pressure)
{
    if (m_tool != tool)
        return;
    m_ink.append({position, inkWidth(pressure)});
    update();
}

void PracticeCanvas::finish(Tool tool, QPointF position, qreal pressure)
{
    if (m_tool != tool)
        return;
    extend(tool, position, pressure);
    m_tool = Tool::None;
    const QTransform toDesign = m_geometry.designToPixels().inverted();
    StrokeLine stroke;
    stroke.reserve(m_ink.size());
    for (const InkPoint &point : m_ink)
        stroke.append(toDesign.map(point.position));
    emit strokeDrawn(stroke);
}

void PracticeCanvas::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (!m_inkEnabled)
        emit cellClicked(m_geometry.designToPixels().inverted().map(event->position()));
    begin(Tool::Mouse, event->position(), DefaultPressure);
}

void PracticeCanvas::mouseMoveEvent(QMouseEvent *event)
{
    extend(Tool::Mouse, event->position(), DefaultPressure);
}

void PracticeCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        finish(Tool::Mouse, event->position(), DefaultPressure);
}

void PracticeCanvas::tabletEvent(QTabletEvent *event)
{
    // Accepted, so that no mouse events are made up from the pen's.
    event->accept();
    switch (event->type()) {
    case QEvent::TabletPress: begin(Tool::Pen, event->position(), event->pressure()); break;
    case QEvent::TabletMove: extend(Tool::Pen, event->position(), event->pressure()); break;
    case QEvent::TabletRelease: finish(Tool::Pen, event->position(), event->pressure()); break;
    default: break;
    }
}

bool PracticeCanvas::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto *touch = static_cast<QTouchEvent *>(event);
        if (touch->points().isEmpty())
            return true;
        // The first finger writes; any other is ignored.
        const QEventPoint &point = touch->points().first();
        if (event->type() == QEvent::TouchBegin)
            begin(Tool::Touch, point.position(), DefaultPressure);
        else if (event->type() == QEvent::TouchUpdate)
            extend(Tool::Touch, point.position(), DefaultPressure);
        else
            finish(Tool::Touch, point.position(), DefaultPressure);
        event->accept();
        return true;
    }
    case QEvent::TouchCancel:
        if (m_tool == Tool::Touch) {
            m_tool = Tool::None;
            m_ink.clear();
            update();
        }
        return true;
    default: return DisplayImage::event(event);
    }
}

void PracticeCanvas::drawInk(QPainter &painter, const QList<InkPoint> &ink) const
{
    if (ink.isEmpty())
        return;
    const QColor colour = QColor::fromRgba(PracticeInkColour);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(ink.first().position, ink.first().width / 2, ink.first().width / 2);
    for (qsizetype i = 1; i < ink.size(); ++i) {
        QPen pen(colour, (ink[i - 1].width + ink[i].width) / 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        painter.drawLine(ink[i - 1].position, ink[i].position);
    }
}

void PracticeCanvas::paintEvent(QPaintEvent *event)
{
    DisplayImage::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (!m_fading.isNull()) {
        painter.setOpacity(m_fadingOpacity);
        painter.drawImage(QPointF(0, 0), m_fading);
        painter.setOpacity(1);
    }
    drawInk(painter, m_ink);
}
