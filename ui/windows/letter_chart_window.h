#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;

// "英文字母书写顺序图": the stored chart of how each Latin letter is written,
// as large as the window allows, its shape kept.
class LetterChartWindow : public QDialog {
    Q_OBJECT
public:
    explicit LetterChartWindow(QWidget *parent = nullptr);

public slots:
    // Opens the chart maximised and waits until it is closed.
    void showChart();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The chart scaled to the label, its shape kept.
    void fitChart();

    QLabel *m_chartLabel;
    QPixmap m_chart; // as stored, decoded when first shown
};
