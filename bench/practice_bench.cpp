// Runs the practice checker over every supported character as a simulated
// child writes it, through a simulated mouse, touch screen or pen tablet, and
// prints per leniency how often correct writing passes and how often each
// mistake a teacher marks is caught, with the right reason.
//
// The hand (all random draws uniform, seeded, so every run prints the same;
// every amplitude is multiplied by the noise factor, default 1):
// - per writing of a character, as young children write: the whole character
//   scaled by 0.85 to 1.15, 8 % wider or narrower, turned by up to 4° and
//   shifted by up to 60 units each way (off centre);
// - per stroke: turned by up to 8° about its middle and shifted by up to 20
//   units each way; each end begun late or overshot by up to 8 % of the
//   stroke's length, 30 units at most;
// - the pen's path: the line followed with a smooth sideways wobble (two waves
//   along the stroke, up to 10 units together) and a jitter of up to 4 units;
//   uneven speed swinging by up to ±60 % and slowing at both ends, the pen
//   resting at the start.
// The device samples the path in time, as it really reports it:
// - mouse: a cell of 220 to 320 pixels, 60 to 125 reports a second, integer
//   pixels, no report where the pointer did not move;
// - touch screen: a cell of 300 to 500 pixels, 60 reports a second, the
//   finger's centre jittering by up to 1.5 pixels;
// - pen tablet: a cell of 400 to 700 pixels, 200 reports a second (dense
//   points), sensor noise of up to 0.7 pixels.
// The characters are written in turn by each device and by an ideal hand
// (8 to 80 points at the pen's speed, as the benchmark had before).
//
// Correct writing: every stroke as the hand writes it; a rejected one is
// written again (a new sample) until it passes, three times at most. The top
// dot written as a short vertical tick, or half as long, is correct writing
// too (counted apart as well).
// Mistakes, each tried on a copy of the session where the stroke is due:
// reversed; the next stroke written first; moved 350 units away, in whichever
// of eight ways takes it farthest from the other strokes; a hooked stroke without its hook; a 撇 written straight down
// as a 竖 (where no other stroke lies there); a stroke other than a dot 1.5 times as long or 0.55 as long; a folded
// stroke written as its two pieces (each piece tried); and the stroke with the next one in one line. Each class is
// counted from the second stroke on, and apart as the first stroke: before it
// the checker cannot know where and how large the child writes, so it judges
// the first stroke by what does not depend on that, and a first stroke
// written elsewhere or at another length may be the character written so.
//
// usage: practice_bench [every [noise factor]]   (every: write every n-th character; default 1)

#include "characterinfo/character_info.h"
#include "strokes/centre_lines.h"
#include "practice/practice_session.h"

#include <QCoreApplication>
#include <QLineF>
#include <QTransform>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <numbers>
#include <random>
#include <string>

namespace {

enum class Device { Ideal, Mouse, Touch, Pen };
constexpr int DeviceCount = 4;

QPointF pointAlong(const StrokeLine &even, double share)
{
    // Beyond either end the line goes on straight along its end's direction.
    const int last = int(even.size()) - 1;
    const double at = share * last;
    const int i = std::clamp(int(std::floor(at)), 0, last - 1);
    return even[i] + (at - i) * (even[i + 1] - even[i]);
}

QPointF normalAlong(const StrokeLine &even, double share)
{
    const int last = int(even.size()) - 1;
    const int i = std::clamp(int(share * last), 0, last - 1);
    const QPointF d = even[i + 1] - even[i];
    const double length = std::hypot(d.x(), d.y());
    return length > 0 ? QPointF(-d.y(), d.x()) / length : QPointF();
}

class Hand {
public:
    Hand(unsigned seed, double noise) : m_random(seed), m_noise(noise) {}

