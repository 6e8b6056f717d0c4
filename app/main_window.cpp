#include "app/main_window.h"

#include "app/font_list.h"
#include "copybook/copybook_tab.h"
#include "app/stroke_tab.h"
#include "lettercopybook/letter_tab.h"
#include "output/batch_export_dialog.h"
#include "output/save_command.h"
#include "pinyin/pinyin_board.h"
#include "pinyin/sound_player.h"
#include "windows/about_box.h"
#include "windows/letter_chart_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

MainWindow::MainWindow(AppContext &context, QWidget *parent)
    : QMainWindow(parent)
    , m_context(context)
    , m_sounds(new SystemSoundPlayer(this))
{
    setWindowTitle(QStringLiteral("青禾汉字笔顺学习软件 v2.0"));
    resize(994, 572);

    pgc1 = new QTabWidget;
    ts1 = new StrokeTab(context);
    ts2 = new PinyinBoard(*m_sounds);
    ts3 = new CopybookTab(context);
    ts4 = new LetterCopybookTab(context);
    pgc1->addTab(ts1, QStringLiteral("学汉字笔顺"));
    pgc1->addTab(ts2, QStringLiteral("拼音字母"));
    pgc1->addTab(ts3, QStringLiteral("汉字字帖"));
    pgc1->addTab(ts4, QStringLiteral("字母/数字字帖"));
    setCentralWidget(pgc1);
    connect(pgc1, &QTabWidget::currentChanged, this, [this] {
        if (pgc1->currentWidget() == ts2)
            ts2->layOutBands();
        if (pgc1->currentWidget() == ts4)
            ts4->pgc1Change();
    });

    // The copybook's font list is filled once at start-up.
    cbb13 = ts3->cbb13;

    TForm5 = new BatchExportDialog(context, [this] { return ts1->readPictureRequest(); }, this);
    connect(ts1, &StrokeTab::batchExportRequested, TForm5, &QDialog::exec);
    TForm6 = new AboutBox(context.fonts, this);
    connect(ts1, &StrokeTab::aboutRequested, TForm6, &QDialog::exec);
    TForm3 = new LetterChartWindow(this);
    connect(ts4, &LetterCopybookTab::letterChartRequested, TForm3, &LetterChartWindow::showChart);
    connect(ts1, &StrokeTab::saveRequested, this, [this] { btn2Click(*ts1, m_context); });
    connect(ts1, &StrokeTab::saveAnimationRequested, this, [this] { SaveAnimationClick(*ts1, m_context); });
    // Typing straight after start-up goes into the input box.
    ts1->edt1->setFocus();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    m_context.query.Closing = true;
    ts1->stopViews();
    QCoreApplication::processEvents();
    event->accept();
}
