#include "app/app_context.h"
#include "characterinfo/character_info.h"
#include "app/main_window.h"
#include "learning/learning_tab.h"
#include "learning/report_window.h"
#include "practice/practice_canvas.h"
#include "pinyin/voice_button.h"
#include "practice/practice_panel.h"
#include "record/report_drawing.h"
#include "voice/voice_pack.h"
#include "voice/voice_plan.h"
#include "voice/voice_render.h"
#include "tests/control_lookup.h"
#include "tests/modal_watcher.h"
#include "tests/recording_voice_player.h"
#include "tests/test_programs.h"
#include "tests/test_support.h"

#include <QCheckBox>
#include <QInputDialog>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

// The 学习记录 tab driven as a parent drives it, on a record in a temporary
// folder (QINGHE_DATA), checked in the record itself.
namespace {

// The strokes of the character in the panel drawn over the model, each
// stroke (or those in strokes) as a mouse drag.
void writeCharacter(PracticePanel &panel, QList<int> strokes = {})
{
    auto *canvas = Find<PracticeCanvas>(panel, "canvas");
    const QTransform toPixels = canvas->geometry().designToPixels();
    if (strokes.isEmpty())
        for (int i = 0; i < panel.session().strokeCount(); ++i)
            strokes.append(i);
    for (int stroke : strokes) {
        QList<QPoint> points;
        for (const QPointF &p : ResampleStroke(panel.session().strokes().at(stroke), 12))
            points.append(toPixels.map(p).toPoint());
        QTest::mousePress(canvas, Qt::LeftButton, {}, points.first());
        for (const QPoint &p : points.mid(1))
            QTest::mouseMove(canvas, p);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, points.last());
    }
}

QStringList listTexts(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

void chooseLearner(LearningTab &tab, const QString &caption)
{
    auto *list = Find<QListWidget>(tab, "learnerList");
    const QList<QListWidgetItem *> found = list->findItems(caption, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    list->setCurrentItem(found.first());
}

struct RecordFolder {
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("record.sqlite"));
    AppContext context = TestContext();
    RecordingVoicePlayer voice;

    RecordFolder() { qputenv("QINGHE_DATA", path.toUtf8()); }
    ~RecordFolder() { qunsetenv("QINGHE_DATA"); }

    std::unique_ptr<LearningTab> makeTab()
    {
        auto tab = std::make_unique<LearningTab>(context, voice);
        tab->resize(1000, 560);
        tab->show();
        return tab;
    }
    // The record as another program would read it.
    std::unique_ptr<LearningRecord> reopen() const { return LearningRecord::open(path).record; }
    QJsonArray sessionsOf(const QString &learner) const
    {
        const std::optional<QJsonObject> exported = reopen()->exportLearners({learner});
        return exported ? (*exported)["learners"].toArray().at(0)["sessions"].toArray() : QJsonArray();
    }
};

void addLearner(LearningTab &tab, const QString &name, const QString &className = QString())
{
    Find<QLineEdit>(tab, "learnerNameEdit")->setText(name);
    Find<QLineEdit>(tab, "learnerClassEdit")->setText(className);
    Find<QPushButton>(tab, "addLearnerButton")->click();
}

void addLesson(LearningTab &tab, const QString &title, const QString &text)
{
    Find<QLineEdit>(tab, "lessonTitleEdit")->setText(title);
    Find<QPlainTextEdit>(tab, "lessonTextEdit")->setPlainText(text);
    Find<QPushButton>(tab, "addLessonButton")->click();
}

} // namespace

class TestLearningTab : public QObject {
    Q_OBJECT

private slots:
    void learnersAreAddedRenamedRemovedAndRestored()
    {
        RecordFolder f;
        auto tab = f.makeTab();
        auto *list = Find<QListWidget>(*tab, "learnerList");
        QCOMPARE(listTexts(list), QStringList{QStringLiteral("（不记录）")});
        QVERIFY(!Find<QPushButton>(*tab, "reviewButton")->isEnabled());

        addLearner(*tab, QStringLiteral("小明"), QStringLiteral("一年级二班"));
        addLearner(*tab, QStringLiteral("小红"));
        QCOMPARE(listTexts(list), (QStringList{QStringLiteral("（不记录）"), QStringLiteral("小明（一年级二班）"),
                                               QStringLiteral("小红")}));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("小红")); // the one just added is current

