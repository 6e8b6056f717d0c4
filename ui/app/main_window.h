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

    QTabWidget *tabs;
    StrokeTab *strokeTab;
    // The other three tabs are built when first opened.
    TabPageOnFirstUse *pinyinPage;
    TabPageOnFirstUse *copybookPage;
    TabPageOnFirstUse *letterCopybookPage;
    FullScreenWindow *fullScreenWindow;
    BatchExportDialog *batchExportDialog;
    AboutBox *aboutBox;
    LetterChartWindow *letterChartWindow;  // opened by the letter copybook tab

    PinyinBoard *pinyinBoard();
    CopybookTab *copybookTab();
    LetterCopybookTab *letterCopybookTab();

protected:
    void closeEvent(QCloseEvent *event) override;

    // "全屏模式": stops the tab's views and shows the full-screen window modally.
    void openFullScreen();

private:

    AppContext &m_context;
    SystemSoundPlayer *m_sounds;
};