    void beginCharacter(Device device)
    {
        m_device = device;
        const double scale = 1 + m_noise * uniform(-0.15, 0.15), aspect = 1 + m_noise * uniform(-0.08, 0.08);
        m_character = QTransform();
        m_character.translate(DesignSquare / 2 + m_noise * uniform(-60, 60),
                              DesignSquare / 2 + m_noise * uniform(-60, 60));
        m_character.rotate(m_noise * uniform(-4, 4));
        m_character.scale(scale * aspect, scale / aspect);
        m_character.translate(-DesignSquare / 2, -DesignSquare / 2);
        switch (device) {
        case Device::Mouse:
            m_cellPixels = uniform(220, 320);
            m_rate = uniform(60, 125);
            break;
        case Device::Touch:
            m_cellPixels = uniform(300, 500);
            m_rate = 60;
            break;
        case Device::Pen:
            m_cellPixels = uniform(400, 700);
            m_rate = 200;
            break;
        case Device::Ideal: break;
        }
    }

    // The intended line (in the model's square) as this child writes it on this device.
    StrokeLine write(const StrokeLine &intended)
    {
        const StrokeLine even = ResampleStroke(intended, 64);
        const QPointF middle = even.at(32);
        QTransform stroke;
        stroke.translate(middle.x() + m_noise * uniform(-20, 20), middle.y() + m_noise * uniform(-20, 20));
        stroke.rotate(m_noise * uniform(-8, 8));
        stroke.translate(-middle.x(), -middle.y());
        const QTransform placement = stroke * m_character;
        const double length = StrokeLength(intended);
        const double endShare = std::min(0.08, 30 / std::max(length, 1.0));
        const double from = -m_noise * uniform(-endShare, endShare), to = 1 + m_noise * uniform(-endShare, endShare);

        const double swing = uniform(0, 0.6), waves = uniform(0.5, 3), phase = uniform(0, 2 * std::numbers::pi);
        const double wobble1 = m_noise * uniform(-6, 6), wobble2 = m_noise * uniform(-4, 4);
        // Cumulative time along the stroke at each of 200 steps of its length;
        // points are then taken at equal steps of time.
        std::array<double, 201> time{};
        for (int i = 1; i <= 200; ++i) {
            const double t = i / 200.0;
            const double ends = 0.4 + 0.6 * std::sin(std::numbers::pi * t);
            const double speed = std::max(0.1, ends * (1 + swing * std::sin(2 * std::numbers::pi * waves * t + phase)));
            time[i] = time[i - 1] + 1 / speed;
        }
        int points = 0;
        if (m_device == Device::Ideal) {
            points = int(uniform(8, 80));
        } else {
            // A child draws about 400 to 900 units a second.
            const double seconds = std::max(0.12, length / uniform(400, 900));
            points = std::max(2, int(seconds * m_rate));
        }
        const double unitsPerPixel = DesignSquare / std::max(1.0, m_cellPixels);
        StrokeLine drawn;
        const int resting = int(uniform(0, 4));
        for (int k = 0; k < points; ++k) {
            const double target = time[200] * k / (points - 1);
            const auto step = std::lower_bound(time.begin(), time.end(), target) - time.begin();
            const double share = from + (to - from) * std::clamp(double(step) / 200, 0.0, 1.0);
            const double inside = std::clamp(share, 0.0, 1.0);
            const double sideways =
                wobble1 * std::sin(std::numbers::pi * inside) + wobble2 * std::sin(2 * std::numbers::pi * inside);
            QPointF p = placement.map(pointAlong(even, share) + sideways * normalAlong(even, inside))
                        + m_noise * QPointF(uniform(-4, 4), uniform(-4, 4));
            switch (m_device) {
            case Device::Mouse:
                p = QPointF(std::round(p.x() / unitsPerPixel), std::round(p.y() / unitsPerPixel)) * unitsPerPixel;
                if (!drawn.isEmpty() && drawn.last() == p)
                    continue;
                break;
            case Device::Touch: p += m_noise * unitsPerPixel * QPointF(uniform(-1.5, 1.5), uniform(-1.5, 1.5)); break;
            case Device::Pen: p += m_noise * unitsPerPixel * QPointF(uniform(-0.7, 0.7), uniform(-0.7, 0.7)); break;
            case Device::Ideal: break;
            }
            drawn.append(p);
            if (k == 0 && m_device != Device::Mouse)
                for (int r = 0; r < resting; ++r)
                    drawn.append(p);
        }
        if (drawn.size() < 2)
            drawn.append(drawn.last() + QPointF(unitsPerPixel, 0));
        return drawn;
    }

    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_random); }

