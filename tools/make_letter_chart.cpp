// Draws the letter writing-order chart (resources/letter_chart.png) from the
// hand-written stroke data in tools/letter_strokes.txt: the 26 letters as
// capital and small pairs on four-line rules, every stroke with its number
// and an arrow for its direction. The stroke numbers use the program's own
// manuscript font, so the picture depends on no installed font.
//
// Run from the repository root:
//   build/tools/make_letter_chart           writes resources/letter_chart.png
//   build/tools/make_letter_chart --check   compares a fresh drawing with it

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextStream>
#include <QtMath>
#include <cstdio>

namespace {

constexpr int ChartWidth = 1518;
constexpr int ChartHeight = 1073;
constexpr qreal Unit = 5.0; // pixels per data unit: a rule gap is 10 units
constexpr qreal RowPitch = ChartHeight / 4.0;
constexpr qreal PanelMargin = 44; // white paper above the first rule and below the fourth
constexpr qreal CellWidth = ChartWidth / 7.0;
constexpr qreal InkWidth = 0.9; // units
constexpr qreal NumberRadius = 1.5;
constexpr qreal NumberDistance = 2.6;      // from the stroke's start to the number's centre
constexpr qreal MinimumNumberGap = 0.4;    // white between two number discs of a letter
constexpr qreal ShortestArrowedStroke = 2; // a dot shows no direction

const QColor Paper(0xFF, 0xFF, 0xFF);
const QColor Rule(0x86, 0xA8, 0xD8);
const QColor Baseline(0xE0, 0x70, 0x70);
const QColor Ink(0x1F, 0x2D, 0x4F);
const QColor Marker(0xD9, 0x34, 0x2B);

struct Stroke {
    QPainterPath path;
    QPointF numberShift;
};

using Letters = QMap<QChar, QList<Stroke>>;

[[noreturn]] void fail(const QString &why)
{
    std::fprintf(stderr, "make_letter_chart: %s\n", qPrintable(why));
    std::exit(1);
}

// One stroke line: path commands, then an optional "@ dx dy".
Stroke parseStroke(const QStringList &words, int lineNumber)
{
    Stroke stroke;
    int at = 0;
    const auto number = [&](int count) {
        QList<qreal> values;
        for (int i = 0; i < count; ++i) {
            bool ok = false;
            const qreal v = at < words.size() ? words[at].toDouble(&ok) : 0;
            if (!ok)
                fail(QStringLiteral("line %1: a number is missing or malformed").arg(lineNumber));
            values << v;
            ++at;
        }
        return values;
    };
    while (at < words.size()) {
        const QString command = words[at++];
        if (command == QLatin1String("M")) {
            const auto v = number(2);
            stroke.path.moveTo(v[0], v[1]);
        } else if (command == QLatin1String("L")) {
            const auto v = number(2);
            stroke.path.lineTo(v[0], v[1]);
        } else if (command == QLatin1String("C")) {
            const auto v = number(6);
            stroke.path.cubicTo(v[0], v[1], v[2], v[3], v[4], v[5]);
        } else if (command == QLatin1String("E")) {
            const auto v = number(6);
            const QRectF box(v[0] - v[2], v[1] - v[3], 2 * v[2], 2 * v[3]);
            if (stroke.path.elementCount() == 0)
                stroke.path.arcMoveTo(box, v[4]);
            stroke.path.arcTo(box, v[4], v[5]);
        } else if (command == QLatin1String("@")) {
            const auto v = number(2);
            stroke.numberShift = QPointF(v[0], v[1]);
        } else {
            fail(QStringLiteral("line %1: unknown command \"%2\"").arg(lineNumber).arg(command));
        }
    }
    if (stroke.path.elementCount() < 2)
        fail(QStringLiteral("line %1: a stroke needs a start and somewhere to go").arg(lineNumber));
    return stroke;
}

Letters readLetters(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(QStringLiteral("cannot read %1: %2").arg(fileName, file.errorString()));
    Letters letters;
    QTextStream in(&file);
    for (int lineNumber = 1; !in.atEnd(); ++lineNumber) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString letter = words.takeFirst();
        if (letter.size() != 1 || !letter[0].isLetter() || letter[0].unicode() > 0x7F)
            fail(QStringLiteral("line %1: \"%2\" is no Latin letter").arg(lineNumber).arg(letter));
        letters[letter[0]] << parseStroke(words, lineNumber);
    }
    for (char c = 'A'; c <= 'Z'; ++c) {
        if (!letters.contains(QLatin1Char(c)) || !letters.contains(QLatin1Char(c + 32)))
            fail(QStringLiteral("%1 or %2 has no strokes").arg(QLatin1Char(c)).arg(QLatin1Char(c + 32)));
    }
    return letters;
}

// The direction of writing at a point of a path, as a unit vector.
QPointF directionAt(const QPainterPath &path, qreal percent)
{
    const qreal angle = qDegreesToRadians(path.angleAtPercent(percent));
    return QPointF(qCos(angle), -qSin(angle));
}

