#include "cli/learners_command.h"

#include "cli/cli_platform.h"
#include "cli/record_options.h"

namespace {

// The settings --add and --edit take, applied to the learner named.
bool applySettings(const QCommandLineParser &parser, LearningRecord &record, const QString &name)
{
    if (parser.isSet(QStringLiteral("class")) && !record.setLearnerClass(name, parser.value(QStringLiteral("class"))))
        return false;
    if (parser.isSet(QStringLiteral("new-per-day"))
        && !record.setNewPerDay(name, parser.value(QStringLiteral("new-per-day")).toInt()))
        return false;
    if (parser.isSet(QStringLiteral("lesson"))
        && !record.setLearnerLessons(name, parser.values(QStringLiteral("lesson"))))
        return false;
    return true;
}

void describeLearnersVerb(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        "Lists the learners of the learning record, one per line: name, class, new characters a day and the\n"
        "lessons they come from, separated by tabs. With an action, changes one learner instead. A removed\n"
        "learner keeps everything recorded until restored (--restore) or deleted for good (--delete); export\n"
        "it first with 'qinghe-cli record --export FILE --learner NAME' to keep a copy.");
    parser.addHelpOption();
    AddRecordOptions(parser, false);
    parser.addOption({"add", "add a learner named NAME", "NAME"});
    parser.addOption({"rename", "rename the learner NAME (to the name --to gives)", "NAME"});
    parser.addOption({"to", "the new name for --rename", "NEWNAME"});
    parser.addOption({"remove", "remove the learner NAME, keeping the record to restore", "NAME"});
    parser.addOption({"restore", "bring a removed learner back", "NAME"});
    parser.addOption({"delete", "delete a removed learner and everything recorded for them", "NAME"});
    parser.addOption({"edit", "change the settings below of the learner NAME", "NAME"});
    parser.addOption({"class", "with --add or --edit: the learner's class", "CLASS"});
    parser.addOption({"new-per-day", "with --add or --edit: new characters a day, 0 to 1000 (default 10)", "N"});
    parser.addOption({"lesson",
                      "with --add or --edit: a lesson the new characters come from, in order (repeat "
                      "for several)",
                      "TITLE"});
    parser.addOption({"removed", "list the removed learners too"});
}

} // namespace

int RunLearnersCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    describeLearnersVerb(parser);
    if (const std::optional<int> status = ParseVerb(parser, "learners", arguments))
        return *status;
    const QStringList actions = {QStringLiteral("add"),     QStringLiteral("rename"), QStringLiteral("remove"),
                                 QStringLiteral("restore"), QStringLiteral("delete"), QStringLiteral("edit")};
    QStringList given;
    for (const QString &action : actions) {
        if (parser.isSet(action))
            given.append(action);
    }
    const bool settings = parser.isSet(QStringLiteral("class")) || parser.isSet(QStringLiteral("new-per-day"))
                          || parser.isSet(QStringLiteral("lesson"));
    QString usage;
    if (!parser.positionalArguments().isEmpty())
        usage = QStringLiteral("expected no arguments besides the options");
    else if (given.size() > 1)
        usage = QStringLiteral("--%1 and --%2 cannot be given together").arg(given[0], given[1]);
    else if (parser.isSet(QStringLiteral("rename")) != parser.isSet(QStringLiteral("to")))
        usage = QStringLiteral("--rename NAME needs --to NEWNAME, and --to goes with --rename");
    else if (settings && !parser.isSet(QStringLiteral("add")) && !parser.isSet(QStringLiteral("edit")))
        usage = QStringLiteral("--class, --new-per-day and --lesson go with --add or --edit");
    if (!usage.isEmpty()) {
        Err() << "qinghe-cli learners: " << usage << Qt::endl;
        return ExitUsage;
    }
    if (parser.isSet(QStringLiteral("new-per-day"))) {
        bool number = false;
        const int count = parser.value(QStringLiteral("new-per-day")).toInt(&number);
        if (!number || count < 0 || count > 1000) {
            Err() << "qinghe-cli learners: --new-per-day: expected a number from 0 to 1000, got '"
                  << parser.value(QStringLiteral("new-per-day")) << "'" << Qt::endl;
            return ExitUsage;
        }
    }

    const std::unique_ptr<LearningRecord> record =
        OpenRecordOrReport(parser, "learners", given.isEmpty() ? RecordUse::Reading : RecordUse::Writing);
    if (!record)
        return ExitFailure;
    if (given.isEmpty()) {
        for (const Learner &learner : record->learners(parser.isSet(QStringLiteral("removed")))) {
            Out() << learner.name << '\t' << learner.className << '\t' << learner.newPerDay << '\t'
                  << learner.lessons.join(QLatin1String(", ")) << (learner.removed ? "\t(removed)" : "") << '\n';
        }
        return record->lastError().isEmpty() ? ExitOk : ReportRecordError("learners", *record);
    }
    const QString action = given.first();
    const QString name = parser.value(action);
    bool done = false;
    if (action == QLatin1String("add"))
        done = record->addLearner(name) && applySettings(parser, *record, name);
    else if (action == QLatin1String("edit"))
        done = applySettings(parser, *record, name);
    else if (action == QLatin1String("rename"))
        done = record->renameLearner(name, parser.value(QStringLiteral("to")));
    else if (action == QLatin1String("remove"))
        done = record->removeLearner(name);
    else if (action == QLatin1String("restore"))
        done = record->restoreLearner(name);
    else
        done = record->deleteLearner(name);
    if (!done)
        return ReportRecordError("learners", *record);
    if (action == QLatin1String("remove"))
        Out() << "removed " << name << "; 'qinghe-cli learners --restore " << name << "' brings them back\n";
    return ExitOk;
}
