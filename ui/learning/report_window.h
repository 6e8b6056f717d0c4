#pragma once

#include "record/learning_record.h"

#include <QDialog>
#include <functional>

class QPagedPaintDevice;
class QPainter;
class ReportPicture;

// "学习报告" of a learner, or "班级概览" of a class, as the core draws them,
// saved as PDF or printed.
class ReportWindow : public QDialog {
    Q_OBJECT
public:
    explicit ReportWindow(QWidget *parent = nullptr);
    void showReport(const QString &learner, const LearnerReport &report);
    // Every learner of the class (all learners when className is empty).
    void showClassOverview(const QString &className, const QList<ClassOverviewRow> &rows);
    // Writes what is shown on A4 pages; false when the file cannot be written.
    bool savePdf(const QString &path) const;

private:
    void choosePdf();
    void print();
    void drawPages(QPagedPaintDevice &device) const;

    // What is shown, drawn on the picture's whole area.
    std::function<void(QPainter &, const QRectF &)> m_drawPicture;
    // Page `page` (from 0) of m_pageCount on a page's printable area.
    std::function<void(QPainter &, const QRectF &, int page)> m_drawPage;
    int m_pageCount = 1;
    QString m_fileName; // offered when saving
    ReportPicture *m_picture;
};
