#include "cli/check_recording.h"

#include "cli/cli_platform.h"
#include "cli/option_reader.h"
#include "cli/record_options.h"

void CheckRecording::addOptions(QCommandLineParser &parser)
{
    parser.addOption({"learner", "record the session for the learner NAME", "NAME"});
    parser.addOption(
        {"mode",
         QStringLiteral("with --learner: how the character was practised: %1; only the last two are graded")
             .arg(DescribeChoices(PracticeModes, std::optional(PracticeMode::FromMemory))),
         "MODE"});
    AddRecordOptions(parser, true);
}

bool CheckRecording::read(const QCommandLineParser &parser, QString *error)
{
    m_learner = parser.value(QStringLiteral("learner"));
    if (!wanted()) {
        for (const char *option : {"mode", "data", "now"}) {
            if (parser.isSet(QLatin1String(option))) {
                *error = QStringLiteral("--%1 goes with --learner").arg(QLatin1String(option));
                return false;
            }
        }
        return true;
    }
    OptionReader options(parser, error);
    options.choice(QStringLiteral("mode"), PracticeModes, m_mode);
    if (options.failed())
        return false;
    const std::optional<QDateTime> now = RecordNow(parser, error);
    if (!now)
        return false;
    m_now = *now;
    return true;
}

bool CheckRecording::begin(const QCommandLineParser &parser, const QString &character, Leniency leniency)
{
    m_record = OpenRecordOrReport(parser, "check", RecordUse::Writing);
    if (!m_record)
        return false;
    const std::optional<qint64> session = m_record->beginSession(m_learner, character, m_mode, leniency, m_now);
    if (!session) {
        ReportRecordError("check", *m_record);
        return false;
    }
    m_session = *session;
    return true;
}

bool CheckRecording::stroke(const PracticeSession::Attempt &attempt, const StrokeLine &drawn)
{
    const StrokeTry tried{attempt.stroke, attempt.match.verdict, attempt.match.laterStroke, m_now, drawn};
    if (m_record->recordTry(m_session, tried))
        return true;
    ReportRecordError("check", *m_record);
    return false;
}

bool CheckRecording::end(bool completed)
{
    if (!completed) {
        Out() << "recorded for " << m_learner << ": not completed, not graded\n";
        return true;
    }
    const std::optional<SessionOutcome> outcome = m_record->finishSession(m_session, m_now);
    if (!outcome) {
        ReportRecordError("check", *m_record);
        return false;
    }
    Out() << "recorded for " << m_learner << ": ";
    if (!outcome->grade)
        Out() << "introduced with the model shown";
    else
        Out() << "graded " << GradeName(*outcome->grade);
    Out() << ", next review " << outcome->due.toString(Qt::ISODate)
          << (outcome->grade && !outcome->rescheduled ? " (reviewed earlier today)" : "") << '\n';
    return true;
}
