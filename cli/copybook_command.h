#pragma once

#include "cli/picture_options.h"
#include "copybook/copybook_sheet.h"
#include "pages/page_files.h"

#include <QCommandLineParser>
#include <QStringList>
#include <optional>

// qinghe-cli copybook TEXT -o DIR|FILE.pdf: the Chinese copybook's pages as
// pictures in a folder, or the whole copybook as one vector PDF.
int RunCopybookCommand(const QStringList &arguments);

// What the copybook's options ask for, shared with the verbs that make a
// copybook of other characters (mistakes).
struct CopybookRequest {
    CopybookSettings settings;
    PictureType type = DefaultPictureType;
    Resolution resolution = DefaultResolution;
    int ppi = DefaultPixelsPerInch;
};

// The options of the copybook's look and of its page files, -o among them.
void AddCopybookOptions(QCommandLineParser &parser);
// Those options as a request, each value within its limits and usable
// together; nullopt with the reason in error. withSchoolRows: the pinyin band
// and the order row whatever the options say.
std::optional<CopybookRequest> ReadCopybookOptions(const QCommandLineParser &parser, QString *error,
                                                   bool withSchoolRows = false);
// Writes the copybook of text as -o asks, naming the verb in its messages and
// pdfTitle as the PDF's title; the exit status.
int WriteCopybook(CopybookRequest &request, const QString &text, const QString &output, const QString &verb,
                  const QString &pdfTitle);
