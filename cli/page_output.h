#pragma once

#include "pages/page_files.h"

#include <optional>

// How the copybook verbs write their pages: into a folder, one picture per
// page, or into a file ending in .pdf, the whole copybook as one PDF.
struct PageOutput {
    QString verb;   // for the messages: "copybook", "letters"
    QString output; // -o
    int pageCount = 0;
    DrawPageFunction drawPage;
    PictureType type = DefaultPictureType;
    Resolution resolution = DefaultResolution;
    QString title; // the PDF's
};

// Whether -o asks for a PDF.
bool NamesAPdf(const QString &output);

// Why -o cannot be used at all (a usage error, nothing written): a PDF name
// that is nothing but its extension (".pdf" would be a hidden file).
std::optional<QString> PageOutputUsageProblem(const QString &output);

// Writes the pages, prints the page count, and reports on stderr the pages
// that failed, the pages written when some failed, and the pages in the
// folder that this save did not write. Returns the exit status.
int WritePagesAndReport(const PageOutput &request, const StrokeFontSet &fonts, const FontBytes &fontBytes);
