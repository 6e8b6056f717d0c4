#include "cli/review_command.h"

#include "characterinfo/character_info.h"
#include "cli/cli_platform.h"
#include "cli/record_options.h"
#include "record/review_prompt.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

void describeReviewVerb(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        "Prints LEARNER's queue for today: the characters due for review, oldest first, then the new\n"
        "characters of the learner's lessons up to the day's limit, one per line with its pinyin and\n"
        "\"due since DATE\" or \"new\", and the prompt of a review from memory: the pinyin and a word of\n"
        "the learner's lessons with the character left out. --json prints one object instead: learner, date,\n"
        "and the list \"queue\" of {char, pinyin, new, due, prompt}.");
    parser.addHelpOption();
    parser.addPositionalArgument("LEARNER", "the learner's name");
    AddRecordOptions(parser, true);
    parser.addOption({"json", "one JSON object"});
}

} // namespace

int RunReviewCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    describeReviewVerb(parser);
    if (const std::optional<int> status = ParseVerb(parser, "review", arguments))
        return *status;
    QString error;
    const std::optional<QDateTime> now = RecordNow(parser, &error);
    if (parser.positionalArguments().size() != 1 || !now) {
        Err() << "qinghe-cli review: " << (now ? QStringLiteral("expected one learner's name") : error) << Qt::endl;
        return ExitUsage;
    }
    const std::unique_ptr<LearningRecord> record = OpenRecordOrReport(parser, "review", RecordUse::Reading);
    if (!record)
        return ExitFailure;
    const QString learner = parser.positionalArguments().first();
    const std::optional<QList<QueueEntry>> queue = record->todaysQueue(learner, *now);
    if (!queue)
        return ReportRecordError("review", *record);

    QList<Lesson> lessons;
    const std::optional<Learner> chosen = record->learner(learner);
    for (const QString &title : chosen ? chosen->lessons : QStringList()) {
        if (const std::optional<Lesson> lesson = record->lesson(title))
            lessons.append(*lesson);
    }
    const CharacterInfoTable &info = CharacterInfoTable::embedded();
    auto pinyinOf = [&info](const QString &ch) {
        const CharacterInfo *found = info.find(ch);
        return found && !found->readings.isEmpty() ? found->readings.first() : QString();
    };
    if (parser.isSet(QStringLiteral("json"))) {
        QJsonArray list;
        for (const QueueEntry &entry : *queue) {
            list.append(QJsonObject{{"char", entry.character},
                                    {"pinyin", pinyinOf(entry.character)},
                                    {"new", entry.isNew},
                                    {"due", entry.isNew ? QJsonValue() : QJsonValue(entry.due.toString(Qt::ISODate))},
                                    {"prompt", ReviewPrompt(entry.character, lessons)}});
        }
        const QJsonObject object{
            {"learner", learner}, {"date", now->toLocalTime().date().toString(Qt::ISODate)}, {"queue", list}};
        Out() << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) << '\n';
        return ExitOk;
    }
    for (const QueueEntry &entry : *queue) {
        Out() << entry.character << '\t' << pinyinOf(entry.character) << '\t'
              << (entry.isNew ? QStringLiteral("new") : QStringLiteral("due since ") + entry.due.toString(Qt::ISODate))
              << '\t' << ReviewPrompt(entry.character, lessons) << '\n';
    }
    const auto fresh = std::count_if(queue->begin(), queue->end(), [](const QueueEntry &e) { return e.isNew; });
    Out() << queue->size() - fresh << " due, " << fresh << " new\n";
    return ExitOk;
}