private:
    std::mt19937 m_random;
    double m_noise;
    Device m_device = Device::Ideal;
    QTransform m_character;
    double m_cellPixels = 0, m_rate = 0;
};

// ---- The mistakes, as intended lines in the model's square ----

StrokeLine reversedLine(const StrokeLine &line)
{
    return StrokeLine(line.rbegin(), line.rend());
}

StrokeLine scaledAboutStart(const StrokeLine &line, double factor)
{
    StrokeLine result;
    for (const QPointF &p : line)
        result.append(line.first() + factor * (p - line.first()));
    return result;
}

double meanDistanceTo(const StrokeLine &line, const StrokeLine &other)
{
    const StrokeLine a = ResampleStroke(line, 16), b = ResampleStroke(other, 64);
    double sum = 0;
    for (const QPointF &p : a) {
        double nearest = std::numeric_limits<double>::max();
        for (const QPointF &q : b)
            nearest = std::min(nearest, QLineF(p, q).length());
        sum += nearest;
    }
    return sum / a.size();
}

// How near the line comes to the character's other strokes: the least mean
// distance to any of them.
double nearestOtherStroke(const StrokeLine &line, const QList<StrokeLine> &strokes, int stroke)
{
    double nearest = std::numeric_limits<double>::max();
    for (int k = 0; k < strokes.size(); ++k)
        if (k != stroke)
            nearest = std::min(nearest, meanDistanceTo(line, strokes[k]));
    return nearest;
}

// Moved 350 units in whichever of eight ways takes it farthest from the other
// strokes, so that it is in no other stroke's place.
StrokeLine movedAway(const QList<StrokeLine> &strokes, int stroke)
{
    StrokeLine best;
    double bestDistance = -1;
    for (int way = 0; way < 8; ++way) {
        const double angle = way * std::numbers::pi / 4;
        const QPointF by = 350 * QPointF(std::cos(angle), std::sin(angle));
        StrokeLine moved;
        for (const QPointF &p : strokes[stroke])
            moved.append(p + by);
        if (const double distance = nearestOtherStroke(moved, strokes, stroke); distance > bestDistance) {
            bestDistance = distance;
            best = moved;
        }
    }
    return best;
}

// The sharpest turn of the line between the shares from and to, as an index
// of its 64-point resampling, or -1 when no turn there reaches 60°; the
// directions compared run `reach` points either side.
int sharpestTurn(const StrokeLine &even, double from, double to, int reach)
{
    int best = -1;
    double bestAngle = 60;
    for (int i = std::max(reach, int(from * 63)); i <= std::min(63 - reach, int(to * 63)); ++i) {
        const QLineF before(even[i - reach], even[i]), after(even[i], even[i + reach]);
        if (before.length() <= 0 || after.length() <= 0)
            continue;
        const double angle = std::fabs(before.angleTo(after));
        const double turn = std::min(angle, 360 - angle);
        if (turn > bestAngle) {
            bestAngle = turn;
            best = i;
        }
    }
    return best;
}

bool isHooked(const QString &name)
{
    return name.endsWith(u'钩');
}

bool isFolded(const QString &name)
{
    static const QStringList oneTurnAtTheEnd{QStringLiteral("竖钩"), QStringLiteral("横钩"), QStringLiteral("弯钩"),
                                             QStringLiteral("斜钩"), QStringLiteral("卧钩"), QStringLiteral("竖提")};
    return name.size() >= 2 && !oneTurnAtTheEnd.contains(name);
}

