#include "cli/report_command.h"

#include "cli/cli_platform.h"
#include "cli/option_reader.h"
#include "cli/record_options.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonArray countList(const QList<QPair<QString, int>> &counts, const char *key)
{
    QJsonArray list;
    for (const auto &[name, count] : counts)
        list.append(QJsonObject{{key, name}, {"misses", count}});
    return list;
}

QString countText(const QList<QPair<QString, int>> &counts)
{
    QStringList parts;
    for (const auto &[name, count] : counts)
        parts.append(QStringLiteral("%1 %2 次").arg(name).arg(count));
    return parts.join(QLatin1String(", "));
}

void describeReportVerb(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        "Prints LEARNER's report: the characters learned (written correctly from memory at least a day after\n"
        "they were first met), due today and this week, the share of reviews from memory in the last 30 days\n"
        "not graded \"again\", practice time per day over the last --days, and the characters and strokes\n"
        "missed most. --json prints one object with the same figures.\n"
        "--class CLASS instead of LEARNER prints the class overview: per learner of the class (all learners\n"
        "with an empty CLASS) name, class, learned, due today, retention over 30 days and the three characters\n"
        "missed most, separated by tabs; with --json one object per line.");
    parser.addHelpOption();
    parser.addPositionalArgument("LEARNER", "the learner's name");
    AddRecordOptions(parser, true);
    parser.addOption({"json", "one JSON object"});
    parser.addOption({"days", "days of practice time, 1 to 366 (default 28)", "N", "28"});
    parser.addOption({"class", "the overview of the class CLASS instead of one learner's report", "CLASS"});
}

// The class overview, one line (or JSON object) per learner.
int runClassOverview(const LearningRecord &record, const QString &className, const QDateTime &now, bool json)
{
    const std::optional<QList<ClassOverviewRow>> overview = record.classOverview(className, now);
    if (!overview)
        return ReportRecordError("report", record);
    for (const ClassOverviewRow &row : *overview) {
        const QJsonValue retention = row.retention30 ? QJsonValue(*row.retention30) : QJsonValue();
        if (json) {
            const QJsonObject object{{"learner", row.learner},   {"class", row.className},
                                     {"learned", row.learned},   {"dueToday", row.dueToday},
                                     {"retention30", retention}, {"mostMissed", QJsonArray::fromStringList(row.mostMissed)}};
            Out() << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) << '\n';
        } else {
            Out() << row.learner << '\t' << row.className << '\t' << row.learned << '\t' << row.dueToday << '\t'
                  << (row.retention30 ? QStringLiteral("%1 %").arg(qRound(*row.retention30 * 100)) : QStringLiteral("-"))
                  << '\t' << row.mostMissed.join(QString()) << '\n';
        }
    }
    return ExitOk;
}

} // namespace

int RunReportCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    describeReportVerb(parser);
    if (const std::optional<int> status = ParseVerb(parser, "report", arguments))
        return *status;
    QString error;
    int days = 28;
    OptionReader options(parser, &error);
    options.number(QStringLiteral("days"), 1, 366, days);
    const std::optional<QDateTime> now = options.failed() ? std::nullopt : RecordNow(parser, &error);
    const bool overview = parser.isSet(QStringLiteral("class"));
    if (parser.positionalArguments().size() != (overview ? 0 : 1) || !now) {
        Err() << "qinghe-cli report: "
              << (now ? QStringLiteral("expected one learner's name, or --class CLASS alone") : error) << Qt::endl;
        return ExitUsage;
    }
    const std::unique_ptr<LearningRecord> record = OpenRecordOrReport(parser, "report", RecordUse::Reading);
    if (!record)
        return ExitFailure;
    if (overview)
        return runClassOverview(*record, parser.value(QStringLiteral("class")), *now, parser.isSet(QStringLiteral("json")));
    const QString learner = parser.positionalArguments().first();
    const std::optional<LearnerReport> report = record->report(learner, *now, days);
    if (!report)
        return ReportRecordError("report", *record);

    if (parser.isSet(QStringLiteral("json"))) {
        QJsonArray perDay;
        for (const auto &[day, seconds] : report->secondsPerDay)
            perDay.append(QJsonObject{{"date", day.toString(Qt::ISODate)}, {"seconds", seconds}});
        const QJsonObject object{
            {"learner", learner},
            {"date", now->toLocalTime().date().toString(Qt::ISODate)},
            {"met", report->charactersMet},
            {"learned", QJsonArray::fromStringList(report->learned)},
            {"dueToday", report->dueToday},
            {"dueThisWeek", report->dueThisWeek},
            {"reviews30", report->reviews30},
            {"retention30", report->retention30 ? QJsonValue(*report->retention30) : QJsonValue()},
            {"practice", perDay},
            {"mostMissedCharacters", countList(report->mostMissedCharacters, "char")},
            {"mostMissedStrokes", countList(report->mostMissedStrokes, "stroke")}};
        Out() << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) << '\n';
        return ExitOk;
    }
    int total = 0;
    for (const auto &day : report->secondsPerDay)
        total += day.second;
    Out() << "learned: " << report->learned.size() << " of " << report->charactersMet << " met ("
          << report->learned.join(QString()) << ")\n"
          << "due today: " << report->dueToday << ", this week: " << report->dueThisWeek << '\n'
          << "retention over 30 days: "
          << (report->retention30 ? QStringLiteral("%1 % of %2 reviews").arg(qRound(*report->retention30 * 100)).arg(report->reviews30)
                                  : QStringLiteral("no reviews"))
          << '\n'
          << "practice over " << days << " days: " << total / 60 << " min " << total % 60 << " s\n"
          << "characters missed most: " << countText(report->mostMissedCharacters) << '\n'
          << "strokes missed most: " << countText(report->mostMissedStrokes) << '\n';
    return ExitOk;
}
