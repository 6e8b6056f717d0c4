#include "cli/lessons_command.h"

#include "cli/cli_platform.h"
#include "cli/input_file.h"
#include "cli/record_options.h"

namespace {

void describeLessonsVerb(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        "Lists the lessons of the learning record, one per line: title, its characters (those with stroke\n"
        "data, each once) and its words, separated by tabs. --import reads a UTF-8 file with one lesson per\n"
        "line, \"title<TAB>text\"; a lesson of a title already in the record takes the new text.");
    parser.addHelpOption();
    AddRecordOptions(parser, false);
    parser.addOption({"import", "add the lessons of FILE ('-' for standard input)", "FILE"});
    parser.addOption({"remove", "remove the lesson TITLE", "TITLE"});
}

} // namespace

int RunLessonsCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    describeLessonsVerb(parser);
    if (const std::optional<int> status = ParseVerb(parser, "lessons", arguments))
        return *status;
    if (!parser.positionalArguments().isEmpty()
        || (parser.isSet(QStringLiteral("import")) && parser.isSet(QStringLiteral("remove")))) {
        Err() << "qinghe-cli lessons: expected no arguments, and at most one of --import and --remove" << Qt::endl;
        return ExitUsage;
    }
    QString error;
    std::optional<QList<Lesson>> imported;
    if (parser.isSet(QStringLiteral("import"))) {
        const std::optional<QByteArray> bytes =
            ReadInputFile(QStringLiteral("import"), parser.value(QStringLiteral("import")), &error);
        imported = bytes ? ParseLessonFile(*bytes, &error) : std::nullopt;
        if (!imported) {
            Err() << "qinghe-cli lessons: " << error << Qt::endl;
            return ExitUsage;
        }
    }
    const bool changes = imported || parser.isSet(QStringLiteral("remove"));
    const std::unique_ptr<LearningRecord> record =
        OpenRecordOrReport(parser, "lessons", changes ? RecordUse::Writing : RecordUse::Reading);
    if (!record)
        return ExitFailure;
    if (imported) {
        if (!record->saveLessons(*imported))
            return ReportRecordError("lessons", *record);
        Out() << "imported " << imported->size() << " lesson(s)\n";
        return ExitOk;
    }
    if (parser.isSet(QStringLiteral("remove")))
        return record->removeLesson(parser.value(QStringLiteral("remove"))) ? ExitOk
                                                                            : ReportRecordError("lessons", *record);
    for (const Lesson &lesson : record->lessons())
        Out() << lesson.title << '\t' << LessonCharacters(lesson.text) << '\t' << LessonWords(lesson.text).join(' ')
              << '\n';
    return record->lastError().isEmpty() ? ExitOk : ReportRecordError("lessons", *record);
}
