// Runs the stroke matcher over every stroke of every supported character, as
// drawn by a simulated hand, and prints how often it accepts correct strokes,
// reversed strokes and strokes written out of order, per leniency.
//
// The hand (all random draws uniform, seeded, so every run prints the same):
// - per writing of a character: the whole character scaled by 0.85 to 1.15
//   about the centre of the square and shifted by up to 40 units each way;
// - per stroke: turned by up to 8° about its middle and shifted by up to 20
//   units each way;
// - the pen's path: the centre line followed with a smooth sideways wobble
//   (two waves along the stroke, up to 10 units together) and a jitter of
//   up to 4 units on every point;
// - uneven speed: 8 to 80 points per stroke, spaced by a speed that swings by
//   up to ±60 % along the stroke and slows down at both ends, with the pen
//   resting (repeated points) at the start.
//
// Every amplitude above is multiplied by the noise factor (default 1): a
// factor of 1.5 or 2 shows a hastier hand, where the leniencies part.
//
// usage: practice_bench [rounds [noise factor]]   (a round writes every character once; default 2 rounds)

#include "practice/centre_lines.h"
#include "practice/stroke_matcher.h"

#include <QCoreApplication>
#include <QLineF>
#include <QTransform>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>

namespace {

class Hand {
public:
    Hand(unsigned seed, double noise) : m_random(seed), m_noise(noise) {}

    void beginCharacter()
    {
        m_characterScale = 1 + m_noise * uniform(-0.15, 0.15);
        m_characterShift = m_noise * QPointF(uniform(-40, 40), uniform(-40, 40));
    }

    StrokeLine write(const StrokeLine &model)
    {
        const StrokeLine even = ResampleStroke(model, 64);
        const QPointF middle = even.at(32);
        QTransform stroke;
        stroke.translate(middle.x() + m_noise * uniform(-20, 20), middle.y() + m_noise * uniform(-20, 20));
        stroke.rotate(m_noise * uniform(-8, 8));
        stroke.translate(-middle.x(), -middle.y());
        QTransform character;
        character.translate(DesignSquare / 2 + m_characterShift.x(), DesignSquare / 2 + m_characterShift.y());
        character.scale(m_characterScale, m_characterScale);
        character.translate(-DesignSquare / 2, -DesignSquare / 2);
        const QTransform placement = stroke * character;

        const int points = int(uniform(8, 80));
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
        StrokeLine drawn;
        const int resting = int(uniform(0, 4));
        for (int k = 0; k < points; ++k) {
            const double target = time[200] * k / (points - 1);
            const auto step = std::lower_bound(time.begin(), time.end(), target) - time.begin();
            const double share = std::clamp(double(step) / 200, 0.0, 1.0);
            const QPointF along = pointAt(even, share);
            const QPointF normal = normalAt(even, share);
            const double sideways = wobble1 * std::sin(std::numbers::pi * share)
                                    + wobble2 * std::sin(2 * std::numbers::pi * share);
            const QPointF p = placement.map(along + sideways * normal)
                              + m_noise * QPointF(uniform(-4, 4), uniform(-4, 4));
            drawn.append(p);
            if (k == 0)
                for (int r = 0; r < resting; ++r)
                    drawn.append(p);
        }
        return drawn;
    }

private:
    double uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_random); }

    static QPointF pointAt(const StrokeLine &even, double share)
    {
        const double at = share * (even.size() - 1);
        const int i = std::min(int(at), int(even.size()) - 2);
        return even[i] + (at - i) * (even[i + 1] - even[i]);
    }

    static QPointF normalAt(const StrokeLine &even, double share)
    {
        const int i = std::min(int(share * (even.size() - 1)), int(even.size()) - 2);
        const QPointF d = even[i + 1] - even[i];
        const double length = std::hypot(d.x(), d.y());
        return length > 0 ? QPointF(-d.y(), d.x()) / length : QPointF();
    }

    std::mt19937 m_random;
    double m_noise;
    double m_characterScale = 1;
    QPointF m_characterShift;
};

