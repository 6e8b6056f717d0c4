#include "app/greeting.h"

#include <QFontDatabase>
#include <QPainter>
#include <cmath>

namespace {

const QString Greeting = QStringLiteral("少年强则国强");

QString systemKaiFamily()
{
    const QStringList families = QFontDatabase::families();
    for (const QString &name : {QStringLiteral("楷体"), QStringLiteral("KaiTi")})
        if (families.contains(name))
            return name;
    return {};
}

} // namespace

void DrawGreetingOn(QPainter &painter, const StrokeFontSet &fonts, QSize windowSize, const ScreenScale &scale)
{
    const int s = int(std::trunc(windowSize.width() / 6.0 * scale.PointsPerPixel)) - 15;
    const int y = int(std::trunc((windowSize.height() - 200 - s) / 2.0)) - 30;
    if (s <= 0)
        return;
    const qreal emPixels = s * scale.PixelsPerPoint;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QString kai = systemKaiFamily();
    if (!kai.isEmpty()) {
        QFont font(kai);
        font.setPixelSize(qMax(1, qRound(emPixels)));
        painter.setFont(font);
        painter.setPen(Qt::black);
        const QFontMetricsF metrics(font);
        painter.drawText(QPointF(0, y + metrics.ascent()), Greeting);
    } else {
        // Strokes overlap: the whole text fills by winding, or crossings would show as holes.
        QPainterPath text = CharacterPath(fonts, StrokeFontName, Greeting, emPixels, QPointF(0, y));
        text.setFillRule(Qt::WindingFill);
        painter.fillPath(text, Qt::black);
    }
    painter.restore();
}
