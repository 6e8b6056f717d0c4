#pragma once

#include "pages/page_files.h"

class QWidget;

// The save, print and PDF commands of both copybook tabs. A job is the
// copybook as pages (count, drawer, picture type and resolution; the folder
// is the command's own). Each command asks what it needs, writes through the
// shared page writers and tells the user how it went.

// "保存": every page as a picture in a folder the user chooses.
void SavePagesToChosenFolder(QWidget *tab, const FontBytes &fonts, PageFileJob job);

// "导出PDF": the whole copybook as one PDF file the user names; the title
// is the name offered.
void ExportPagesAsPdf(QWidget *tab, const StrokeFontSet &fonts, const PageFileJob &job, const QString &title);

// "打印": the pages as pictures in a folder of this job's own inside the work
// folder (prepared here when it is still missing), read back before Qt's
// print dialog opens for them; the job's folder is removed when it ends.
void PrintPages(QWidget *tab, const FontBytes &fonts, QString &workFolder, PageFileJob job, const QString &jobName);
