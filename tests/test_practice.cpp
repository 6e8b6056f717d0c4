#include "practice/practice_drawing.h"
#include "practice/practice_session.h"
#include "strokes/glyph_model.h"
#include "strokes/stroke_animation.h"
#include "tests/test_support.h"
#include "tests/test_programs.h"

#include <QtTest>
#include <QtEndian>

// The writing practice's data and judgement: the centre lines must follow the
// fonts' strokes one by one, and the matcher must tell a stroke written right
// from one written backwards, early, elsewhere, in another form or cut short.
namespace {

const CentreLineTable &table()
{
    const CentreLineTable *lines = ProgramCentreLines();
    if (!lines)
        qFatal("centre-line table missing or damaged");
    return *lines;
}

StrokeLine shifted(const StrokeLine &line, QPointF by)
{
    StrokeLine result;
    for (const QPointF &p : line)
        result.append(p + by);
    return result;
}

StrokeLine reversed(const StrokeLine &line)
{
    return StrokeLine(line.rbegin(), line.rend());
}

const QString PracticeCharacters = QStringLiteral(
    "永我国书写的中人大小水火山口日月木女子学上下左右天地心手毛马鸟飞九力乃及方万母出必凹");


} // namespace

class TestPractice : public QObject {
    Q_OBJECT

private slots:
    // Every supported character has one centre line per stroke of the stroke
    // font, each running inside the outline of the stroke of the same number,
    // so an order correction reached both.
    void centreLinesFollowTheFontStrokes()
    {
        const QString chars = TestData().tables.supportedCharacters;
        QCOMPARE(table().characterCount(), chars.size());
        QStringList misplaced;
        for (QChar ch : chars) {
            const QList<StrokeLine> lines = table().strokesOf(ch);
            StrokeIterator outlines(CharacterPath(TestFonts(), StrokeFontName, QString(ch), 1024, {}));
            QCOMPARE(lines.size(), outlines.count());
            for (int s = 0; s < lines.size(); ++s) {
                const QPainterPath outline = outlines.next();
                const StrokeLine even = ResampleStroke(lines[s], 11);
                const int inside = int(std::count_if(even.begin() + 2, even.end() - 2,
                                                     [&](QPointF p) { return outline.contains(p); }));
                if (inside < 3)
                    misplaced << QStringLiteral("%1 stroke %2").arg(ch).arg(s + 1);
            }
        }
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(u", ")));
    }

    void damagedTablesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray good = EmbeddedResource(QStringLiteral("centre_lines"));
        good.detach();
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("another magic") << QByteArray("QHXX").append(good.mid(4));
        QTest::newRow("cut in the records") << good.left(good.size() - 7);
        QTest::newRow("cut in the index") << good.left(100);
        QByteArray swapped = good;  // the first two index entries exchanged
        const QByteArray first = swapped.mid(10, 8);
        swapped.replace(10, 8, swapped.mid(18, 8));
        swapped.replace(18, 8, first);
        QTest::newRow("index out of order") << swapped;
        QByteArray pastEnd = good;
        qToLittleEndian<quint32>(quint32(good.size()), pastEnd.data() + 14);
        QTest::newRow("offset past the end") << pastEnd;
    }

    void damagedTablesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        CentreLineTable read;
        QString error;
        QVERIFY(!CentreLineTable::read(bytes, &read, &error));
        QVERIFY(!error.isEmpty());
    }

    void modelStrokesAreAcceptedAndReversedOnesAreNot()
    {
        for (QChar ch : PracticeCharacters) {
            const QList<StrokeLine> strokes = table().strokesOf(ch);
            QVERIFY2(!strokes.isEmpty(), qPrintable(QString(ch)));
            for (const Choice<Leniency> &choice : Leniencies) {
                const Leniency leniency = choice.value;
                for (int s = 0; s < strokes.size(); ++s) {
                    const QString where = QStringLiteral("%1 stroke %2 leniency %3").arg(ch).arg(s + 1).arg(int(leniency));
                    QVERIFY2(MatchStroke(strokes, s, strokes[s], leniency).verdict == StrokeVerdict::Accepted,
                             qPrintable(where));
                    QVERIFY2(MatchStroke(strokes, s, reversed(strokes[s]), leniency).verdict == StrokeVerdict::Direction,
                             qPrintable(where + QStringLiteral(" reversed")));
                }
            }
        }
    }

    // The next stroke written first is named as such, and a stroke written
    // half the square away is out of place, at every leniency.
    void earlyAndMisplacedStrokesAreRejected()
    {
        for (QChar ch : PracticeCharacters) {
            const QList<StrokeLine> strokes = table().strokesOf(ch);
            for (const Choice<Leniency> &choice : Leniencies) {
                const Leniency leniency = choice.value;
                const QString where = QStringLiteral("%1 leniency %2").arg(ch).arg(int(leniency));
                const StrokeMatch early = MatchStroke(strokes, 0, strokes[1], leniency);
                QVERIFY2(early.verdict == StrokeVerdict::Order && early.laterStroke == 1, qPrintable(where));
                for (int s = 0; s < strokes.size(); ++s) {
                    // Half the square away from the middle both ways, towards the far corner.
                    const QPointF middle = ResampleStroke(strokes[s], 3).at(1);
                    const QPointF away(middle.x() < DesignSquare / 2 ? DesignSquare / 2 : -DesignSquare / 2,
                                       middle.y() < DesignSquare / 2 ? DesignSquare / 2 : -DesignSquare / 2);
                    const StrokeVerdict verdict = MatchStroke(strokes, s, shifted(strokes[s], away), leniency).verdict;
                    QVERIFY2(verdict == StrokeVerdict::Position,
                             qPrintable(where + QStringLiteral(" stroke %1: %2").arg(s + 1).arg(VerdictName(verdict))));
                }
            }
        }
    }

    void formAndLengthAreJudged_data()
    {
        QTest::addColumn<StrokeLine>("drawn");
        QTest::addColumn<int>("verdict");
        // 十's 横 runs from about (230, 420) to (800, 400); its 竖 comes second.
        const StrokeLine across = table().strokesOf(QChar(u'十')).at(0);
        const QPointF from = across.first(), to = across.last(), middle = (from + to) / 2;
        QTest::newRow("a tap") << StrokeLine{middle, middle + QPointF(4, 3)} << int(StrokeVerdict::Short);
        QTest::newRow("a fifth of it") << StrokeLine{from, from + (to - from) / 5} << int(StrokeVerdict::Short);
        QTest::newRow("a deep arch between its ends")
            << StrokeLine{from, middle + QPointF(0, -380), to} << int(StrokeVerdict::Shape);
        QTest::newRow("a zigzag between its ends")
            << StrokeLine{from, from + (to - from) / 4 + QPointF(0, 200), middle + QPointF(0, -200),
                          from + 3 * (to - from) / 4 + QPointF(0, 200), to}
            << int(StrokeVerdict::Shape);
        QTest::newRow("hand-drawn, a little low and slanted")
            << StrokeLine{from + QPointF(15, 30), middle + QPointF(0, 40), to + QPointF(-20, 55)}
            << int(StrokeVerdict::Accepted);
    }

    void formAndLengthAreJudged()
    {
        QFETCH(StrokeLine, drawn);
        QFETCH(int, verdict);
        const StrokeMatch match = MatchStroke(table().strokesOf(QChar(u'十')), 0, drawn, Leniency::Standard);
        QCOMPARE(VerdictName(match.verdict), VerdictName(StrokeVerdict(verdict)));
    }

    // A stroke drawn somewhat off passes when lenient and fails when strict.
    void leniencyDecidesTheBorderCases()
    {
        const QList<StrokeLine> strokes = table().strokesOf(QChar(u'十'));
        const StrokeLine off = shifted(strokes[0], QPointF(0, 250));
        QCOMPARE(MatchStroke(strokes, 0, off, Leniency::Loose).verdict, StrokeVerdict::Accepted);
        QCOMPARE(MatchStroke(strokes, 0, off, Leniency::Strict).verdict, StrokeVerdict::Position);
    }

    // A hint sweeps its stroke alone: the stroke is inked along its length,
    // and the strokes crossing or leaving it stay hidden away from it.
    void hintSweepsItsStrokeAlone()
    {
        struct Instant : SweepHost {
            void gridReady() override {}
            void lineSwept(int) override {}
        } host;
        for (QChar c : QStringLiteral("木我永水九")) {
            const QString ch(c);
            const QList<StrokeLine> strokes = table().strokesOf(c);
            for (int swept = 0; swept < strokes.size(); ++swept) {
                QImage picture(480, 480, QImage::Format_ARGB32_Premultiplied);
                picture.fill(Qt::white);
                SweepOneStroke(picture, TestFonts(), ch, TestData().tables.digitsFor(c), swept, qRgb(0, 0, 0), host);
                const QTransform toPixels = PracticeCellLayout(TestFonts(), ch, picture.size()).designToPixels();
                const auto inked = [&](QPointF design) {
                    return qGray(picture.pixel(toPixels.map(design).toPoint())) < 128;
                };
                const QString where = QStringLiteral("%1 stroke %2 swept").arg(ch).arg(swept + 1);
                const StrokeLine middle = ResampleStroke(strokes[swept], 11).mid(1, 9);
                QVERIFY2(std::all_of(middle.begin(), middle.end(), inked), qPrintable(where));
                const StrokeLine along = ResampleStroke(strokes[swept], 64);
                for (int k = 0; k < strokes.size(); ++k) {
                    for (const QPointF &p : ResampleStroke(strokes[k], 21)) {
                        const bool near = std::any_of(along.begin(), along.end(),
                                                      [&](QPointF q) { return QLineF(p, q).length() < 80; });
                        QVERIFY2(near || !inked(p),
                                 qPrintable(where + QStringLiteral(": stroke %1 shows at %2,%3").arg(k + 1).arg(p.x()).arg(p.y())));
                    }
                }
            }
        }
    }

    void sessionCountsMistakesHintsAndSkips()
    {
        const QList<StrokeLine> strokes = table().strokesOf(QChar(u'三'));
        PracticeSession session(strokes, Leniency::Standard);
        QCOMPARE(session.strokeCount(), 3);
        QCOMPARE(session.nextStroke(), 0);

        PracticeSession::Attempt attempt = session.submit(strokes[0]);
        QCOMPARE(attempt.match.verdict, StrokeVerdict::Accepted);
        QCOMPARE(attempt.stroke, 0);
        QCOMPARE(session.nextStroke(), 1);

        const StrokeLine wrong = reversed(strokes[1]);
        const std::array<bool, 6> hints{false, false, true, false, false, true};
        for (bool hint : hints) {
            attempt = session.submit(wrong);
            QCOMPARE(attempt.stroke, 1);
            QCOMPARE(attempt.match.verdict, StrokeVerdict::Direction);
            QCOMPARE(attempt.hintDue, hint);
        }
        QCOMPARE(session.nextStroke(), 1);
        QCOMPARE(session.mistakesOn(1), 6);

        session.skip();
        QVERIFY(session.wasSkipped(1));
        QVERIFY(!session.finished());
        QCOMPARE(session.submit(strokes[2]).match.verdict, StrokeVerdict::Accepted);
        QVERIFY(session.finished());
        QCOMPARE(session.acceptedCount(), 2);
        QCOMPARE(session.totalMistakes(), 6);
        QCOMPARE(session.score(), 67);  // two of three strokes right at once, the skipped one nothing

        session.restart();
        QCOMPARE(session.nextStroke(), 0);
        QCOMPARE(session.totalMistakes(), 0);
        QVERIFY(!session.wasSkipped(1));
    }

    void scoreWeighsMissesBeforeEachStroke_data()
    {
        QTest::addColumn<QList<int>>("missesPerStroke");
        QTest::addColumn<int>("score");
        QTest::newRow("all at once") << QList<int>{0, 0, 0} << 100;
        QTest::newRow("one miss") << QList<int>{1, 0, 0} << 89;
        QTest::newRow("two misses") << QList<int>{0, 2, 0} << 78;
        QTest::newRow("a hint") << QList<int>{0, 0, 3} << 67;
        QTest::newRow("many misses everywhere") << QList<int>{5, 4, 3} << 0;
    }

    void scoreWeighsMissesBeforeEachStroke()
    {
        QFETCH(QList<int>, missesPerStroke);
        QFETCH(int, score);
        const QList<StrokeLine> strokes = table().strokesOf(QChar(u'三'));
        PracticeSession session(strokes, Leniency::Standard);
        for (int s = 0; s < strokes.size(); ++s) {
            for (int m = 0; m < missesPerStroke[s]; ++m)
                session.submit(shifted(strokes[s], QPointF(0, 600)));
            session.submit(strokes[s]);
        }
        QVERIFY(session.finished());
        QCOMPARE(session.score(), score);
    }
};

QINGHE_TEST(test_practice, TestPractice, TestApplication::Widgets)
#include "test_practice.moc"
