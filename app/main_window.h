#pragma once

#include "app/app_context.h"

#include <QMainWindow>

class AboutBox;
class BatchExportDialog;
class LetterChartWindow;
class PinyinBoard;
class FullScreenWindow;
class CopybookTab;
class LetterCopybookTab;
class QTabWidget;
class StrokeTab;
class TabPageOnFirstUse;
class SystemSoundPlayer;

// The main window: four tabs, the stroke-order tab active at start.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(AppContext &context, QWidget *parent = nullptr);

    QTabWidget *pgc1;
    StrokeTab *ts1;
    // The other three tabs are built when first opened.
    TabPageOnFirstUse *ts2;
    TabPageOnFirstUse *ts3;
    TabPageOnFirstUse *ts4;
    FullScreenWindow *TForm2;
    BatchExportDialog *TForm5;
    AboutBox *TForm6;
    LetterChartWindow *TForm3;  // opened by the letter copybook tab

    PinyinBoard *pinyinBoard();
    CopybookTab *copybookTab();
    LetterCopybookTab *letterCopybookTab();

protected:
    void closeEvent(QCloseEvent *event) override;

    // "全屏模式": stops the tab's views and shows the full-screen window modally.
    void btn4Click();

private:

    AppContext &m_context;
    SystemSoundPlayer *m_sounds;
};
