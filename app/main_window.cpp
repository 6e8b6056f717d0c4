#include "app/main_window.h"

#include "app/font_list.h"
#include "copybook/copybook_tab.h"
#include "app/stroke_tab.h"
#include "output/batch_export_dialog.h"
#include "output/save_command.h"
#include "windows/about_box.h"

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
{
    setWindowTitle(QStringLiteral("青禾汉字笔顺学习软件 v2.0"));
    resize(994, 572);

    pgc1 = new QTabWidget;
    ts1 = new StrokeTab(context);
    ts2 = comingTab(QStringLiteral("拼音字母发音板"));
    ts3 = new CopybookTab(context);
    ts4 = comingTab(QStringLiteral("字母/数字字帖"));
    pgc1->addTab(ts1, QStringLiteral("学汉字笔顺"));
    pgc1->addTab(ts2, QStringLiteral("拼音字母"));
    pgc1->addTab(ts3, QStringLiteral("汉字字帖"));
    pgc1->addTab(ts4, QStringLiteral("字母/数字字帖"));
    setCentralWidget(pgc1);

    // The copybook's font list is filled once at start-up.
    cbb13 = ts3->cbb13;

    TForm5 = new BatchExportDialog(context, [this] { return ts1->readPictureRequest(); }, this);
    connect(ts1, &StrokeTab::batchExportRequested, TForm5, &QDialog::exec);
    TForm6 = new AboutBox(context.fonts, this);
    connect(ts1, &StrokeTab::aboutRequested, TForm6, &QDialog::exec);
    connect(ts1, &StrokeTab::saveRequested, this, [this] { btn2Click(*ts1, m_context); });
    connect(ts1, &StrokeTab::saveAnimationRequested, this, [this] { SaveAnimationClick(*ts1, m_context); });
    // Typing straight after start-up goes into the input box.
    ts1->edt1->setFocus();
}

QWidget *MainWindow::comingTab(const QString &what)
{
    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    auto *note = new QLabel(QStringLiteral("“%1”将在后续版本中提供。").arg(what));
    note->setAlignment(Qt::AlignCenter);
    layout->addWidget(note, 1);
    return tab;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    m_context.query.Closing = true;
    ts1->stopViews();
    QCoreApplication::processEvents();
    event->accept();
}
