#include "cli/check_command.h"

#include "cli/check_recording.h"
#include "cli/cli_platform.h"
#include "cli/input_file.h"
#include "cli/option_reader.h"
#include "characterinfo/character_info.h"
#include "practice/practice_reasons.h"
#include "practice/practice_session.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Points are taken within one design square (1024 units) beyond each side of
// the character's own: a stroke drawn off the cell still counts as drawn,
// while 1e308 would overflow its length to infinity.
const QRectF DesignSquareMargin(-1024, -1024, 3 * 1024, 3 * 1024);

// The attempts of {"strokes": [[[x, y], ...], ...]}, or nullopt with the reason.
std::optional<QList<StrokeLine>> parseAttempts(const QByteArray &json, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        *error = QStringLiteral("not JSON: %1 at offset %2").arg(parseError.errorString()).arg(parseError.offset);
        return std::nullopt;
    }
    const QJsonValue strokes = document.object().value(QLatin1String("strokes"));
    if (!document.isObject() || !strokes.isArray()) {
        *error = QStringLiteral("expected an object with a \"strokes\" array");
        return std::nullopt;
    }
    QList<StrokeLine> attempts;
    for (const QJsonValue &stroke : strokes.toArray()) {
        const qsizetype n = attempts.size() + 1;
        if (!stroke.isArray() || stroke.toArray().isEmpty()) {
            *error = QStringLiteral("stroke %1: expected a non-empty array of points").arg(n);
            return std::nullopt;
        }
        StrokeLine line;
        for (const QJsonValue &point : stroke.toArray()) {
            const QJsonArray xy = point.toArray();
            if (!point.isArray() || xy.size() != 2 || !xy.at(0).isDouble() || !xy.at(1).isDouble()) {
                *error = QStringLiteral("stroke %1: every point must be [x, y] with two numbers").arg(n);
                return std::nullopt;
            }
            const QPointF at(xy.at(0).toDouble(), xy.at(1).toDouble());
            if (!DesignSquareMargin.contains(at)) {
                *error = QStringLiteral("stroke %1: point [%2, %3] lies outside the square from %4 to %5 around the "
                                        "design square")
                             .arg(n)
                             .arg(at.x())
                             .arg(at.y())
                             .arg(DesignSquareMargin.left())
                             .arg(DesignSquareMargin.right());
                return std::nullopt;
            }
            line.append(at);
        }
        attempts.append(line);
    }
    return attempts;
}

// "3 横": a stroke's number in writing order and, where known, its name.
QString strokeLabel(const CharacterInfo *info, int stroke)
{
    const QString number = QString::number(stroke + 1);
    if (!info || stroke >= info->strokeNames.size())
        return number;
    return number + QLatin1Char(' ') + info->strokeNames.at(stroke);
}

// --json: every attempt with its verdict, the reason in the window's words
// and the stroke's name, then the session's result and score.
QJsonObject attemptJson(const PracticeSession::Attempt &attempt, const QStringList &names)
{
    return QJsonObject{{QStringLiteral("stroke"), attempt.stroke + 1},
                       {QStringLiteral("name"), names.value(attempt.stroke)},
                       {QStringLiteral("verdict"), QString::fromLatin1(VerdictName(attempt.match.verdict))},
                       {QStringLiteral("reason"), ReasonInWords(attempt, names)},
                       {QStringLiteral("hint"), attempt.hintDue}};
}

QJsonObject resultJson(const PracticeSession &session)
{
    int hinted = 0;
    for (int s = 0; s < session.strokeCount(); ++s)
        hinted += session.record(s).hinted;
    return QJsonObject{{QStringLiteral("finished"), session.finished()},
                       {QStringLiteral("strokes"), session.strokeCount()},
                       {QStringLiteral("accepted"), session.acceptedCount()},
                       {QStringLiteral("mistakes"), session.totalMistakes()},
                       {QStringLiteral("hints"), hinted},
                       {QStringLiteral("score"), session.score()}};
}