// A child's missing-hook stroke: the line up to where the hook turns.
StrokeLine withoutHook(const StrokeLine &model)
{
    const StrokeLine even = ResampleStroke(model, 64);
    const int corner = sharpestTurn(even, 0.6, 1.0, 4);
    return corner > 0 ? even.mid(0, corner + 1) : StrokeLine();
}

// A 撇 written straight down from its start, as long as the 撇 is high:
// where the 撇 falls to the left by at least 0.4 of its chord (24°), as a
// nearly upright one written upright is no mistake a teacher marks.
StrokeLine straightDown(const StrokeLine &model)
{
    const QPointF start = model.first(), end = model.last();
    if (start.x() - end.x() < 0.4 * QLineF(start, end).length())
        return {};
    return {start, QPointF(start.x(), end.y())};
}

std::pair<StrokeLine, StrokeLine> foldedPieces(const StrokeLine &model, bool hooked)
{
    // A hook at the end is no fold: the pieces lie before it.
    const StrokeLine even = ResampleStroke(model, 64);
    const int hook = hooked ? sharpestTurn(even, 0.6, 1.0, 4) : -1;
    const int corner = sharpestTurn(even, 0.2, hook > 0 ? std::min(0.8, (hook - 8) / 63.0) : 0.8, 8);
    if (corner < 0)
        return {};
    return {even.mid(0, corner + 1), even.mid(corner)};
}

// The stroke and the next in one line: the first one drawn backwards where
// that puts its end at the next one's start.
StrokeLine inOneLine(const StrokeLine &first, const StrokeLine &second)
{
    const bool backwards =
        QLineF(first.first(), second.first()).length() < QLineF(first.last(), second.first()).length();
    StrokeLine line = backwards ? reversedLine(first) : first;
    line += second;
    return line;
}

// A dot as a short vertical tick at its place, as long as the dot.
StrokeLine verticalTick(const StrokeLine &dot)
{
    const QPointF middle = ResampleStroke(dot, 3).at(1);
    const double half = StrokeLength(dot) / 2;
    return {middle - QPointF(0, half), middle + QPointF(0, half)};
}

StrokeLine halfDot(const StrokeLine &dot)
{
    const QPointF middle = ResampleStroke(dot, 3).at(1);
    StrokeLine result;
    for (const QPointF &p : dot)
        result.append(middle + 0.5 * (p - middle));
    return result;
}

enum Mistake { Reversed, Early, Misplaced, NoHook, PieAsShu, TooLong, TooShort, Split, Merged, MistakeCount };
const char *MistakeNames[] = {"reversed",      "next stroke first", "misplaced",
                              "hook left out", "撇 as 竖",          "1.5 times as long",
                              "0.55 as long",  "one stroke as two", "two strokes as one"};
const StrokeVerdict MistakeVerdicts[] = {StrokeVerdict::Direction, StrokeVerdict::Order,    StrokeVerdict::Position,
                                         StrokeVerdict::Hook,      StrokeVerdict::Straight, StrokeVerdict::Long,
                                         StrokeVerdict::Short,     StrokeVerdict::Split,    StrokeVerdict::Merged};

struct Count {
    long tried = 0, rejected = 0, named = 0;
    std::map<std::string, long> otherwise; // the verdicts given instead
};

struct Tally {
    std::array<Count, MistakeCount> firstStroke{}; // the same, where the first stroke is due
    long strokes = 0, firstTry = 0, thriceRejected = 0;
    QStringList thriceRejectedAt; // "春 3: long long order"
    long characters = 0, charactersClean = 0;
    std::array<long, DeviceCount> deviceStrokes{}, deviceFirstTry{};
    std::map<std::string, long> falseReasons;
    Count ticks, halves;
    std::array<Count, MistakeCount> mistakes{};
};

double percent(long part, long whole)
{
    return whole ? 100.0 * part / whole : 0;
}

