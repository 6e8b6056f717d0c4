#include "app/main_window.h"

#include "app/stroke_tab.h"
#include "copybook/copybook_tab.h"
#include "fullscreen/full_screen_window.h"
#include "lettercopybook/letter_tab.h"
#include "output/batch_export_dialog.h"
#include "pinyin/pinyin_board.h"
#include "pinyin/sound_player.h"
#include "widgets/selection_keeping_edit.h"
#include "widgets/tab_page_on_first_use.h"
#include "windows/about_box.h"
#include "windows/letter_chart_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

MainWindow::MainWindow(AppContext &context, QWidget *parent)
    : QMainWindow(parent)
    , m_context(context)
    , m_sounds(new SystemSoundPlayer(this))
{
    setWindowTitle(QStringLiteral("青禾汉字笔顺学习软件 v" QINGHE_VERSION));
    resize(994, 572);

    tabs = new QTabWidget;
    strokeTab = new StrokeTab(context);
    pinyinPage = new TabPageOnFirstUse([this] { return new PinyinBoard(*m_sounds); });
    copybookPage = new TabPageOnFirstUse([this] { return new CopybookTab(m_context); });
    letterCopybookPage = new TabPageOnFirstUse([this] {
        auto *tab = new LetterCopybookTab(m_context);
        connect(tab, &LetterCopybookTab::letterChartRequested, letterChartWindow, &LetterChartWindow::showChart);
        return tab;
    });
    tabs->addTab(strokeTab, QStringLiteral("学汉字笔顺"));
    tabs->addTab(pinyinPage, QStringLiteral("拼音字母"));
    tabs->addTab(copybookPage, QStringLiteral("汉字字帖"));
    tabs->addTab(letterCopybookPage, QStringLiteral("字母/数字字帖"));
    setCentralWidget(tabs);
    connect(tabs, &QTabWidget::currentChanged, this, [this] {
        if (tabs->currentWidget() == pinyinPage)
            pinyinBoard()->layOutBands();
        if (tabs->currentWidget() == letterCopybookPage)
            letterCopybookTab()->tabOpened();
    });

    // The other windows in the order they are made at start-up.
    fullScreenWindow = new FullScreenWindow(context, *strokeTab, this);
    connect(strokeTab, &StrokeTab::fullScreenRequested, this, &MainWindow::openFullScreen);
    batchExportDialog = new BatchExportDialog(context, [this] { return strokeTab->readPictureRequest(); }, this);
    connect(strokeTab, &StrokeTab::batchExportRequested, batchExportDialog, &QDialog::exec);
    aboutBox = new AboutBox(context.fonts, this);
    connect(strokeTab, &StrokeTab::aboutRequested, aboutBox, &QDialog::exec);
    letterChartWindow = new LetterChartWindow(this);
    // Typing straight after start-up goes into the input box.
    strokeTab->inputBox->setFocus();
}

PinyinBoard *MainWindow::pinyinBoard()
{
    return ContentOf<PinyinBoard>(pinyinPage);
}

CopybookTab *MainWindow::copybookTab()
{
    return ContentOf<CopybookTab>(copybookPage);
}

LetterCopybookTab *MainWindow::letterCopybookTab()
{
    return ContentOf<LetterCopybookTab>(letterCopybookPage);
}

void MainWindow::openFullScreen()
{
    strokeTab->strokeStepTimer->stop();
    if (!m_context.query.AnimationStopRequested)
        m_context.query.AnimationStopRequested = true;
    QCoreApplication::processEvents();
    // Text typed in the full-screen window earlier is kept.
    if (fullScreenWindow->inputBox->text().isEmpty() && !strokeTab->inputBox->text().isEmpty())
        fullScreenWindow->inputBox->setText(strokeTab->inputBox->text());
    // Nothing is queried: the window shows what it showed when it was last closed.
    fullScreenWindow->setWindowState(fullScreenWindow->windowState() | Qt::WindowFullScreen);
    fullScreenWindow->exec();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    m_context.query.Closing = true;
    strokeTab->stopViews();
    QCoreApplication::processEvents();
    event->accept();
}