struct Tally {
    long correct = 0, correctAccepted = 0;
    long reversed = 0, reversedAccepted = 0, reversedAsDirection = 0;
    long outOfOrder = 0, outOfOrderAccepted = 0, outOfOrderAsOrder = 0;
    std::array<long, 6> correctVerdicts{};
};

double percent(long part, long whole)
{
    return whole ? 100.0 * part / whole : 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 2;
    const double noise = argc > 2 ? std::max(0.0, atof(argv[2])) : 1.0;
    QString error;
    const CentreLineTable *table = ProgramCentreLines(&error);
    if (!table) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    QList<QList<StrokeLine>> characters;
    for (QChar ch : table->characters())
        characters.append(table->strokesOf(ch));

    const std::array<Leniency, 3> leniencies{Leniency::Loose, Leniency::Standard, Leniency::Strict};
    const char *names[] = {"loose (宽松)", "standard (标准)", "strict (严格)"};
    std::array<Tally, 3> tallies;
    Hand hand(25, noise);
    for (int round = 0; round < rounds; ++round) {
        for (const QList<StrokeLine> &strokes : characters) {
            hand.beginCharacter();
            QList<StrokeLine> drawn;
            for (const StrokeLine &model : strokes)
                drawn.append(hand.write(model));
            // As the practice session does: each leniency learns the writer's
            // placement from the strokes it accepted.
            std::array<QList<StrokeLine>, 3> acceptedModels, acceptedDrawn;
            std::array<WriterPlacement, 3> placements;
            for (int s = 0; s < strokes.size(); ++s) {
                for (int l = 0; l < 3; ++l) {
                    Tally &tally = tallies[l];
                    const StrokeLine seen = placements[l].toModel(drawn[s]);
                    const StrokeLine backwards(seen.rbegin(), seen.rend());
                    const StrokeLine nextSeen = s + 1 < strokes.size() ? placements[l].toModel(drawn[s + 1]) : StrokeLine();
                    const StrokeVerdict correct = MatchStroke(strokes, s, seen, leniencies[l]).verdict;
                    if (correct == StrokeVerdict::Accepted) {
                        acceptedModels[l].append(strokes[s]);
                        acceptedDrawn[l].append(drawn[s]);
                        placements[l] = WriterPlacement::fit(acceptedModels[l], acceptedDrawn[l]);
                    }
                    ++tally.correct;
                    ++tally.correctVerdicts[int(correct)];
                    tally.correctAccepted += correct == StrokeVerdict::Accepted;
                    const StrokeVerdict back = MatchStroke(strokes, s, backwards, leniencies[l]).verdict;
                    ++tally.reversed;
                    tally.reversedAccepted += back == StrokeVerdict::Accepted;
                    tally.reversedAsDirection += back == StrokeVerdict::Direction;
                    if (s + 1 < strokes.size()) {
                        const StrokeVerdict early = MatchStroke(strokes, s, nextSeen, leniencies[l]).verdict;
                        ++tally.outOfOrder;
                        tally.outOfOrderAccepted += early == StrokeVerdict::Accepted;
                        tally.outOfOrderAsOrder += early == StrokeVerdict::Order;
                    }
                }
            }
        }
    }

    std::printf("%lld characters, %d round(s) of the simulated hand, noise factor %.2f\n", qlonglong(characters.size()),
                rounds, noise);
    for (int l = 0; l < 3; ++l) {
        const Tally &t = tallies[l];
        std::printf("%-16s correct accepted %6.2f%% of %ld; reversed accepted %5.2f%% (called direction %6.2f%%); "
                    "next stroke first accepted %5.2f%% of %ld (called order %6.2f%%)\n",
                    names[l], percent(t.correctAccepted, t.correct), t.correct,
                    percent(t.reversedAccepted, t.reversed), percent(t.reversedAsDirection, t.reversed),
                    percent(t.outOfOrderAccepted, t.outOfOrder), t.outOfOrder,
                    percent(t.outOfOrderAsOrder, t.outOfOrder));
        std::printf("%-16s correct strokes rejected as:", "");
        for (int v = 1; v < 6; ++v)
            std::printf(" %s %.2f%%", VerdictName(StrokeVerdict(v)), percent(t.correctVerdicts[v], t.correct));
        std::printf("\n");
    }
    return 0;
}
