#pragma once

#include <QDialog>

class QLabel;

// "英文字母书写顺序图": the stored chart of how each Latin letter is written,
// stretched over the whole window.
class LetterChartWindow : public QDialog {
    Q_OBJECT
public:
    explicit LetterChartWindow(QWidget *parent = nullptr);

public slots:
    // Opens the chart maximised and waits until it is closed.
    void showChart();

private:
    QLabel *m_chartLabel;
};