PracticeSession startSession(const QList<StrokeLine> &strokes, const QStringList &names, Leniency leniency)
{
    return PracticeSession(strokes, leniency, names);
}

void tryMistake(Tally &tally, Mistake mistake, const PracticeSession &session, const StrokeLine &drawn)
{
    PracticeSession probe = session;
    const StrokeVerdict verdict = probe.submit(drawn).match.verdict;
    Count &count = session.nextStroke() == 0 ? tally.firstStroke[mistake] : tally.mistakes[mistake];
    ++count.tried;
    count.rejected += verdict != StrokeVerdict::Accepted;
    count.named += verdict == MistakeVerdicts[mistake];
    if (verdict != MistakeVerdicts[mistake])
        ++count.otherwise[VerdictName(verdict)];
}

void tryCorrectVariant(Count &count, const PracticeSession &session, const StrokeLine &drawn)
{
    PracticeSession probe = session;
    ++count.tried;
    count.named += probe.submit(drawn).match.verdict == StrokeVerdict::Accepted;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int every = argc > 1 ? std::max(1, atoi(argv[1])) : 1;
    const double noise = argc > 2 ? std::max(0.0, atof(argv[2])) : 1.0;
    QString error;
    const CentreLineTable *table = ProgramCentreLines(&error);
    if (!table) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const CharacterInfoTable &info = CharacterInfoTable::embedded();
    const QString characters = table->characters();

    const std::array<Leniency, 3> leniencies{Leniency::Loose, Leniency::Standard, Leniency::Strict};
    const char *leniencyNames[] = {"loose (宽松)", "standard (标准)", "strict (严格)"};
    const char *deviceNames[] = {"ideal", "mouse", "touch", "pen"};
    std::array<Tally, 3> tallies;
    for (int l = 0; l < 3; ++l) {
        // Every leniency meets the same children.
        Hand hand(25, noise);
        Tally &tally = tallies[l];
        int written = 0;
        for (qsizetype c = 0; c < characters.size(); c += every) {
            const QList<StrokeLine> strokes = table->strokesOf(characters[c]);
            const CharacterInfo *found = info.find(QString(characters[c]));
            const QStringList names =
                found && found->strokeNames.size() == strokes.size() ? found->strokeNames : QStringList();
            const Device device = Device(written++ % DeviceCount);
            hand.beginCharacter(device);
            PracticeSession session = startSession(strokes, names, leniencies[l]);
            bool clean = true;
            for (int s = 0; s < strokes.size(); ++s) {
                const StrokeLine &model = strokes[s];
                const QString name = names.value(s);
                tryMistake(tally, Reversed, session, hand.write(reversedLine(model)));
                tryMistake(tally, Misplaced, session, hand.write(movedAway(strokes, s)));
                // A dot is judged by its place, whatever its length.
                if (name != QStringLiteral("点")) {
                    tryMistake(tally, TooLong, session, hand.write(scaledAboutStart(model, 1.5)));
                    tryMistake(tally, TooShort, session, hand.write(scaledAboutStart(model, 0.55)));
                }
                if (s + 1 < strokes.size()) {
                    tryMistake(tally, Early, session, hand.write(strokes[s + 1]));
                    tryMistake(tally, Merged, session, hand.write(inOneLine(model, strokes[s + 1])));
                }
                if (isHooked(name))
                    if (const StrokeLine line = withoutHook(model); !line.isEmpty())
                        tryMistake(tally, NoHook, session, hand.write(line));
                // Where another stroke is a 竖 at that place, a 撇 written so is that stroke.
                if (name == QStringLiteral("撇"))
                    if (const StrokeLine line = straightDown(model);
                        !line.isEmpty() && nearestOtherStroke(line, strokes, s) > 100)
                        tryMistake(tally, PieAsShu, session, hand.write(line));
                if (isFolded(name)) {
                    const auto [first, second] = foldedPieces(model, isHooked(name));
                    if (!first.isEmpty()) {
                        tryMistake(tally, Split, session, hand.write(first));
                        tryMistake(tally, Split, session, hand.write(second));
                    }
                }
                if (name == QStringLiteral("点")) {
                    tryCorrectVariant(tally.ticks, session, hand.write(verticalTick(model)));
                    tryCorrectVariant(tally.halves, session, hand.write(halfDot(model)));
                }

                int rejections = 0;
                QString reasons;
                for (; rejections < 3; ++rejections) {
                    const PracticeSession::Attempt attempt = session.submit(hand.write(model));
                    if (attempt.match.verdict == StrokeVerdict::Accepted)
                        break;
                    ++tally.falseReasons[VerdictName(attempt.match.verdict)];
                    reasons += QLatin1Char(' ') + QLatin1String(VerdictName(attempt.match.verdict));
                }
                ++tally.strokes;
                ++tally.deviceStrokes[int(device)];
                tally.firstTry += rejections == 0;
                tally.deviceFirstTry[int(device)] += rejections == 0;
                clean = clean && rejections == 0;
                if (rejections == 3) {
                    ++tally.thriceRejected;
                    tally.thriceRejectedAt << QStringLiteral("%1 %2:%3").arg(characters[c]).arg(s + 1).arg(reasons);
                    session.skip();
                }
            }
            ++tally.characters;
            tally.charactersClean += clean;
        }
    }

    std::printf("%lld of %lld characters (every %d), noise factor %.2f\n", qlonglong(tallies[0].characters),
                qlonglong(characters.size()), every, noise);
    for (int l = 0; l < 3; ++l) {
        const Tally &t = tallies[l];
        std::printf("\n%s\n", leniencyNames[l]);
        std::printf("  correct strokes accepted at the first try  %6.2f%% of %ld (", percent(t.firstTry, t.strokes),
                    t.strokes);
        for (int d = 0; d < DeviceCount; ++d)
            std::printf("%s%s %.2f%%", d ? ", " : "", deviceNames[d], percent(t.deviceFirstTry[d], t.deviceStrokes[d]));
        std::printf(")\n");
        std::printf("  characters with no false rejection         %6.2f%% of %ld\n",
                    percent(t.charactersClean, t.characters), t.characters);
        std::printf("  correct strokes rejected three times        %ld%s%s\n", t.thriceRejected,
                    t.thriceRejectedAt.isEmpty() ? "" : ": ",
                    qPrintable(t.thriceRejectedAt.join(QStringLiteral(", "))));
        std::printf("  false rejections as:");
        for (const auto &[reason, n] : t.falseReasons)
            std::printf(" %s %ld", reason.c_str(), n);
        std::printf("\n  dot as a vertical tick accepted             %6.2f%% of %ld\n",
                    percent(t.ticks.named, t.ticks.tried), t.ticks.tried);
        std::printf("  dot half as long accepted                   %6.2f%% of %ld\n",
                    percent(t.halves.named, t.halves.tried), t.halves.tried);
        for (int m = 0; m < MistakeCount; ++m) {
            const Count &c = t.mistakes[m];
            std::printf("  %-22s caught %6.2f%% with its reason (%s), rejected %6.2f%%, of %ld\n", MistakeNames[m],
                        percent(c.named, c.tried), VerdictName(MistakeVerdicts[m]), percent(c.rejected, c.tried),
                        c.tried);
            const Count &f = t.firstStroke[m];
            std::printf("  %22s as the first stroke: caught %6.2f%%, rejected %6.2f%%, of %ld\n", "",
                        percent(f.named, f.tried), percent(f.rejected, f.tried), f.tried);
            if (!c.otherwise.empty()) {
                std::printf("  %22s otherwise:", "");
                for (const auto &[reason, n] : c.otherwise)
                    std::printf(" %s %ld", reason.c_str(), n);
                std::printf("\n");
            }
        }
    }
    return 0;
}
