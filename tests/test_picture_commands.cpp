#include "app/app_context.h"
#include "app/stroke_tab.h"
#include "output/batch_export_dialog.h"
#include "output/folder_chooser.h"
#include "output/picture_file.h"
#include "tests/control_lookup.h"
#include "tests/fault_injection.h"
#include "tests/modal_watcher.h"
#include "tests/test_support.h"
#include "tests/window_children.h"
#include "widgets/radio_group.h"
#include "tests/test_programs.h"

#include <QComboBox>
#include <QFileDialog>
#include <QImageReader>
#include <QScrollArea>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Answers a file dialog with a path, a question with the given button, and
// any other message with OK.
std::function<void(QWidget *)> answer(const QString &path, QMessageBox::StandardButton question = QMessageBox::Ok)
{
    return [path, question](QWidget *modal) {
        if (auto *files = qobject_cast<QFileDialog *>(modal)) {
            if (path.isEmpty()) {
                files->reject();
                return;
            }
            files->selectFile(path);
            static_cast<QDialog *>(files)->accept();
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            box->button(box->icon() == QMessageBox::Question ? question : QMessageBox::Ok)->click();
        }
    };
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestPictureCommands : public QObject {
    Q_OBJECT

    std::unique_ptr<AppContext> context;
    std::unique_ptr<StrokeTab> tab;
    std::optional<StrokeTabControls> ui;
    std::unique_ptr<QTemporaryDir> folder;

    QString path(const QString &name) const { return folder->filePath(name); }

    QStringList save(const QString &chosen, QMessageBox::StandardButton question = QMessageBox::Ok)
    {
        ModalWatcher watcher(answer(chosen, question));
        tab->savePicture();
        return watcher.texts;
    }

private slots:
    void init()
    {
        context = std::make_unique<AppContext>(
            AppContext{TestData(), TestFonts(), ScreenScale::fromPixelsPerInch(96), QString()});
        tab = std::make_unique<StrokeTab>(*context);
        ui.emplace(*tab);
        tab->resize(900, 600);
        tab->show();
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
    }

    void cleanup()
    {
        ui.reset();
        tab.reset();
        folder.reset();
    }

    void emptyBoxAsksForACharacter() { QCOMPARE(save(path("x")), QStringList{QStringLiteral("请先输入汉字！")}); }

    void unsupportedCharacterIsRefused()
    {
        ui->inputBox->setText(QStringLiteral("A"));
        QCOMPARE(save(path("x")),
                 (QStringList{QStringLiteral("这个汉字未被支持！"), QStringLiteral("该汉字不在标准字库中！")}));
        QVERIFY(QDir(folder->path()).isEmpty());
    }

    void savesFirstCharacterWithTheTypesExtension()
    {
        QVERIFY(QTest::qWaitForWindowActive(tab.get())); // as the user's click leaves it
        ui->inputBox->setText(QStringLiteral("中国"));
        ui->pictureTypeGroup->setIndex(2); // png
        const QStringList texts = save(path("chart.jpg"));
        QCOMPARE(texts.last(), QStringLiteral("图片已保存！"));
        QCOMPARE(ui->inputBox->selectedText(), QStringLiteral("中"));
        QCOMPARE(tab->shownCharacter(), QStringLiteral("中"));
        const QImage saved(path("chart.png"));
        QCOMPARE(saved.size(),
                 QSize(PicturePixels(64 * 4 + 3 * 7 + 15, Resolution::Dpi300), 329)); // the 4 strokes of 中 at 300 dpi
        QVERIFY(!QFileInfo::exists(path("chart.jpg")));
    }

    void cancelledDialogWritesNothing()
    {
        ui->inputBox->setText(QStringLiteral("中"));
        QCOMPARE(save(QString()), QStringList{QStringLiteral("QFileDialog")});
        QVERIFY(QDir(folder->path()).isEmpty());
    }

    void overwriteAsksWithCancelAsDefault()
    {
        ui->inputBox->setText(QStringLiteral("中"));
        const QString old = path("old.jpg");
        QFile oldFile(old);
        QVERIFY(oldFile.open(QIODevice::WriteOnly) && oldFile.write("old") == 3);
        oldFile.close();

        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QString caption;
        {
            ModalWatcher watcher([&](QWidget *modal) {
                if (auto *box = qobject_cast<QMessageBox *>(modal); box && box->icon() == QMessageBox::Question) {
                    defaultButton = box->standardButton(box->defaultButton());
                    caption = box->windowTitle();
                }
                answer(old, QMessageBox::Cancel)(modal);
            });
            tab->savePicture();
            QCOMPARE(watcher.texts.last(), QStringLiteral("该文件名已存在，你确定要覆盖吗？"));
        }
        QCOMPARE(defaultButton, QMessageBox::Cancel);
        QCOMPARE(caption, QStringLiteral("提示信息"));
        QCOMPARE(contents(old), QByteArray("old"));

        QCOMPARE(save(old, QMessageBox::Ok).value(1), QStringLiteral("该文件名已存在，你确定要覆盖吗？"));
        QVERIFY(contents(old).startsWith("\xFF\xD8"));
    }

    void failedWriteIsReportedNotPraised()
    {
        ui->inputBox->setText(QStringLiteral("中"));
        QVERIFY(QDir(folder->path()).mkdir("taken.jpg"));
        const QStringList texts = save(path("taken"), QMessageBox::Ok);
        QVERIFY2(texts.last().startsWith(QStringLiteral("图片没有保存")), qPrintable(texts.join('|')));
        QVERIFY(texts.last().contains(QStringLiteral("taken.jpg")));
        QVERIFY(!texts.contains(QStringLiteral("图片已保存！")));
    }

    void badSizeIsUndoneBeforeTheDialog()
    {
        QVERIFY(QTest::qWaitForWindowActive(tab.get()));
        ui->inputBox->setText(QStringLiteral("他"));
        ui->queryButton->click();
        ui->characterSizeBox->setFocus(Qt::MouseFocusReason);
        ui->characterSizeBox->lineEdit()->selectAll();
        QTest::keyClick(ui->characterSizeBox->lineEdit(), Qt::Key_0);
        // Clicking "保存" leaves the box: the bad size is reported there and
        // the picture is made with the last good one.
        ModalWatcher watcher(answer(path("ta")));
        ui->savePictureButton->setFocus(Qt::MouseFocusReason);
        tab->savePicture();
        QCOMPARE(watcher.texts.first(), ui->characterSizeBox->rangeMessage());
        QCOMPARE(watcher.texts.last(), QStringLiteral("图片已保存！"));
        QCOMPARE(QImageReader(path("ta.jpg")).size(), QSize(1512, 329)); // 字号 72 at 300 dpi
    }

    void savesTheAnimationAsGif_data()
    {
        QTest::addColumn<int>("view");
        QTest::newRow("sweep") << 1;
        QTest::newRow("stroke by stroke") << 2;
    }
    void savesTheAnimationAsGif()
    {
        QFETCH(int, view);
        // A display 322 pixels high, whatever the line above it takes.
        tab->resize(tab->width(), tab->height() + 322 - ui->displayScroll->viewport()->height());
        QTRY_COMPARE(ui->displayScroll->viewport()->height(), 322);
        ui->inputBox->setText(QStringLiteral("丁"));
        ui->queryTypeGroup->setIndex(view);
        QStringList texts;
        {
            ModalWatcher watcher(answer(path("ding.png")));
            tab->saveAnimation();
            texts = watcher.texts;
        }
        QCOMPARE(texts.last(), QStringLiteral("动画已保存！"));
        QVERIFY(contents(path("ding.gif")).startsWith("GIF89a"));
        // Cut to the practice cell with a 10-pixel margin: 322 pixels high
        // give a sweep cell of 292 and a stroke-by-stroke cell of 214 points.
        QCOMPARE(ui->displayScroll->viewport()->height(), 322);
        QImageReader reader(path("ding.gif"));
        QCOMPARE(reader.size(), view == 2 ? QSize(306, 306) : QSize(312, 312));
        if (view == 2)
            QVERIFY(reader.imageCount() >= 1 + 2); // the grid, then a frame for each of the two strokes
        else
            QVERIFY(reader.imageCount() > 10);
    }

    // "保存动画" offers the character as the file name.
    void theAnimationIsOfferedUnderItsCharacter()
    {
        ui->inputBox->setText(QStringLiteral("永"));
        ui->queryTypeGroup->setIndex(1);
        QString offered;
        ModalWatcher watcher([&](QWidget *modal) {
            if (auto *files = qobject_cast<QFileDialog *>(modal)) {
                offered = QFileInfo(files->selectedFiles().value(0)).fileName();
                static_cast<QDialog *>(files)->reject();
            }
        });
        tab->saveAnimation();
        QCOMPARE(offered, QStringLiteral("永.gif"));
    }

    // The window's writers, cut off part-way by a real fault (no file may grow
    // beyond 2 KB): an old file of that name stays whole, no temporary file is
    // left, and the message gives the file's own reason.
    void aFailedWriteKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("target");
        QTest::newRow("保存") << "picture"
                              << "keep.png";
        QTest::newRow("保存动画") << "animation"
                                  << "keep.gif";
        QTest::newRow("批量导出") << "export"
                                  << "中.png";
    }

    void aFailedWriteKeepsTheOldFile()
    {
        QFETCH(QString, command);
        QFETCH(QString, target);
        const QByteArray old(8000, 'o');
        QFile oldFile(path(target));
        QVERIFY(oldFile.open(QIODevice::WriteOnly) && oldFile.write(old) == old.size());
        oldFile.close();
        ui->inputBox->setText(QStringLiteral("中"));
        ui->pictureTypeGroup->setIndex(2); // png
        ui->characterSizeBox->setCurrentText(QStringLiteral("300"));

        QStringList texts;
        {
            const FileSizeLimit limit(2048);
            if (command == QLatin1String("export")) {
                BatchExportDialog dialog(*context, [this] { return tab->readPictureRequest(); });
                Find<QLineEdit>(dialog, "folderField")->setText(folder->path() + QLatin1Char('/'));
                Find<QPlainTextEdit>(dialog, "charactersBox")->setPlainText(QStringLiteral("中"));
                ModalWatcher watcher;
                Find<QPushButton>(dialog, "exportButton")->click();
                QTRY_VERIFY_WITH_TIMEOUT(!dialog.isExporting(), 20000);
                QTRY_COMPARE(watcher.texts.size(), 1);
                texts = watcher.texts;
            } else {
                ModalWatcher watcher(answer(path(target), QMessageBox::Ok));
                if (command == QLatin1String("picture"))
                    tab->savePicture();
                else
                    tab->saveAnimation();
                texts = watcher.texts;
            }
        }
        QVERIFY2(texts.last().contains(QStringLiteral("文件太大")), qPrintable(texts.join('|')));
        QVERIFY(texts.last().contains(target));
        QVERIFY(!texts.last().contains(QStringLiteral("已保存"))
                && !texts.last().contains(QStringLiteral("导出完毕！")));
        QCOMPARE(EveryEntry(folder->path()), QStringList{target});
        QCOMPARE(contents(path(target)), old);
    }

    void aNameThatIsNoFileIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("only an extension") << ".profile";
        QTest::newRow("the extension alone") << ".png"; // ".." cannot be chosen: the dialog opens the folder
    }

    void aNameThatIsNoFileIsRefused()
    {
        QFETCH(QString, name);
        ui->inputBox->setText(QStringLiteral("中"));
        const QStringList texts = save(path(name));
        QVERIFY2(texts.last().contains(QStringLiteral("不是有效的文件名")), qPrintable(texts.join('|')));
        QCOMPARE(EveryEntry(folder->path()), QStringList());
    }

    void anAnimationNeedsADisplayWithASize()
    {
        ui->inputBox->setText(QStringLiteral("丁"));
        ui->queryTypeGroup->setIndex(1);
        ui->displayScroll->setFixedHeight(0);
        QTRY_COMPARE(ui->displayScroll->viewport()->height(), 0);
        ModalWatcher watcher(answer(path("ding.gif")));
        tab->saveAnimation();
        QVERIFY2(watcher.texts.last().startsWith(QStringLiteral("显示区域太小")), qPrintable(watcher.texts.join('|')));
        QVERIFY(!watcher.texts.contains(QStringLiteral("QFileDialog")));
        QCOMPARE(EveryEntry(folder->path()), QStringList());
    }

    void folderChooserReturnsOneTrailingSlash()
    {
        QCOMPARE(WithTrailingSlash(QStringLiteral("/")), QStringLiteral("/"));
        QCOMPARE(WithTrailingSlash(QStringLiteral("/tmp/a")), QStringLiteral("/tmp/a/"));
        QCOMPARE(WithTrailingSlash(QStringLiteral("/tmp/a/")), QStringLiteral("/tmp/a/"));

        QString shownTitle;
        QString startedAt;
        QString chosen;
        {
            ModalWatcher watcher([&](QWidget *modal) {
                auto *files = qobject_cast<QFileDialog *>(modal);
                shownTitle = files->windowTitle();
                startedAt = files->directory().absolutePath();
                files->selectFile(folder->path());
                static_cast<QDialog *>(files)->accept();
            });
            chosen = ChooseFolder(nullptr, folder->path());
        }
        QCOMPARE(chosen, folder->path() + QLatin1Char('/'));
        QCOMPARE(shownTitle, QStringLiteral("选择文件夹"));
        QCOMPARE(startedAt, folder->path());
        {
            ModalWatcher cancel; // rejects the dialog
            QCOMPARE(ChooseFolder(nullptr, folder->path()), QString());
        }
    }

    void batchExportNamesCountsAndStops()
    {
        BatchExportDialog dialog(*context, [this] { return tab->readPictureRequest(); });
        auto *schoolCharactersButton = Find<QRadioButton>(dialog, "schoolCharactersButton");
        auto *allCharactersButton = Find<QRadioButton>(dialog, "allCharactersButton");
        auto *stopButton = Find<QPushButton>(dialog, "stopButton");
        auto *charactersBox = Find<QPlainTextEdit>(dialog, "charactersBox");
        auto *exportButton = Find<QPushButton>(dialog, "exportButton");
        dialog.show();
        {
            ModalWatcher watcher;
            exportButton->click();
            QCOMPARE(watcher.texts, QStringList{QStringLiteral("请选择保存目录！")});
        }
        // Choosing the folder through "浏览" also sets the shared last folder.
        {
            ModalWatcher watcher([&](QWidget *modal) {
                auto *files = qobject_cast<QFileDialog *>(modal);
                files->selectFile(folder->path());
                static_cast<QDialog *>(files)->accept();
            });
            Find<QPushButton>(dialog, "browseButton")->click();
        }
        QCOMPARE(Find<QLineEdit>(dialog, "folderField")->text(), folder->path() + QLatin1Char('/'));
        QCOMPARE(LastFolder(), Find<QLineEdit>(dialog, "folderField")->text());

        // Letters only: nothing to export, and the dialog says so.
        charactersBox->setPlainText(QStringLiteral("abc 123"));
        {
            ModalWatcher watcher;
            exportButton->click();
            QVERIFY(!dialog.isExporting());
            QCOMPARE(watcher.texts, QStringList{QStringLiteral("没有可导出的汉字。")});
        }

        charactersBox->setPlainText(QStringLiteral("中\n一中 x"));
        Find<RadioGroup>(dialog, "fileNamingGroup")->setIndex(1);
        {
            ModalWatcher watcher;
            exportButton->click();
            QVERIFY(Find<QProgressBar>(dialog, "progressBar")->isVisible() && !exportButton->isEnabled()
                    && stopButton->isEnabled());
            QTRY_VERIFY_WITH_TIMEOUT(!dialog.isExporting(), 20000);
            QTRY_COMPARE(watcher.texts, QStringList{QStringLiteral("导出完毕！")});
        }
        QCOMPARE(QDir(folder->path()).entryList(QDir::Files), (QStringList{"4E00.jpg", "4E2D.jpg"}));
        QVERIFY(Find<QLabel>(dialog, "hintLabel")->isVisible()
                && !Find<QProgressBar>(dialog, "progressBar")->isVisible() && exportButton->isEnabled()
                && !stopButton->isEnabled());

        // All 6763, stopped at once: only what had started is written, and the
        // message says how many of how many rather than that it is finished.
        QVERIFY(QDir(folder->path()).removeRecursively() && QDir().mkpath(folder->path()));
        allCharactersButton->setChecked(true);
        QVERIFY(!charactersBox->isEnabled());
        QStringList texts;
        {
            ModalWatcher watcher;
            exportButton->click();
            stopButton->click();
            QTRY_VERIFY_WITH_TIMEOUT(!dialog.isExporting(), 20000);
            QTRY_COMPARE(watcher.texts.size(), 1);
            texts = watcher.texts;
        }
        const int written = QDir(folder->path()).entryList(QDir::Files).size();
        QVERIFY2(written < 100, qPrintable(QString::number(written)));
        QCOMPARE(texts, QStringList{QStringLiteral("已停止：已导出%1个，共6763个。").arg(written)});
        QCOMPARE(charactersBox->toPlainText(), QStringLiteral("中\n一中 x")); // kept for the next showing

        // The sets of 通用规范汉字表: its 3500 school characters, and all of it
        // that has stroke data; stopped at once, the message counts the set.
        QCOMPARE(allCharactersButton->text(), QStringLiteral("全部汉字（6763个）"));
        QCOMPARE(schoolCharactersButton->text(), QStringLiteral("通用规范一级字（3500个）"));
        QCOMPARE(Find<QRadioButton>(dialog, "standardCharactersButton")->text(),
                 QStringLiteral("通用规范汉字（6848个）"));
        for (QRadioButton *set : {schoolCharactersButton, Find<QRadioButton>(dialog, "standardCharactersButton")}) {
            set->setChecked(true);
            QVERIFY(!charactersBox->isEnabled() && !allCharactersButton->isChecked());
            ModalWatcher watcher;
            exportButton->click();
            stopButton->click();
            QTRY_VERIFY_WITH_TIMEOUT(!dialog.isExporting(), 20000);
            QTRY_COMPARE(watcher.texts.size(), 1);
            QVERIFY2(watcher.texts.first().endsWith(set == schoolCharactersButton ? QStringLiteral("共3500个。")
                                                                                  : QStringLiteral("共6848个。")),
                     qPrintable(watcher.texts.first()));
        }
        Find<QRadioButton>(dialog, "customCharactersButton")->setChecked(true);
        QVERIFY(charactersBox->isEnabled());
    }

    void batchExportReportsFailedFiles()
    {
        BatchExportDialog dialog(*context, [this] { return tab->readPictureRequest(); });
        QVERIFY(QDir(folder->path()).mkdir("中.jpg"));
        Find<QLineEdit>(dialog, "folderField")->setText(folder->path() + QLatin1Char('/'));
        Find<QPlainTextEdit>(dialog, "charactersBox")->setPlainText(QStringLiteral("中国"));
        ModalWatcher watcher;
        Find<QPushButton>(dialog, "exportButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isExporting(), 20000);
        QTRY_COMPARE(watcher.texts.size(), 1);
        QVERIFY2(watcher.texts.first().contains(QStringLiteral("1个文件没有写入")), qPrintable(watcher.texts.first()));
        QVERIFY(watcher.texts.first().contains(QStringLiteral("中.jpg")));
        QVERIFY(QFileInfo::exists(path("国.jpg")));
    }
};

QINGHE_TEST(test_picture_commands, TestPictureCommands, TestApplication::Widgets)
#include "test_picture_commands.moc"
