#pragma once

#include "app/app_context.h"
#include "app/remembered_settings.h"

#include <QMainWindow>

class AboutBox;
class BatchExportDialog;
class LetterChartWindow;
class PinyinBoard;
class FullScreenWindow;
class LetterCopybookTab;
class QTabWidget;
class StrokeTab;
class TabPageOnFirstUse;
class SystemSoundPlayer;

// The main window: four tabs, the stroke-order tab active at start. Its
// tabs and windows are its own; tests find them by their object names.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(AppContext &context, QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The tabs built when first opened, built now if they are not yet.
    PinyinBoard *pinyinBoard();
    LetterCopybookTab *letterCopybookTab();
    // "全屏模式": the full-screen window, modally, with the tab's text.
    // F11 full screen, F1 the help and about box, Ctrl+Q quits.
    void addWindowKeys();
    void openFullScreen(const QString &text, int position);
    // The settings of the last run, and the window's, kept for the next one.
    void applyRememberedSettings();
    void rememberSettings();
    // "恢复默认设置": every tab's controls as at first start, after asking.
    void restoreDefaults();

    AppContext &m_context;
    RememberedSettings m_remembered;
    SystemSoundPlayer *m_sounds;
    QTabWidget *m_tabs;
    StrokeTab *m_strokeTab;
    // The other three tabs are built when first opened.
    TabPageOnFirstUse *m_pinyinPage;
    TabPageOnFirstUse *m_copybookPage;
    TabPageOnFirstUse *m_letterCopybookPage;
    TabPageOnFirstUse *m_learningPage; // "学习记录"
    FullScreenWindow *m_fullScreenWindow;
    BatchExportDialog *m_batchExportDialog;
    AboutBox *m_aboutBox;
    LetterChartWindow *m_letterChartWindow; // opened by the letter copybook tab
};
