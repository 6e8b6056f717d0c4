#pragma once

#include "record/learning_record.h"

#include <QDialog>

class ReportPicture;

// "学习报告": the learner's report as the core draws it, saved as PDF or printed.
class ReportWindow : public QDialog {
    Q_OBJECT
public:
    explicit ReportWindow(QWidget *parent = nullptr);
    void showReport(const QString &learner, const LearnerReport &report);
    // Writes the report on one A4 page; false when the file cannot be written.
    bool savePdf(const QString &path) const;

private:
    void choosePdf();
    void print();

    QString m_learner;
    LearnerReport m_report;
    ReportPicture *m_picture;
};
