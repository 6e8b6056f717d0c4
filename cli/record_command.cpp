#include "cli/record_command.h"

#include "cli/cli_platform.h"
#include "cli/record_options.h"
#include "output/checked_write.h"

#include <QFile>
#include <QJsonDocument>

namespace {

void describeRecordVerb(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        "Exports learners with everything recorded for them (every session stroke by stroke, the schedule)\n"
        "and their lessons to a JSON file, or imports such a file into the record: imported on another\n"
        "computer and exported again, it gives the same file. An import is refused whole when a learner's\n"
        "name is taken or a lesson of the same title has another text. --ink sets whether the child's ink\n"
        "is kept with each stroke from now on.");
    parser.addHelpOption();
    AddRecordOptions(parser, false);
    parser.addOption({"export", "write the learners to FILE", "FILE"});
    parser.addOption({"learner", "with --export: only this learner (repeat for several; default all)", "NAME"});
    parser.addOption({"import", "add the learners of FILE to the record", "FILE"});
    parser.addOption({"ink", "keep the child's ink: on or off", "on|off"});
}

} // namespace

int RunRecordCommand(const QStringList &arguments)
{
    QCommandLineParser parser;
    describeRecordVerb(parser);
    if (const std::optional<int> status = ParseVerb(parser, "record", arguments))
        return *status;
    const int actions = int(parser.isSet(QStringLiteral("export"))) + int(parser.isSet(QStringLiteral("import")))
                        + int(parser.isSet(QStringLiteral("ink")));
    const QString ink = parser.value(QStringLiteral("ink"));
    QString usage;
    if (!parser.positionalArguments().isEmpty() || actions != 1)
        usage = QStringLiteral("expected one of --export FILE, --import FILE and --ink on|off");
    else if (parser.isSet(QStringLiteral("learner")) && !parser.isSet(QStringLiteral("export")))
        usage = QStringLiteral("--learner goes with --export");
    else if (parser.isSet(QStringLiteral("ink")) && ink != QLatin1String("on") && ink != QLatin1String("off"))
        usage = QStringLiteral("--ink: expected on or off, got '%1'").arg(ink);
    if (!usage.isEmpty()) {
        Err() << "qinghe-cli record: " << usage << Qt::endl;
        return ExitUsage;
    }

    QJsonDocument imported;
    if (parser.isSet(QStringLiteral("import"))) {
        QFile file(parser.value(QStringLiteral("import")));
        if (!file.open(QIODevice::ReadOnly)) {
            Err() << "qinghe-cli record: --import: " << file.fileName() << " cannot be read: " << file.errorString()
                  << Qt::endl;
            return ExitUsage;
        }
        QJsonParseError parseError;
        imported = QJsonDocument::fromJson(file.readAll(), &parseError);
        if (!imported.isObject()) {
            Err() << "qinghe-cli record: --import: " << file.fileName() << " is not JSON: " << parseError.errorString()
                  << Qt::endl;
            return ExitUsage;
        }
    }
    const bool exporting = parser.isSet(QStringLiteral("export"));
    const std::unique_ptr<LearningRecord> record =
        OpenRecordOrReport(parser, "record", exporting ? RecordUse::Reading : RecordUse::Writing);
    if (!record)
        return ExitFailure;
    if (parser.isSet(QStringLiteral("ink")))
        return record->setKeepsInk(ink == QLatin1String("on")) ? ExitOk : ReportRecordError("record", *record);
    if (!exporting)
        return record->importLearners(imported.object()) ? ExitOk : ReportRecordError("record", *record);

    const std::optional<QJsonObject> exported = record->exportLearners(parser.values(QStringLiteral("learner")));
    if (!exported)
        return ReportRecordError("record", *record);
    const QByteArray bytes = QJsonDocument(*exported).toJson(QJsonDocument::Indented);
    QString error;
    const bool written = WriteFileChecked(
        parser.value(QStringLiteral("export")),
        [&bytes](QIODevice &device, QString *) { return device.write(bytes) == bytes.size(); }, &error);
    if (!written) {
        Err() << "qinghe-cli record: " << error << Qt::endl;
        return ExitFailure;
    }
    return ExitOk;
}
