#pragma once

#include "app/app_context.h"

#include <QMainWindow>

class AboutBox;
class BatchExportDialog;
class FullScreenWindow;
class CopybookTab;
class FontList;
class QComboBox;
class QTabWidget;
class StrokeTab;

// The main window: four tabs, the stroke-order tab active at start.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(AppContext &context, QWidget *parent = nullptr);

    QTabWidget *pgc1;
    StrokeTab *ts1;
    QWidget *ts2;
    CopybookTab *ts3;
    QWidget *ts4;
    FontList *cbb13;
    FullScreenWindow *TForm2;
    BatchExportDialog *TForm5;
    AboutBox *TForm6;

protected:
    void closeEvent(QCloseEvent *event) override;

    // "全屏模式": stops the tab's views and shows the full-screen window modally.
    void btn4Click();

private:
    QWidget *comingTab(const QString &what);

    AppContext &m_context;
};