void drawNumber(QPainter &painter, const QRawFont &digits, int number, QPointF centre)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Marker);
    painter.drawEllipse(centre, NumberRadius, NumberRadius);
    QPainterPath text;
    const QList<quint32> glyphs = digits.glyphIndexesForString(QString::number(number));
    qreal x = 0;
    const QList<QPointF> advances = digits.advancesForGlyphIndexes(glyphs);
    for (int i = 0; i < glyphs.size(); ++i) {
        text.addPath(digits.pathForGlyph(glyphs[i]).translated(x, 0));
        x += advances[i].x();
    }
    // Digits 1.8 units tall fit the disc.
    const QRectF ink = text.boundingRect();
    const qreal scale = 1.8 / ink.height();
    QTransform place;
    place.translate(centre.x(), centre.y());
    place.scale(scale, scale);
    place.translate(-ink.center().x(), -ink.center().y());
    painter.setBrush(Paper);
    painter.drawPath(place.map(text));
}

void drawArrowHead(QPainter &painter, const QPainterPath &path)
{
    const QPointF end = path.pointAtPercent(1);
    const QPointF along = directionAt(path, 0.999);
    const QPointF across(-along.y(), along.x());
    const QPointF tip = end + along * 1.6;
    QPolygonF head{tip, tip - along * 2.6 + across * 1.25, tip - along * 1.9, tip - along * 2.6 - across * 1.25};
    painter.setPen(Qt::NoPen);
    painter.setBrush(Marker);
    painter.drawPolygon(head);
}

// One letter with its origin at the left end of the first rule of its cell half.
void drawLetter(QPainter &painter, const QRawFont &digits, const QList<Stroke> &strokes, qreal centreX)
{
    QRectF extent;
    for (const Stroke &stroke : strokes)
        extent |= stroke.path.boundingRect();
    painter.save();
    painter.translate(centreX - extent.center().x(), 0);
    QPen pen(Ink, InkWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (const Stroke &stroke : strokes) {
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(stroke.path);
    }
    // Markers go over all the ink, so no later stroke covers an earlier number.
    QList<QPointF> numbers;
    for (int i = 0; i < strokes.size(); ++i) {
        const QPainterPath &path = strokes[i].path;
        if (path.length() >= ShortestArrowedStroke)
            drawArrowHead(painter, path);
        const QPointF start = path.pointAtPercent(0);
        const QPointF centre = start - directionAt(path, 0.001) * NumberDistance + strokes[i].numberShift;
        // Discs that touch read as one blot (M's and W's 1 and 2 once did): "@ dx dy" moves them apart.
        for (int other = 0; other < numbers.size(); ++other) {
            if (QLineF(numbers[other], centre).length() < 2 * NumberRadius + MinimumNumberGap)
                fail(QStringLiteral("the numbers %1 and %2 of a letter touch: move one with \"@ dx dy\"")
                         .arg(other + 1)
                         .arg(i + 1));
        }
        numbers << centre;
        drawNumber(painter, digits, i + 1, centre);
    }
    painter.restore();
}

QImage drawChart(const Letters &letters, const QRawFont &digits)
{
    QImage chart(ChartWidth, ChartHeight, QImage::Format_ARGB32_Premultiplied);
    chart.fill(Qt::transparent);
    QPainter painter(&chart);
    painter.setRenderHint(QPainter::Antialiasing);
    const QList<QPair<char, char>> rows{{'A', 'G'}, {'H', 'N'}, {'O', 'T'}, {'U', 'Z'}};
    for (int row = 0; row < rows.size(); ++row) {
        const qreal firstRule = row * RowPitch + (RowPitch - 30 * Unit) / 2;
        const QRectF paper(8, firstRule - PanelMargin, ChartWidth - 16, 30 * Unit + 2 * PanelMargin);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Paper);
        painter.drawRoundedRect(paper, 18, 18);
        for (int rule = 0; rule < 4; ++rule) {
            painter.setPen(QPen(rule == 2 ? Baseline : Rule, 2));
            const qreal y = firstRule + rule * 10 * Unit;
            painter.drawLine(QPointF(paper.left() + 14, y), QPointF(paper.right() - 14, y));
        }
        const int pairs = rows[row].second - rows[row].first + 1;
        const qreal firstCell = (ChartWidth - pairs * CellWidth) / 2;
        for (int i = 0; i < pairs; ++i) {
            const QChar capital = QLatin1Char(rows[row].first + i);
            painter.save();
            painter.translate(firstCell + i * CellWidth, firstRule);
            painter.scale(Unit, Unit);
            const qreal cell = CellWidth / Unit;
            drawLetter(painter, digits, letters[capital], cell * 0.29);
            drawLetter(painter, digits, letters[capital.toLower()], cell * 0.73);
            painter.restore();
        }
    }
    return chart;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const bool check = app.arguments().contains(QStringLiteral("--check"));
    const QString output = QStringLiteral("resources/letter_chart.png");

    QFile fontFile(QStringLiteral("resources/ywsx"));
    if (!fontFile.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read resources/ywsx (run from the repository root): ") + fontFile.errorString());
    const QRawFont digits(fontFile.readAll(), 1000);
    if (!digits.isValid())
        fail(QStringLiteral("resources/ywsx is no usable font"));

    const QImage chart = drawChart(readLetters(QStringLiteral("tools/letter_strokes.txt")), digits);
    if (check) {
        const QImage stored(output);
        if (stored.convertToFormat(QImage::Format_ARGB32) != chart.convertToFormat(QImage::Format_ARGB32))
            fail(output + QStringLiteral(" differs from a fresh drawing"));
        std::puts("resources/letter_chart.png matches the stroke data");
        return 0;
    }
    if (!chart.save(output, "PNG", 9))
        fail(QStringLiteral("cannot write ") + output);
    std::printf("wrote %s\n", qPrintable(output));
    return 0;
}
