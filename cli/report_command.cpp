#include "cli/report_command.h"

#include "cli/cli_platform.h"
#include "cli/option_reader.h"
#include "cli/page_output.h"
#include "cli/picture_options.h"
#include "cli/record_options.h"
#include "record/report_drawing.h"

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
        "missed most, separated by tabs; with --json one object per line.\n"
        "-o FILE.pdf writes the report (or the overview, 30 learners a page) on A4 pages as the window\n"
        "prints it instead; -o DIR writes every page as a picture named 1, 2, ... Prints the number of pages.");
    parser.addHelpOption();
    parser.addPositionalArgument("LEARNER", "the learner's name");
    AddRecordOptions(parser, true);
    parser.addOption({"json", "one JSON object"});
    parser.addOption({"days", "days of practice time, 1 to 366 (default 28)", "N", "28"});
    parser.addOption({"class", "the overview of the class CLASS instead of one learner's report", "CLASS"});
    parser.addOption(
        {{"o", "output"}, "A .pdf file for the report's pages, or a folder for their pictures.", "DIR|FILE"});
    parser.addOptions(PictureFileOptions());
}

// The printable part of an A4 sheet in points, inside margins of 15 mm as the window prints.
QRectF printableArea(QSizeF sheet)
{
    const qreal margin = 15 / 25.4 * 72;
    return QRectF(margin, margin, sheet.width() - 2 * margin, sheet.height() - 2 * margin);
}

// The report or the overview on A4 pages through the copybooks' page writers.
int writeReportPages(PageOutput pages)
{
    std::optional<ProgramData> loaded = LoadDataOrReport();
    if (!loaded)
        return ExitFailure;
    pages.verb = QStringLiteral("report");
    return WritePagesAndReport(pages, loaded->fonts, loaded->data.fonts);
}

int writeLearnerReport(PageOutput pages, const QString &learner, const LearnerReport &report)
{
    pages.pageCount = 1;
    pages.title = QStringLiteral("学习报告 %1").arg(learner);
    pages.drawPage = [learner, report](QPainter &painter, const StrokeFontSet &, QSizeF sheet, int) {
        const QRectF printable = printableArea(sheet);
        // As wide as the printable part and two thirds as high, as in the window.
        DrawLearnerReport(painter, QRectF(printable.topLeft(), QSizeF(printable.width(), printable.width() * 2 / 3)),
                          learner, report);
        return QString();
    };
    return writeReportPages(pages);
}

int writeClassOverview(PageOutput pages, const QString &className, const QList<ClassOverviewRow> &rows)
{
    pages.pageCount = qMax<int>(1, (rows.size() + ClassOverviewRowsPerPage - 1) / ClassOverviewRowsPerPage);
    pages.title = QStringLiteral("班级概览 %1").arg(className);
    pages.drawPage = [className, rows](QPainter &painter, const StrokeFontSet &, QSizeF sheet, int page) {
        DrawClassOverview(painter, printableArea(sheet), className,
                          rows.mid((page - 1) * ClassOverviewRowsPerPage, ClassOverviewRowsPerPage));
        return QString();
    };
    return writeReportPages(pages);
}

// The class overview, one line (or JSON object) per learner.
int runClassOverview(const LearningRecord &record, const QString &className, const QDateTime &now, bool json,
                     const PageOutput &pages)
{
    const std::optional<QList<ClassOverviewRow>> overview = record.classOverview(className, now);
    if (!overview)
        return ReportRecordError("report", record);
    if (!pages.output.isEmpty())
        return writeClassOverview(pages, className, *overview);
    for (const ClassOverviewRow &row : *overview) {
        const QJsonValue retention = row.retention30 ? QJsonValue(*row.retention30) : QJsonValue();
        if (json) {
            const QJsonObject object{
                {"learner", row.learner},   {"class", row.className},
                {"learned", row.learned},   {"dueToday", row.dueToday},
                {"retention30", retention}, {"mostMissed", QJsonArray::fromStringList(row.mostMissed)}};
            Out() << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) << '\n';
        } else {
            Out() << row.learner << '\t' << row.className << '\t' << row.learned << '\t' << row.dueToday << '\t'
                  << (row.retention30 ? QStringLiteral("%1 %").arg(qRound(*row.retention30 * 100))
                                      : QStringLiteral("-"))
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
    PageOutput pages;
    pages.output = parser.value(QStringLiteral("output"));
    OptionReader options(parser, &error);
    options.number(QStringLiteral("days"), 1, 366, days);
    ReadPictureFileOptions(options, pages.type, pages.resolution);
    if (const std::optional<QString> problem =
            pages.output.isEmpty() ? std::nullopt : PageOutputUsageProblem(pages.output))
        error = *problem;
    else if (!pages.output.isEmpty() && parser.isSet(QStringLiteral("json")))
        error = QStringLiteral("-o and --json cannot be given together");
    const std::optional<QDateTime> now =
        options.failed() || !error.isEmpty() ? std::nullopt : RecordNow(parser, &error);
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
        return runClassOverview(*record, parser.value(QStringLiteral("class")), *now,
                                parser.isSet(QStringLiteral("json")), pages);
    const QString learner = parser.positionalArguments().first();
    const std::optional<LearnerReport> report = record->report(learner, *now, days);
    if (!report)
        return ReportRecordError("report", *record);
    if (!pages.output.isEmpty())
        return writeLearnerReport(pages, learner, *report);

    if (parser.isSet(QStringLiteral("json"))) {
        QJsonArray perDay;
        for (const auto &[day, seconds] : report->secondsPerDay)
            perDay.append(QJsonObject{{"date", day.toString(Qt::ISODate)}, {"seconds", seconds}});
        const QJsonObject object{{"learner", learner},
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
          << (report->retention30
                  ? QStringLiteral("%1 % of %2 reviews").arg(qRound(*report->retention30 * 100)).arg(report->reviews30)
                  : QStringLiteral("no reviews"))
          << '\n'
          << "practice over " << days << " days: " << total / 60 << " min " << total % 60 << " s\n"
          << "characters missed most: " << countText(report->mostMissedCharacters) << '\n'
          << "strokes missed most: " << countText(report->mostMissedStrokes) << '\n';
    return ExitOk;
}
