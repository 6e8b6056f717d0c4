#include "app/main_window.h"

#include "app/stroke_tab.h"
#include "copybook/copybook_tab.h"
#include "fullscreen/full_screen_window.h"
#include "learning/learning_tab.h"
#include "lettercopybook/letter_tab.h"
#include "output/batch_export_dialog.h"
#include "pinyin/pinyin_board.h"
#include "pinyin/sound_player.h"
#include "pinyin/voice_button.h"
#include "widgets/message_box.h"
#include "widgets/tab_page_on_first_use.h"
#include "windows/about_box.h"
#include "windows/letter_chart_window.h"

#include <QCloseEvent>
#include <QShortcut>
#include <QTabWidget>

#include <cstdio>
#include <iterator>

namespace {

// The tabs as the settings file names them, in the order they are shown.
const char *const TabWords[] = {"strokes", "pinyin", "copybook", "letters", "learning"};
constexpr QSize DefaultWindowSize(994, 572);

} // namespace

MainWindow::MainWindow(AppContext &context, QWidget *parent)
    : QMainWindow(parent), m_context(context), m_sounds(new SystemSoundPlayer(this))
{
    setWindowTitle(tr("青禾汉字笔顺学习软件 v%1").arg(QStringLiteral(QINGHE_VERSION)));
    resize(DefaultWindowSize);

    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_strokeTab = new StrokeTab(context);
    m_strokeTab->setObjectName(QStringLiteral("strokeTab"));
    m_pinyinPage = new TabPageOnFirstUse([this] { return new PinyinBoard(*m_sounds); });
    m_pinyinPage->setObjectName(QStringLiteral("pinyinPage"));
    m_copybookPage = new TabPageOnFirstUse([this] {
        auto *tab = new CopybookTab(m_context);
        tab->applySettings(m_remembered.copybookTab());
        tab->applyPageChoices(m_remembered.copybookPages());
        return tab;
    });
    m_copybookPage->setObjectName(QStringLiteral("copybookPage"));
    m_letterCopybookPage = new TabPageOnFirstUse([this] {
        auto *tab = new LetterCopybookTab(m_context);
        connect(tab, &LetterCopybookTab::letterChartRequested, m_letterChartWindow, &LetterChartWindow::showChart);
        tab->applySettings(m_remembered.letterTab());
        tab->setPreviewZoom(m_remembered.letterZoom());
        return tab;
    });
    m_letterCopybookPage->setObjectName(QStringLiteral("letterCopybookPage"));
    m_learningPage = new TabPageOnFirstUse([this] {
        auto *tab = new LearningTab(m_context, SharedVoicePlayer());
        connect(tab, &LearningTab::currentLearnerChanged, this, [this](const QString &learner) {
            m_tabs->setTabText(m_tabs->indexOf(m_learningPage),
                               learner.isEmpty() ? tr("学习记录") : tr("学习记录·%1").arg(learner));
        });
        connect(tab, &LearningTab::mistakesCopybookRequested, this, [this](const QString &characters) {
            ContentOf<CopybookTab>(m_copybookPage)->showMistakes(characters);
            m_tabs->setCurrentWidget(m_copybookPage);
        });
        tab->chooseLearnerNamed(m_remembered.learner());
        return tab;
    });
    m_learningPage->setObjectName(QStringLiteral("learningPage"));
    m_tabs->addTab(m_strokeTab, tr("学汉字笔顺"));
    m_tabs->addTab(m_pinyinPage, tr("拼音字母"));
    m_tabs->addTab(m_copybookPage, tr("汉字字帖"));
    m_tabs->addTab(m_letterCopybookPage, tr("字母/数字字帖"));
    m_tabs->addTab(m_learningPage, tr("学习记录"));
    setCentralWidget(m_tabs);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        if (m_tabs->currentWidget() == m_pinyinPage)
            pinyinBoard()->layOutBands();
        if (m_tabs->currentWidget() == m_letterCopybookPage)
            letterCopybookTab()->tabOpened();
    });

    // The other windows in the order they are made at start-up.
    m_fullScreenWindow = new FullScreenWindow(context, *m_strokeTab, this);
    m_fullScreenWindow->setObjectName(QStringLiteral("fullScreenWindow"));
    connect(m_strokeTab, &StrokeTab::fullScreenRequested, this, &MainWindow::openFullScreen);
    m_batchExportDialog = new BatchExportDialog(
        context, [this] { return m_strokeTab->readPictureRequest(); }, this);
    m_batchExportDialog->setObjectName(QStringLiteral("batchExportDialog"));
    connect(m_strokeTab, &StrokeTab::batchExportRequested, m_batchExportDialog, &QDialog::exec);
    m_aboutBox = new AboutBox(context.fonts, this);
    m_aboutBox->setObjectName(QStringLiteral("aboutBox"));
    connect(m_strokeTab, &StrokeTab::aboutRequested, m_aboutBox, &QDialog::exec);
    connect(m_strokeTab, &StrokeTab::defaultsRequested, this, &MainWindow::restoreDefaults);
    connect(m_strokeTab, &StrokeTab::wordChosen, this,
            [this](const QString &word) { ContentOf<CopybookTab>(m_copybookPage)->addWord(word); });
    m_letterChartWindow = new LetterChartWindow(this);
    m_letterChartWindow->setObjectName(QStringLiteral("letterChartWindow"));
    addWindowKeys();
    applyRememberedSettings();
    // Typing straight after start-up goes into the input box.
    m_strokeTab->focusInputBox();
}

