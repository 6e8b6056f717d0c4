#include "characterinfo/character_info.h"
#include "practice/practice_drawing.h"
#include "practice/practice_reasons.h"
#include "practice/practice_session.h"
#include "strokes/glyph_model.h"
#include "strokes/stroke_animation.h"
#include "tests/test_support.h"
#include "tests/test_programs.h"

#include <QtTest>
#include <QtEndian>
#include <random>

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

const QString PracticeCharacters =
    QStringLiteral("永我国书写的中人大小水火山口日月木女子学上下左右天地心手毛马鸟飞九力乃及方万母出必凹");


// The session of ch with the stroke names, its strokes before `stroke`
// written as the model has them.
PracticeSession sessionAt(QChar ch, int stroke, Leniency leniency)
{
    const CharacterInfo *info = CharacterInfoTable::embedded().find(QString(ch));
    PracticeSession session(table().strokesOf(ch), leniency, info ? info->strokeNames : QStringList());
    for (int s = 0; s < stroke; ++s)
        session.submit(session.strokes().at(s));
    return session;
}

StrokeLine scaledAbout(const StrokeLine &line, QPointF centre, double factor)
{
    StrokeLine result;
    for (const QPointF &p : line)
        result.append(centre + factor * (p - centre));
    return result;
}

// The line through the given points at n points each, with a sensor's noise
// of up to `noise` units: the same line as a mouse, a finger or a pen sends it.
StrokeLine sampled(const StrokeLine &corners, int n, double noise, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> jitter(-noise, noise);
    StrokeLine line;
    for (const QPointF &p : ResampleStroke(corners, n))
        line.append(p + QPointF(jitter(random), jitter(random)));
    return line;
}