        Find<QLineEdit>(*tab, "learnerNameEdit")->setText(QStringLiteral("小芳"));
        Find<QPushButton>(*tab, "renameLearnerButton")->click();
        QCOMPARE(list->item(2)->text(), QStringLiteral("小芳"));

        {
            // Removing asks first: cancelled, nothing happens.
            ModalWatcher cancel([](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); });
            Find<QPushButton>(*tab, "removeLearnerButton")->click();
        }
        QCOMPARE(list->count(), 3);
        {
            ModalWatcher remove([](QWidget *modal) {
                for (QAbstractButton *button : static_cast<QMessageBox *>(modal)->buttons())
                    if (button->text() == QStringLiteral("移除"))
                        button->click();
            });
            Find<QPushButton>(*tab, "removeLearnerButton")->click();
            QCOMPARE(remove.texts, QStringList{QStringLiteral("移除 小芳？记录仍然保留，可以用“恢复”找回。")});
        }
        QCOMPARE(listTexts(list), (QStringList{QStringLiteral("（不记录）"), QStringLiteral("小明（一年级二班）")}));
        QCOMPARE(list->currentRow(), 0);
        {
            ModalWatcher restore([](QWidget *modal) { static_cast<QDialog *>(modal)->accept(); });
            Find<QPushButton>(*tab, "restoreLearnerButton")->click();
        }
        QCOMPARE(list->currentItem()->text(), QStringLiteral("小芳"));

        // Kept in the file, for the next start.
        tab.reset();
        QCOMPARE(f.reopen()->learners().size(), 2);
        tab = f.makeTab();
        QCOMPARE(Find<QListWidget>(*tab, "learnerList")->count(), 3);
    }

    void practiceIsRecordedOnlyForTheCurrentLearner()
    {
        RecordFolder f;
        auto tab = f.makeTab();
        addLearner(*tab, QStringLiteral("小明"));
        PracticePanel panel(f.context); // as the stroke tab's 书写练习
        panel.resize(500, 500);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));

        // Met for the first time, 十 is traced: it only introduces the character.
        panel.practise(QStringLiteral("十"), StrokeChartSettings(), SweepSpeed::Normal);
        writeCharacter(panel);
        // Then from memory, one stroke out of order first.
        Find<QCheckBox>(panel, "guideBox")->setChecked(false);
        Find<QPushButton>(panel, "againButton")->click();
        writeCharacter(panel, {1, 0, 1});
        QVERIFY(panel.session().finished());
        const QJsonArray sessions = f.sessionsOf(QStringLiteral("小明"));
        QCOMPARE(sessions.size(), 2);
        QCOMPARE(sessions.at(0)["mode"].toString(), QStringLiteral("trace"));
        QVERIFY(sessions.at(0)["grade"].isNull());
        const QJsonObject session = sessions.at(1).toObject();
        QCOMPARE(session["char"].toString(), QStringLiteral("十"));
        QCOMPARE(session["mode"].toString(), QStringLiteral("memory"));
        QCOMPARE(session["misses"].toInt(), 1);
        QCOMPARE(session["grade"].toString(), QStringLiteral("hard"));
        const QJsonArray events = session["events"].toArray();
        QCOMPARE(events.size(), 3);
        QCOMPARE(events.at(0)["verdict"].toString(), QStringLiteral("order"));
        QVERIFY(!events.at(0)["ink"].toString().isEmpty());

        // With no learner chosen the practice is as before: nothing recorded.
        chooseLearner(*tab, QStringLiteral("（不记录）"));
        panel.practise(QStringLiteral("人"), StrokeChartSettings(), SweepSpeed::Normal);
        writeCharacter(panel);
        QVERIFY(panel.session().finished());
        QCOMPARE(f.sessionsOf(QStringLiteral("小明")).size(), 2);
    }

    void todaysReviewGoesThroughTheQueueFromMemory()
    {
        RecordFolder f;
        auto tab = f.makeTab();
        addLearner(*tab, QStringLiteral("小明"));
        addLesson(*tab, QStringLiteral("第一课"), QStringLiteral("大人，人口。"));
        auto *lessons = Find<QListWidget>(*tab, "lessonList");
        QCOMPARE(lessons->count(), 1);
        lessons->item(0)->setCheckState(Qt::Checked);
        Find<QSpinBox>(*tab, "newPerDayBox")->setValue(2);
        QCOMPARE(f.reopen()->learner(QStringLiteral("小明"))->lessons, QStringList{QStringLiteral("第一课")});

        Find<QPushButton>(*tab, "reviewButton")->click();
        auto *panel = Find<PracticePanel>(*tab, "reviewPanel");
        QCOMPARE(panel->character(), QStringLiteral("大"));
        QCOMPARE(Find<QLabel>(*tab, "queueLine")->text(), QStringLiteral("今天还剩 2 个字"));
        QCOMPARE(Find<QLabel>(*tab, "reviewPrompt")->text(), QStringLiteral("dà  ＿人"));
        QVERIFY(!Find<QCheckBox>(*panel, "guideBox")->isChecked()); // from memory, new or not

        writeCharacter(*panel);
        QCOMPARE(Find<QLabel>(*tab, "queueLine")->text(), QStringLiteral("今天还剩 1 个字"));
        QTRY_COMPARE(panel->character(), QStringLiteral("人"));
        QCOMPARE(Find<QLabel>(*tab, "reviewPrompt")->text(), QStringLiteral("ren  大＿")); // 大人 is read dàren
        writeCharacter(*panel);
        QTRY_COMPARE(Find<QLabel>(*tab, "queueLine")->text(), QStringLiteral("今天的字都写完了"));
        const QJsonArray sessions = f.sessionsOf(QStringLiteral("小明"));
        QCOMPARE(sessions.size(), 2);
        for (const QJsonValue &session : sessions)
            QCOMPARE(session["mode"].toString(), QStringLiteral("memory"));

        // The day's new characters are met: the queue is empty now.
        Find<QPushButton>(*tab, "reviewButton")->click();
        QCOMPARE(Find<QLabel>(*tab, "queueLine")->text(), QStringLiteral("今天的字都写完了"));
    }

    void aDictationGoesThroughTheLessonsWordsAndOffersTheMistakesAgain()
    {
        RecordFolder f;
        auto tab = f.makeTab();
        addLearner(*tab, QStringLiteral("小明"));
        addLesson(*tab, QStringLiteral("第一课"), QStringLiteral("大人，人口。"));
        Find<QListWidget>(*tab, "lessonList")->setCurrentRow(0);
        Find<QPushButton>(*tab, "dictationButton")->click();
        auto *panel = Find<PracticePanel>(*tab, "reviewPanel");
        auto *prompt = Find<QLabel>(*tab, "reviewPrompt");
        QCOMPARE(Find<QLabel>(*tab, "queueLine")->text(), QStringLiteral("听写：第 1 个词，共 2 个"));
        QCOMPARE(prompt->text(), QStringLiteral("dà ren（第 1 个字）"));
        QCOMPARE(panel->character(), QStringLiteral("大"));
        writeCharacter(*panel);
        QTRY_COMPARE(panel->character(), QStringLiteral("人"));
        writeCharacter(*panel);
        // 人 again, first of 人口: a fresh cell, written with one stroke out of order.
        QTRY_COMPARE(prompt->text(), QStringLiteral("rén kǒu（第 1 个字）"));
        QCOMPARE(panel->session().nextStroke(), 0);
        writeCharacter(*panel, {1, 0, 1});
        QTRY_COMPARE(panel->character(), QStringLiteral("口"));
        writeCharacter(*panel);
        QTRY_COMPARE(prompt->text(), QStringLiteral("写错的词：人口"));
        QVERIFY(Find<QPushButton>(*tab, "mistakesAgainButton")->isVisible());
        QStringList modes;
        for (const QJsonValue &session : f.sessionsOf(QStringLiteral("小明")))
            modes.append(session["char"].toString() + session["mode"].toString());
        QCOMPARE(modes, (QStringList{QStringLiteral("大dictation"), QStringLiteral("人dictation"),
                                     QStringLiteral("人dictation"), QStringLiteral("口dictation")}));

        Find<QPushButton>(*tab, "mistakesAgainButton")->click();
        QCOMPARE(Find<QLabel>(*tab, "queueLine")->text(), QStringLiteral("听写：第 1 个词，共 1 个"));
        QCOMPARE(panel->character(), QStringLiteral("人"));
        QCOMPARE(panel->session().nextStroke(), 0);
    }

    // The prompt's ▶: in 今日复习 the character as read in the prompt's word,
    // in 听写 the word whole, said once by itself when it comes up.
    void thePromptIsHeardInReviewAndDictation()
    {
        RecordFolder f;
        auto tab = f.makeTab();
        addLearner(*tab, QStringLiteral("小明"));
        addLesson(*tab, QStringLiteral("第一课"), QStringLiteral("大人，人口。"));
        Find<QListWidget>(*tab, "lessonList")->item(0)->setCheckState(Qt::Checked);
        Find<QSpinBox>(*tab, "newPerDayBox")->setValue(2);
        auto *panel = Find<PracticePanel>(*tab, "reviewPanel");
        QVERIFY(!Find<QToolButton>(*panel, "voiceButton")->isVisible()); // the prompt's ▶ takes its place
        auto *voice = Find<QToolButton>(*Find<VoiceButton>(*tab, "promptVoice"), "voiceButton");
        const QString key = voice->shortcut().toString(QKeySequence::NativeText);
        QVERIFY(!key.isEmpty());

        Find<QPushButton>(*tab, "reviewButton")->click();
        QVERIFY(voice->isEnabled());
        QCOMPARE(voice->toolTip(), QStringLiteral("朗读 dà（%1）；按住 Shift 朗读整段").arg(key));
        QVERIFY(f.voice.played.isEmpty()); // 今日复习 waits for a click
        writeCharacter(*panel);
        QTRY_COMPARE(panel->character(), QStringLiteral("人"));
        QCOMPARE(voice->toolTip(), QStringLiteral("朗读 ren（%1）；按住 Shift 朗读整段").arg(key));
        writeCharacter(*panel);
        QTRY_VERIFY(!voice->isEnabled()); // nothing left to say

        const CharacterInfoTable &table = CharacterInfoTable::embedded();
        const auto spoken = [&](const char *word) {
            return RenderVoice(VoicePack::embedded(), PlanTextVoice(table, VoicePack::embedded(), word));
        };
        Find<QListWidget>(*tab, "lessonList")->setCurrentRow(0);
        Find<QPushButton>(*tab, "dictationButton")->click();
        QCOMPARE(f.voice.played, QList<QList<qint16>>{spoken("大人")});
        QCOMPARE(voice->toolTip(), QStringLiteral("朗读 dà ren（%1）").arg(key));
        writeCharacter(*panel);
        QTRY_COMPARE(panel->character(), QStringLiteral("人"));
        QCOMPARE(f.voice.played.size(), 1); // the same word: not said again
        tab->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(tab.get()));
        QTest::keySequence(tab.get(), voice->shortcut()); // …unless asked
        QTRY_COMPARE(f.voice.played.size(), 2);           // the key's click comes a moment later
        QCOMPARE(f.voice.played.last(), spoken("大人"));
        writeCharacter(*panel);
        QTRY_COMPARE(f.voice.played.size(), 3);
        QCOMPARE(f.voice.played.last(), spoken("人口"));
        QCOMPARE(voice->toolTip(), QStringLiteral("朗读 rén kǒu（%1）").arg(key));
    }

    // Without a sound output 听写 goes on, with one line and no box.
    void aDictationWithoutSoundShowsOneLine()
    {
        RecordFolder f;
        f.voice.soundOutput = false;
        auto tab = f.makeTab();
        addLearner(*tab, QStringLiteral("小明"));
        addLesson(*tab, QStringLiteral("第一课"), QStringLiteral("大人，人口。"));
        Find<QListWidget>(*tab, "lessonList")->setCurrentRow(0);
        const int windows = QApplication::topLevelWidgets().size();
        Find<QPushButton>(*tab, "dictationButton")->click();
        QCOMPARE(f.voice.played.size(), 1);
        QVERIFY(Find<QLabel>(*Find<VoiceButton>(*tab, "promptVoice"), "voiceSilentLine")->isVisible());
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        QCOMPARE(Find<PracticePanel>(*tab, "reviewPanel")->character(), QStringLiteral("大"));
    }

    void theMistakesCopybookIsMadeInTheCopybookTab()
    {
        RecordFolder f;
        MainWindow window(f.context);
        window.show();
        auto *tabs = Find<QTabWidget>(window, "tabs");
        tabs->setCurrentWidget(Find<QWidget>(window, "learningPage"));
        auto *tab = window.findChild<LearningTab *>();
        QVERIFY(tab);
        addLearner(*tab, QStringLiteral("小明"));
        QCOMPARE(tabs->tabText(tabs->currentIndex()), QStringLiteral("学习记录·小明"));
        addLesson(*tab, QStringLiteral("第一课"), QStringLiteral("口"));
        Find<QListWidget>(*tab, "lessonList")->item(0)->setCheckState(Qt::Checked);
        Find<QPushButton>(*tab, "reviewButton")->click();
        writeCharacter(*Find<PracticePanel>(*tab, "reviewPanel"), {0, 2, 1, 2}); // 横 before 横折

        Find<QPushButton>(*tab, "mistakesButton")->click();
        QCOMPARE(tabs->currentWidget(), Find<QWidget>(window, "copybookPage"));
        QCOMPARE(Find<QLineEdit>(window, "textBox")->text(), QStringLiteral("口"));
        QVERIFY(Find<QCheckBox>(window, "pinyinCheck")->isChecked());
        QVERIFY(Find<QCheckBox>(window, "orderRowCheck")->isChecked());
    }

    void lessonsAreImportedFromAFile()
    {
        RecordFolder f;
        QFile lessons(f.folder.filePath(QStringLiteral("lessons.txt")));
        QVERIFY(lessons.open(QIODevice::WriteOnly));
        lessons.write(QStringLiteral("第一课\t天地人\n\n第二课\t你我他\n").toUtf8());
        lessons.close();
        auto tab = f.makeTab();
        {
            ModalWatcher choose(ChoosingPath(lessons.fileName()));
            Find<QPushButton>(*tab, "importLessonsButton")->click();
        }
        QCOMPARE(listTexts(Find<QListWidget>(*tab, "lessonList")),
                 (QStringList{QStringLiteral("第一课"), QStringLiteral("第二课")}));

        // A line not of the form is refused by its number, nothing imported.
        lessons.open(QIODevice::WriteOnly);
        lessons.write(QStringLiteral("第三课\t上下\n没有题目\n").toUtf8());
        lessons.close();
        ModalWatcher choose(ChoosingPath(lessons.fileName()));
        Find<QPushButton>(*tab, "importLessonsButton")->click();
        QCOMPARE(f.reopen()->lessons().size(), 2);
        QCOMPARE(choose.texts.size(), 2); // the file dialog, then the message
        QVERIFY2(choose.texts.last().contains(QLatin1String("2")), qPrintable(choose.texts.last()));
    }

    void aDamagedFileIsKeptAndANewRecordMade()
    {
        RecordFolder f;
        QFile damaged(f.path);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray("SQLite format 3") + QByteArray(4096, '\x7f'));
        damaged.close();
        std::unique_ptr<LearningTab> tab;
        {
            ModalWatcher answer([](QWidget *modal) {
                for (QAbstractButton *button : static_cast<QMessageBox *>(modal)->buttons())
                    if (button->text() == QStringLiteral("留下这个文件，另建新的记录"))
                        button->click();
            });
            tab = f.makeTab();
            QCOMPARE(answer.texts.size(), 1);
            QVERIFY2(answer.texts.first().contains(f.path), qPrintable(answer.texts.first()));
        }
        QVERIFY(QFile::exists(f.path + QStringLiteral(".damaged-1")));
        addLearner(*tab, QStringLiteral("小明"));
        QCOMPARE(f.reopen()->learners().size(), 1);
    }

    void aRefusedChoiceLeavesPracticeUnrecorded()
    {
        RecordFolder f;
        QFile damaged(f.path);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray("SQLite format 3") + QByteArray(4096, '\x7f'));
        damaged.close();
        ModalWatcher answer([](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); });
        auto tab = f.makeTab();
        QVERIFY(!Find<QPushButton>(*tab, "addLearnerButton")->isEnabled());
        QCOMPARE(Find<QListWidget>(*tab, "learnerList")->count(), 1);
        QCOMPARE(damaged.size(), 4096 + 15); // untouched
    }

    void theReportIsDrawnShownAndSaved()
    {
        // The chart's bars: a day of ten minutes fills the chart, a day of none draws nothing.
        LearnerReport report;
        report.charactersMet = 3;
        const QDate today(2026, 12, 18);
        report.secondsPerDay = {{today.addDays(-1), 0}, {today, 600}};
        QImage image(400, 480, QImage::Format_ARGB32);
        QPainter painter(&image);
        DrawLearnerReport(painter, image.rect(), QStringLiteral("小明"), report);
        painter.end();
        const QColor bar(0x2e, 0x7d, 0x32);
        int left = 0, right = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                (x < 200 ? left : right) += image.pixelColor(x, y) == bar;
        QCOMPARE(left, 0);
        QVERIFY(right > 400 * 480 / 20);

        RecordFolder f;
        auto tab = f.makeTab();
        addLearner(*tab, QStringLiteral("小明"));
        Find<QPushButton>(*tab, "reportButton")->click();
        auto *window = Find<ReportWindow>(*tab, "reportWindow");
        QVERIFY(window->isVisible());
        const QString pdf = f.folder.filePath(QStringLiteral("report.pdf"));
        QVERIFY(window->savePdf(pdf));
        QFile written(pdf);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.read(5) == "%PDF-");
    }

    // The class of the learner chosen, one row each, drawn in the window and on as many pages as it needs.
    void theClassOverviewShowsEveryLearnerOfTheClass()
    {
        // A row per learner: a class of 31 takes two pages, the second row's cells drawn below the first's.
        QList<ClassOverviewRow> rows;
        for (int i = 0; i < 31; ++i)
            rows.append(ClassOverviewRow{QStringLiteral("学生%1").arg(i), QStringLiteral("一班"), i, 1, 0.5, {"口"}});
        QImage one(600, 340, QImage::Format_ARGB32), two(600, 340, QImage::Format_ARGB32);
        for (auto [image, count] : {std::pair{&one, 1}, std::pair{&two, 2}}) {
            QPainter painter(image);
            DrawClassOverview(painter, image->rect(), QStringLiteral("一班"), rows.mid(0, count));
        }
        const qreal line = 340.0 / (ClassOverviewRowsPerPage + 4);
        const auto inkIn = [](const QImage &image, QRect band) {
            int ink = 0;
            for (int y = band.top(); y <= band.bottom(); ++y)
                for (int x = band.left(); x <= band.right(); ++x)
                    ink += qGray(image.pixel(x, y)) < 128;
            return ink;
        };
        // Below the header row (title 1 line + 1.5 margin + header): the first learner's row, then the second's.
        const QRect secondRow(10, qRound(line * 4.5) + 2, 300, qRound(line) - 4);
        QCOMPARE(inkIn(one, secondRow), 0);
        QVERIFY(inkIn(two, secondRow) > 0);

        RecordFolder f;
        auto tab = f.makeTab();
        addLearner(*tab, QStringLiteral("小明"), QStringLiteral("一班"));
        addLearner(*tab, QStringLiteral("小红"), QStringLiteral("一班"));
        addLearner(*tab, QStringLiteral("小刚"), QStringLiteral("二班"));
        chooseLearner(*tab, QStringLiteral("小明（一班）"));
        Find<QPushButton>(*tab, "classOverviewButton")->click();
        auto *window = Find<ReportWindow>(*tab, "classOverviewWindow");
        QVERIFY(window->isVisible());
        const QString pdf = f.folder.filePath(QStringLiteral("overview.pdf"));
        QVERIFY(window->savePdf(pdf));
        QCOMPARE(PdfPageCount(FileBytes(pdf)), 1);
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished());
        // The PDF's fonts map 小 to its radical sign; NFKC reads it as the character.
        const QString words = QString::fromUtf8(text.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
        QVERIFY2(words.contains(QStringLiteral("小明")) && words.contains(QStringLiteral("小红"))
                     && !words.contains(QStringLiteral("小刚")),
                 qPrintable(words));
    }

    // A learner exported from one record and imported into another exports the same there.
    void aLearnerIsExportedAndImportedAsJson()
    {
        const QString file =
            QDir::temp().filePath(QStringLiteral("qinghe-export-%1.json").arg(QCoreApplication::applicationPid()));
        QJsonObject original;
        {
            RecordFolder f;
            auto tab = f.makeTab();
            addLearner(*tab, QStringLiteral("小明"));
            addLearner(*tab, QStringLiteral("小红"));
            chooseLearner(*tab, QStringLiteral("小明"));
            addLesson(*tab, QStringLiteral("第一课"), QStringLiteral("天地人"));
            ModalWatcher choose(ChoosingPath(file));
            Find<QPushButton>(*tab, "exportRecordButton")->click();
            original = *f.reopen()->exportLearners({QStringLiteral("小明")});
        }
        QFile exported(file);
        QVERIFY(exported.open(QIODevice::ReadOnly));
        const QJsonArray learners = QJsonDocument::fromJson(exported.readAll())["learners"].toArray();
        QCOMPARE(learners.size(), 1);
        QCOMPARE(learners[0]["name"].toString(), QStringLiteral("小明"));

        RecordFolder other;
        auto tab = other.makeTab();
        {
            ModalWatcher choose(ChoosingPath(file));
            Find<QPushButton>(*tab, "importRecordButton")->click();
        }
        QCOMPARE(listTexts(Find<QListWidget>(*tab, "learnerList")),
                 (QStringList{QStringLiteral("（不记录）"), QStringLiteral("小明")}));
        QCOMPARE(*other.reopen()->exportLearners({QStringLiteral("小明")}), original);
        // A second import is refused whole, the name being taken: a message, nothing changed.
        ModalWatcher again(ChoosingPath(file));
        Find<QPushButton>(*tab, "importRecordButton")->click();
        QCOMPARE(again.texts.size(), 2);
        QCOMPARE(other.reopen()->learners().size(), 1);
        QFile::remove(file);
    }

    void theInkSettingIsTheRecordsAndTheLearnerIsChosenByName()
    {
        RecordFolder f;
        auto tab = f.makeTab();
        auto *ink = Find<QCheckBox>(*tab, "keepInkBox");
        QVERIFY(ink->isChecked());
        ink->click();
        QVERIFY(!f.reopen()->keepsInk());
        addLearner(*tab, QStringLiteral("小明"));
        tab.reset();
        tab = f.makeTab();
        QVERIFY(!Find<QCheckBox>(*tab, "keepInkBox")->isChecked());

        // As the window does at start with the learner it remembered: a learner no longer there is none.
        tab->chooseLearnerNamed(QStringLiteral("小明"));
        QCOMPARE(tab->currentLearner(), QStringLiteral("小明"));
        QCOMPARE(Find<QListWidget>(*tab, "learnerList")->currentItem()->text(), QStringLiteral("小明"));
        tab->chooseLearnerNamed(QStringLiteral("小刚"));
        QCOMPARE(tab->currentLearner(), QString());
        QCOMPARE(Find<QListWidget>(*tab, "learnerList")->currentRow(), 0);
    }
};

QINGHE_TEST(test_learning_tab, TestLearningTab, TestApplication::Widgets)
#include "test_learning_tab.moc"
