#include "app/main_window.h"

#include "copybook/copybook_tab.h"
#include "app/selection_keeping_edit.h"
#include "app/stroke_tab.h"
#include "app/tab_page_on_first_use.h"
#include "lettercopybook/letter_tab.h"
#include "fullscreen/full_screen_window.h"
#include "output/batch_export_dialog.h"
#include "output/save_command.h"
#include "pinyin/pinyin_board.h"
#include "pinyin/sound_player.h"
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
    setWindowTitle(QStringLiteral("青禾汉字笔顺学习软件 v2.0"));
    resize(994, 572);

    pgc1 = new QTabWidget;
    ts1 = new StrokeTab(context);
    ts2 = new TabPageOnFirstUse([this] { return new PinyinBoard(*m_sounds); });
    ts3 = new TabPageOnFirstUse([this] { return new CopybookTab(m_context); });
    ts4 = new TabPageOnFirstUse([this] {
        auto *tab = new LetterCopybookTab(m_context);
        connect(tab, &LetterCopybookTab::letterChartRequested, TForm3, &LetterChartWindow::showChart);
        return tab;
    });
    pgc1->addTab(ts1, QStringLiteral("学汉字笔顺"));
    pgc1->addTab(ts2, QStringLiteral("拼音字母"));
    pgc1->addTab(ts3, QStringLiteral("汉字字帖"));
    pgc1->addTab(ts4, QStringLiteral("字母/数字字帖"));
    setCentralWidget(pgc1);
    connect(pgc1, &QTabWidget::currentChanged, this, [this] {
        if (pgc1->currentWidget() == ts2)
            pinyinBoard()->layOutBands();
        if (pgc1->currentWidget() == ts4)
            letterCopybookTab()->pgc1Change();
    });

    // The other windows in the order they are made at start-up.
    TForm2 = new FullScreenWindow(context, *ts1, this);
    connect(ts1, &StrokeTab::fullScreenRequested, this, &MainWindow::btn4Click);
    TForm5 = new BatchExportDialog(context, [this] { return ts1->readPictureRequest(); }, this);
    connect(ts1, &StrokeTab::batchExportRequested, TForm5, &QDialog::exec);
    TForm6 = new AboutBox(context.fonts, this);
    connect(ts1, &StrokeTab::aboutRequested, TForm6, &QDialog::exec);
    TForm3 = new LetterChartWindow(this);
    connect(ts1, &StrokeTab::saveRequested, this, [this] { btn2Click(*ts1, m_context); });
    connect(ts1, &StrokeTab::saveAnimationRequested, this, [this] { SaveAnimationClick(*ts1, m_context); });
    // Typing straight after start-up goes into the input box.
    ts1->edt1->setFocus();
}

PinyinBoard *MainWindow::pinyinBoard()
{
    return ContentOf<PinyinBoard>(ts2);
}

CopybookTab *MainWindow::copybookTab()
{
    return ContentOf<CopybookTab>(ts3);
}

LetterCopybookTab *MainWindow::letterCopybookTab()
{
    return ContentOf<LetterCopybookTab>(ts4);
}

void MainWindow::btn4Click()
{
    ts1->tmr1->stop();
    if (!m_context.query.AnimationStopRequested)
        m_context.query.AnimationStopRequested = true;
    QCoreApplication::processEvents();
    // Text typed in the full-screen window earlier is kept.
    if (TForm2->edt1->text().isEmpty() && !ts1->edt1->text().isEmpty())
        TForm2->edt1->setText(ts1->edt1->text());
    // Nothing is queried: the window shows what it showed when it was last closed.
    TForm2->setWindowState(TForm2->windowState() | Qt::WindowFullScreen);
    TForm2->exec();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    m_context.query.Closing = true;
    ts1->stopViews();
    QCoreApplication::processEvents();
    event->accept();
}