QPointF along(const StrokeLine &line, double share)
{
    return ResampleStroke(line, 101).at(int(share * 100));
}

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
                const int inside = int(
                    std::count_if(even.begin() + 2, even.end() - 2, [&](QPointF p) { return outline.contains(p); }));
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
        QByteArray swapped = good; // the first two index entries exchanged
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
                    const QString where =
                        QStringLiteral("%1 stroke %2 leniency %3").arg(ch).arg(s + 1).arg(int(leniency));
                    QVERIFY2(MatchStroke(strokes, s, strokes[s], leniency).verdict == StrokeVerdict::Accepted,
                             qPrintable(where));
                    QVERIFY2(MatchStroke(strokes, s, reversed(strokes[s]), leniency).verdict
                                 == StrokeVerdict::Direction,
                             qPrintable(where + QStringLiteral(" reversed")));
                }
            }
        }
    }

    // The next stroke written first is named as such, and a stroke written
    // half the square away is out of place, at every leniency, once the
    // writer's placement and size are known (before, the character may be
    // written there, or so large).
    void earlyAndMisplacedStrokesAreRejected()
    {
        const MatchContext placed{{}, 2};
        for (QChar ch : PracticeCharacters) {
            const QList<StrokeLine> strokes = table().strokesOf(ch);
            for (const Choice<Leniency> &choice : Leniencies) {
                const Leniency leniency = choice.value;
                const QString where = QStringLiteral("%1 leniency %2").arg(ch).arg(int(leniency));
                const StrokeMatch early = MatchStroke(strokes, 0, strokes[1], leniency, placed);
                QVERIFY2(early.verdict == StrokeVerdict::Order && early.laterStroke == 1,
                         qPrintable(where + QStringLiteral(": ") + QString::fromLatin1(VerdictName(early.verdict))));
                for (int s = 0; s < strokes.size(); ++s) {
                    // Half the square away from the middle both ways, towards the far corner.
                    const QPointF middle = ResampleStroke(strokes[s], 3).at(1);
                    const QPointF away(middle.x() < DesignSquare / 2 ? DesignSquare / 2 : -DesignSquare / 2,
                                       middle.y() < DesignSquare / 2 ? DesignSquare / 2 : -DesignSquare / 2);
                    const StrokeVerdict verdict =
                        MatchStroke(strokes, s, shifted(strokes[s], away), leniency, placed).verdict;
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

    // A stroke drawn somewhat off its place among the strokes written passes
    // when lenient and fails when strict.
    void leniencyDecidesTheBorderCases()
    {
        const QList<StrokeLine> strokes = table().strokesOf(QChar(u'十'));
        const StrokeLine off = shifted(strokes[1], QPointF(250, 0));
        const MatchContext placed{{}, 1};
        QCOMPARE(MatchStroke(strokes, 1, off, Leniency::Loose, placed).verdict, StrokeVerdict::Accepted);
        QCOMPARE(MatchStroke(strokes, 1, off, Leniency::Strict, placed).verdict, StrokeVerdict::Position);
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
                        QVERIFY2(
                            near || !inked(p),
                            qPrintable(
                                where + QStringLiteral(": stroke %1 shows at %2,%3").arg(k + 1).arg(p.x()).arg(p.y())));
                    }
                }
            }
        }
    }

    // Each mistake a teacher marks, at 标准 where the stroke is due, with its
    // reason in the window's words.
    void mistakesAreNamed_data()
    {
        QTest::addColumn<QChar>("character");
        QTest::addColumn<int>("stroke");
        QTest::addColumn<StrokeLine>("drawn");
        QTest::addColumn<QString>("reason");
        const auto model = [](QChar ch, int stroke) { return table().strokesOf(ch).at(stroke); };
        const auto hookless = [&](QChar ch, int stroke) {
            const StrokeLine even = ResampleStroke(model(ch, stroke), 64);
            int bottom = 40; // where the line turns into its hook: its lowest point
            for (int i = 40; i < 64; ++i)
                if (even[i].y() > even[bottom].y())
                    bottom = i;
            return even.mid(0, bottom + 1);
        };
        const auto straightDown = [&](QChar ch, int stroke) {
            const StrokeLine line = model(ch, stroke);
            return StrokeLine{line.first(), QPointF(line.first().x(), line.last().y())};
        };
        const auto turnOf = [&](QChar ch, int stroke) {
            // 口's 横折: across to its top-right corner, then down.
            const StrokeLine line = model(ch, stroke);
            const auto corner = std::min_element(line.begin(), line.end(),
                                                 [](QPointF a, QPointF b) { return a.y() - a.x() < b.y() - b.x(); });
            return std::pair{StrokeLine(line.begin(), corner + 1), StrokeLine(corner, line.end())};
        };
        QTest::newRow("小 竖钩 without its hook") << QChar(u'小') << 0 << hookless(u'小', 0) << "这一笔要带钩";
        QTest::newRow("水 竖钩 without its hook") << QChar(u'水') << 0 << hookless(u'水', 0) << "这一笔要带钩";
        QTest::newRow("丁 竖钩 without its hook") << QChar(u'丁') << 1 << hookless(u'丁', 1) << "这一笔要带钩";
        QTest::newRow("人 撇 as a 竖") << QChar(u'人') << 0 << straightDown(u'人', 0) << "撇要向左下撇出";
        QTest::newRow("八 撇 as a 竖") << QChar(u'八') << 0 << straightDown(u'八', 0) << "撇要向左下撇出";
        QTest::newRow("大 撇 as a 竖") << QChar(u'大') << 1 << straightDown(u'大', 1) << "撇要向左下撇出";
        const StrokeLine riShu = model(u'日', 0);
        QTest::newRow("日 竖 one and a half times as long")
            << QChar(u'日') << 0 << scaledAbout(riShu, riShu.first(), 1.5) << "这一笔太长了";
        QTest::newRow("日 横 half as long")
            << QChar(u'日') << 2 << scaledAbout(model(u'日', 2), model(u'日', 2).first(), 0.5) << "这一笔太短了";
        QTest::newRow("口 横折: the 横 alone")
            << QChar(u'口') << 1 << turnOf(u'口', 1).first << "横折是一笔，不要分开写";
        QTest::newRow("口 横折: the 竖 alone")
            << QChar(u'口') << 1 << turnOf(u'口', 1).second << "横折是一笔，不要分开写";
        QTest::newRow("口 竖 and 横折 in one line")
            << QChar(u'口') << 0 << reversed(model(u'口', 0)) + model(u'口', 1) << "这是两笔，要分开写";
        QTest::newRow("日 竖 and 横折 in one line")
            << QChar(u'日') << 0 << reversed(model(u'日', 0)) + model(u'日', 1) << "这是两笔，要分开写";
        QTest::newRow("十 竖 backwards") << QChar(u'十') << 1 << reversed(model(u'十', 1)) << "写反了";
        QTest::newRow("十 竖 before 横") << QChar(u'十') << 0 << model(u'十', 1) << "笔顺不对，先写第1笔（横）";
        QTest::newRow("国 横折 before 竖") << QChar(u'国') << 0 << model(u'国', 1) << "笔顺不对，先写第1笔（竖）";
        QTest::newRow("十 竖 far right") << QChar(u'十') << 1 << shifted(model(u'十', 1), QPointF(400, 0))
                                         << "位置不对";
    }

    void mistakesAreNamed()
    {
        QFETCH(QChar, character);
        QFETCH(int, stroke);
        QFETCH(StrokeLine, drawn);
        QFETCH(QString, reason);
        for (Leniency leniency : {Leniency::Standard, Leniency::Strict}) {
            PracticeSession session = sessionAt(character, stroke, leniency);
            QCOMPARE(session.nextStroke(), stroke);
            QCOMPARE(ReasonInWords(session.submit(drawn), session.names()), reason);
        }
        // One stroke as two and two as one are named at 宽松 too; the
        // correct stroke passes at every leniency.
        if (reason.endsWith(QStringLiteral("分开写"))) {
            PracticeSession session = sessionAt(character, stroke, Leniency::Loose);
            QCOMPARE(ReasonInWords(session.submit(drawn), session.names()), reason);
        }
        for (const Choice<Leniency> &choice : Leniencies) {
            const Leniency leniency = choice.value;
            PracticeSession session = sessionAt(character, stroke, leniency);
            QCOMPARE(session.submit(session.strokes().at(stroke)).match.verdict, StrokeVerdict::Accepted);
        }
    }

    // A child's dot half as long, or as a short upright tick at its place,
    // is a dot at 宽松 and 标准; 严格 asks for the slant, saying so.
    void dotsAreJudgedByTheirPlace()
    {
        for (const auto &[ch, stroke] : {std::pair{u'文', 0}, std::pair{u'字', 0}, std::pair{u'主', 0}}) {
            const StrokeLine dot = table().strokesOf(QChar(ch)).at(stroke);
            const QPointF middle = along(dot, 0.5);
            const double half = StrokeLength(dot) / 2;
            const StrokeLine tick{middle - QPointF(0, half), middle + QPointF(0, half)};
            const StrokeLine shorter = scaledAbout(dot, middle, 0.5);
            const QString where = QString(QChar(ch));
            for (Leniency leniency : {Leniency::Loose, Leniency::Standard}) {
                QVERIFY2(sessionAt(QChar(ch), stroke, leniency).submit(tick).match.verdict == StrokeVerdict::Accepted,
                         qPrintable(where + QStringLiteral(" tick")));
                QVERIFY2(sessionAt(QChar(ch), stroke, leniency).submit(shorter).match.verdict
                             == StrokeVerdict::Accepted,
                         qPrintable(where + QStringLiteral(" half")));
            }
            PracticeSession strict = sessionAt(QChar(ch), stroke, Leniency::Strict);
            QCOMPARE(ReasonInWords(strict.submit(tick), strict.names()) + where, QStringLiteral("点要斜着写") + where);
            QCOMPARE(strict.submit(shorter).match.verdict, StrokeVerdict::Accepted);
            // Backwards is still backwards.
            QCOMPARE(sessionAt(QChar(ch), stroke, Leniency::Standard).submit(reversed(dot)).match.verdict,
                     StrokeVerdict::Direction);
        }
    }

    // Written smaller and low in the right corner, 春's first 横 fits its
    // second 横 better than its own; it is still the first stroke, and so is
    // every stroke after it, at every leniency. The same for 三 王 田 言.
    void aSmallCharacterInACornerIsAccepted()
    {
        for (QChar ch : QStringLiteral("春三王田言")) {
            for (const Choice<Leniency> &choice : Leniencies) {
                const Leniency leniency = choice.value;
                PracticeSession session = sessionAt(ch, 0, leniency);
                for (int s = 0; s < session.strokeCount(); ++s) {
                    const StrokeLine small =
                        shifted(scaledAbout(session.strokes().at(s), QPointF(512, 512), 0.8), QPointF(80, 90));
                    const StrokeVerdict verdict = session.submit(small).match.verdict;
                    QVERIFY2(verdict == StrokeVerdict::Accepted,
                             qPrintable(QStringLiteral("%1 stroke %2 leniency %3: %4")
                                            .arg(ch)
                                            .arg(s + 1)
                                            .arg(int(leniency))
                                            .arg(QString::fromLatin1(VerdictName(verdict)))));
                }
                QVERIFY(session.finished());
            }
        }
    }

    // 桔 written 8 % wider than tall, and 8 % taller than wide: after its
    // first 横 the writer's width is known but not the height, so its 竖 is
    // not too long or too short for the width's scale, nor any stroke after it
    // once both are known.
    void aCharacterWiderThanTallIsAccepted()
    {
        for (double aspect : {1.08, 1 / 1.08}) {
            for (Leniency leniency : {Leniency::Standard, Leniency::Strict}) {
                PracticeSession session = sessionAt(u'桔', 0, leniency);
                for (int s = 0; s < session.strokeCount(); ++s) {
                    StrokeLine written;
                    for (const QPointF &p : session.strokes().at(s))
                        written.append(QPointF(512 + aspect * (p.x() - 512), 512 + (p.y() - 512) / aspect));
                    const StrokeVerdict verdict = session.submit(written).match.verdict;
                    QVERIFY2(verdict == StrokeVerdict::Accepted,
                             qPrintable(QStringLiteral("aspect %1 stroke %2 leniency %3: %4")
                                            .arg(aspect)
                                            .arg(s + 1)
                                            .arg(int(leniency))
                                            .arg(QString::fromLatin1(VerdictName(verdict)))));
                }
            }
        }
    }

    // 乾 written large and wide, its first 横 a little overshot: 1.28 times the
    // model's length. Before any stroke is placed the child's size is
    // unknown, so it is a 横 written large, not one too long; one and a half
    // times as long is still too long.
    void aLargeFirstStrokeIsNotTooLong()
    {
        const StrokeLine across = table().strokesOf(QChar(u'乾')).at(0);
        for (Leniency leniency : {Leniency::Standard, Leniency::Strict}) {
            PracticeSession large = sessionAt(u'乾', 0, leniency);
            QCOMPARE(large.submit(scaledAbout(across, along(across, 0.5), 1.28)).match.verdict,
                     StrokeVerdict::Accepted);
            PracticeSession tooLong = sessionAt(u'乾', 0, leniency);
            QCOMPARE(ReasonInWords(tooLong.submit(scaledAbout(across, across.first(), 1.5)), tooLong.names()),
                     QStringLiteral("这一笔太长了"));
        }
    }

    // The same drawn line as a mouse (few points), a finger and a pen tablet
    // (dense points with noise) send it: the same verdict, the same measures
    // within a little.
    void theSameLineAtAnyDensity_data()
    {
        QTest::addColumn<QChar>("character");
        QTest::addColumn<int>("stroke");
        QTest::addColumn<StrokeLine>("corners");
        QTest::addColumn<int>("verdict");
        const StrokeLine ten = table().strokesOf(QChar(u'十')).at(0);
        QTest::newRow("十 横, right") << QChar(u'十') << 0 << StrokeLine{ten.first(), ten.last()}
                                      << int(StrokeVerdict::Accepted);
        QTest::newRow("十 横, backwards")
            << QChar(u'十') << 0 << StrokeLine{ten.last(), ten.first()} << int(StrokeVerdict::Direction);
        QTest::newRow("十 横, an arch") << QChar(
            u'十') << 0 << StrokeLine{ten.first(), (ten.first() + ten.last()) / 2 + QPointF(0, -380), ten.last()}
                                        << int(StrokeVerdict::Shape);
        const StrokeLine kou = table().strokesOf(QChar(u'口')).at(1);
        QTest::newRow("口 横折, right") << QChar(u'口') << 1 << kou << int(StrokeVerdict::Accepted);
    }

    void theSameLineAtAnyDensity()
    {
        QFETCH(QChar, character);
        QFETCH(int, stroke);
        QFETCH(StrokeLine, corners);
        QFETCH(int, verdict);
        const StrokeLine model = table().strokesOf(character).at(stroke);
        const StrokeMeasures even = MeasureStroke(model, ResampleStroke(corners, 64));
        // Odd counts, so that the middle corner of a line of two pieces is a point.
        for (const auto &[points, noise] : {std::pair{13, 0.0}, std::pair{61, 2.0}, std::pair{601, 3.0}}) {
            const StrokeLine line = sampled(corners, points, noise, 7);
            const QString where = QStringLiteral("%1 points, noise %2").arg(points).arg(noise);
            PracticeSession session = sessionAt(character, stroke, Leniency::Standard);
            QVERIFY2(session.submit(line).match.verdict == StrokeVerdict(verdict), qPrintable(where));
            const StrokeMeasures measures = MeasureStroke(model, line);
            QVERIFY2(
                std::fabs(measures.lengthRatio - even.lengthRatio) < 0.04,
                qPrintable(
                    where
                    + QStringLiteral(": length ratio %1, evenly %2").arg(measures.lengthRatio).arg(even.lengthRatio)));
            QVERIFY2(std::fabs(measures.meanDistance - even.meanDistance) < 8,
                     qPrintable(where
                                + QStringLiteral(": mean distance %1, evenly %2")
                                      .arg(measures.meanDistance)
                                      .arg(even.meanDistance)));
        }
    }

    // A correct stroke the checker cannot take three times running would
    // leave the child stuck: the third miss keeps its reason and adds the hint.
    void theThirdMissKeepsItsReason()
    {
        PracticeSession session = sessionAt(u'十', 1, Leniency::Standard);
        const StrokeLine backwards = reversed(session.strokes().at(1));
        QCOMPARE(MissInWords(session.submit(backwards), session.names()), QStringLiteral("写反了"));
        QCOMPARE(MissInWords(session.submit(backwards), session.names()), QStringLiteral("写反了"));
        QCOMPARE(MissInWords(session.submit(backwards), session.names()),
                 QStringLiteral("写反了，第2笔这样写，照着写一遍"));
        QVERIFY(session.record(1).hinted);
        QCOMPARE(session.record(1).misses.size(), 3);
        QCOMPARE(session.record(1).misses.last().drawn, backwards);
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
        QCOMPARE(session.score(), 67); // two of three strokes right at once, the skipped one nothing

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
                session.submit(reversed(strokes[s]));
            session.submit(strokes[s]);
        }
        QVERIFY(session.finished());
        QCOMPARE(session.score(), score);
    }
};

QINGHE_TEST(test_practice, TestPractice, TestApplication::Widgets)
#include "test_practice.moc"