void describeCheckVerb(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        "Checks strokes drawn for CHAR the way the window's writing practice does. The input is JSON,\n"
        "{\"strokes\": [[[x, y], ...], ...]}: the attempts in the order drawn, each a list of points in the\n"
        "character's 1024-unit design square (x to the right, y downwards from the top). An accepted attempt\n"
        "moves on to the next stroke; a rejected one counts a mistake and the same stroke is expected again.\n"
        "Prints one line per attempt and a result line; with --json one JSON object instead, every attempt's\n"
        "stroke, name, verdict, reason (the window's words) and hint, and the result with its score.\n"
        "Exit status 0 when the character was completed, 1 when the attempts ended before that, 2 for bad\n"
        "usage or bad input.");
    parser.addHelpOption();
    parser.addPositionalArgument("CHAR", "the character practised");
    parser.addOption(
        {"strokes", "read the attempts from FILE, or from standard input with '-' (the default)", "FILE", "-"});
    parser.addOption({"leniency",
                      QStringLiteral("how closely strokes must follow the model: %1")
                          .arg(DescribeChoices(Leniencies, std::optional(DefaultLeniency))),
                      "LENIENCY"});
    parser.addOption(
        {"json", "print the attempts (stroke, name, verdict, reason, hint) and the result as one JSON object"});
    CheckRecording::addOptions(parser);
}

// Checks the attempts one by one as the practice does and prints the verdicts;
// with a recording wanted, records each stroke and the end of the session.
int runCheck(const QList<StrokeLine> &strokes, QChar ch, const QList<StrokeLine> &attempts, Leniency leniency,
             CheckRecording &recording, bool json)
{
    const CharacterInfo *info = CharacterInfoTable::embedded().find(QString(ch));
    PracticeSession session(strokes, leniency, info ? info->strokeNames : QStringList());
    QJsonArray checkedJson;
    int checked = 0;
    for (const StrokeLine &drawn : attempts) {
        if (session.finished())
            break;
        const PracticeSession::Attempt attempt = session.submit(drawn);
        if (recording.wanted() && !recording.stroke(attempt, drawn))
            return ExitFailure;
        ++checked;
        if (json) {
            checkedJson.append(attemptJson(attempt, session.names()));
            continue;
        }
        Out() << "attempt " << checked << ": stroke ";
        if (attempt.match.verdict == StrokeVerdict::Accepted)
            Out() << strokeLabel(info, attempt.stroke) << " accepted\n";
        else
            Out() << attempt.stroke + 1 << " rejected (" << VerdictName(attempt.match.verdict) << ")\n";
    }
    if (json) {
        const QJsonObject document{{QStringLiteral("character"), QString(ch)},
                                   {QStringLiteral("attempts"), checkedJson},
                                   {QStringLiteral("result"), resultJson(session)}};
        Out() << QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Indented));
    } else {
        Out() << "result: " << session.acceptedCount() << '/' << session.strokeCount() << " strokes, "
              << session.totalMistakes() << " mistakes\n";
    }
    Out().flush();
    if (checked < attempts.size())
        Err() << "qinghe-cli check: " << attempts.size() - checked
              << " attempt(s) after the last stroke were not checked" << Qt::endl;
    if (recording.wanted() && !recording.end(session.finished()))
        return ExitFailure;
    return session.finished() ? ExitOk : ExitFailure;
}

} // namespace

int RunCheckCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    describeCheckVerb(parser);
    if (const std::optional<int> status = ParseVerb(parser, "check", arguments))
        return *status;
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1 || positional.first().toUcs4().size() != 1) {
        Err() << "qinghe-cli check: expected exactly one character (see qinghe-cli check --help)" << Qt::endl;
        return ExitUsage;
    }
    QString error;
    Leniency leniency = DefaultLeniency;
    OptionReader options(parser, &error);
    options.choice(QStringLiteral("leniency"), Leniencies, leniency);
    CheckRecording recording;
    if (options.failed() || !recording.read(parser, &error)) {
        Err() << "qinghe-cli check: " << error << Qt::endl;
        return ExitUsage;
    }

    const CentreLineTable *table = ProgramCentreLines(&error);
    if (!table) {
        Err() << "qinghe-cli: " << error << Qt::endl;
        return ExitFailure;
    }
    const QChar ch = positional.first().at(0);
    if (!table->contains(ch)) {
        Err() << "qinghe-cli check: '" << positional.first() << "' is not one of the supported characters" << Qt::endl;
        return ExitUsage;
    }
    const std::optional<QByteArray> input =
        ReadInputFile(QStringLiteral("strokes"), parser.value(QStringLiteral("strokes")), &error);
    const std::optional<QList<StrokeLine>> attempts = input ? parseAttempts(*input, &error) : std::nullopt;
    if (!attempts) {
        Err() << "qinghe-cli check: " << error << Qt::endl;
        return ExitUsage;
    }
    if (recording.wanted() && !recording.begin(parser, QString(ch), leniency))
        return ExitFailure;
    return runCheck(table->strokesOf(ch), ch, *attempts, leniency, recording, parser.isSet(QStringLiteral("json")));
}