PinyinBoard *MainWindow::pinyinBoard()
{
    return ContentOf<PinyinBoard>(m_pinyinPage);
}

LetterCopybookTab *MainWindow::letterCopybookTab()
{
    return ContentOf<LetterCopybookTab>(m_letterCopybookPage);
}

void MainWindow::addWindowKeys()
{
    const auto add = [this](QKeySequence keys, auto action) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, action);
    };
    add(QKeySequence(Qt::Key_F11), [this] { m_strokeTab->requestFullScreen(); });
    add(QKeySequence(Qt::Key_F1), [this] { m_aboutBox->exec(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
    // The batch export's window holds the keyboard while it is open: Ctrl+Q quits from there too.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), m_batchExportDialog), &QShortcut::activated, this,
            [this] { close(); });
}

void MainWindow::openFullScreen(const QString &text, int position)
{
    m_fullScreenWindow->showOverWholeScreen(text, position);
}

void MainWindow::applyRememberedSettings()
{
    if (!m_remembered.problem().isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(m_remembered.problem()));
    m_strokeTab->applySettings(m_remembered.strokeTab());
    restoreGeometry(m_remembered.windowGeometry());
    // A learner remembered is recorded again from the start, as before the window closed.
    if (!m_remembered.learner().isEmpty())
        m_learningPage->content();
    const QString tab = m_remembered.lastTab();
    for (int index = 0; index < int(std::size(TabWords)); ++index)
        if (tab == QLatin1String(TabWords[index]))
            m_tabs->setCurrentIndex(index);
}

void MainWindow::rememberSettings()
{
    m_remembered.setStrokeTab(m_strokeTab->settings());
    // A tab never opened shows what was remembered: that stays as it is.
    if (m_copybookPage->built()) {
        const CopybookTab *copybook = ContentOf<CopybookTab>(m_copybookPage);
        m_remembered.setCopybookTab(copybook->readSettings());
        m_remembered.setCopybookPages(copybook->pageChoices());
    }
    if (m_letterCopybookPage->built()) {
        m_remembered.setLetterTab(letterCopybookTab()->settings());
        m_remembered.setLetterZoom(letterCopybookTab()->previewZoom());
    }
    if (m_learningPage->built())
        m_remembered.setLearner(ContentOf<LearningTab>(m_learningPage)->currentLearner());
    const int tab = m_tabs->currentIndex();
    m_remembered.setLastTab(tab >= 0 && tab < int(std::size(TabWords)) ? QString::fromLatin1(TabWords[tab])
                                                                       : QString());
    m_remembered.setWindowGeometry(saveGeometry());
}

void MainWindow::restoreDefaults()
{
    if (!AskOkCancel(this, tr("恢复默认设置"), tr("所有设置都将恢复为软件最初的样子，确定吗？")))
        return;
    m_remembered.forget();
    m_strokeTab->applySettings(StrokeTabSettings());
    if (m_copybookPage->built()) {
        ContentOf<CopybookTab>(m_copybookPage)->applySettings(CopybookSettings());
        ContentOf<CopybookTab>(m_copybookPage)->applyPageChoices(CopybookPageChoices());
    }
    if (m_letterCopybookPage->built()) {
        letterCopybookTab()->applySettings(LetterCopybookSettings());
        letterCopybookTab()->setPreviewZoom(DefaultPreviewZoom);
    }
    if (!isMaximized() && !isFullScreen())
        resize(DefaultWindowSize);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Printing and saving pages hold the program until they end; only the
    // batch export runs on while the window could be closed.
    if (m_batchExportDialog->isExporting()) {
        QWidget *asker = m_batchExportDialog->isVisible() ? static_cast<QWidget *>(m_batchExportDialog) : this;
        if (!AskOkCancel(asker, tr("退出"), tr("批量导出正在进行，确定要退出吗？"))) {
            event->ignore();
            return;
        }
        m_batchExportDialog->stopExport();
        m_batchExportDialog->done(QDialog::Rejected);
    }
    rememberSettings();
    m_strokeTab->stopViews();
    event->accept();
}
