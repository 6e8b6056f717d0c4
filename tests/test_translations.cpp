#include "app/app_context.h"
#include "app/application_setup.h"
#include "app/main_window.h"
#include "app/stroke_tab.h"
#include "base/file_error.h"
#include "tests/control_lookup.h"
#include "tests/test_programs.h"
#include "tests/test_support.h"
#include "tests/window_children.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include <cerrno>

// The window in the language of the user's locale: English under an English
// one, Chinese, as the texts are written, under every other.
class TestTranslations : public QObject {
    Q_OBJECT

    std::unique_ptr<AppContext> context;

    // Each case installs the translations of one language on its own.
    static void removeTranslations()
    {
        for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    static QStringList tabCaptions(const MainWindow &window)
    {
        const auto *tabs = Find<QTabWidget>(window, "tabs");
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i)
            captions << tabs->tabText(i);
        return captions;
    }

private slots:
    void initTestCase()
    {
        UseChineseLocale();
        context = std::make_unique<AppContext>(
            AppContext{TestData(), TestFonts(), ScreenScale::fromPixelsPerInch(96), QString()});
    }

    void cleanup() { removeTranslations(); }

    void languageOfTheLocale_data()
    {
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringList{QStringLiteral("en-US")} << QStringLiteral("en");
        QTest::newRow("British English") << QStringList{QStringLiteral("en-GB"), QStringLiteral("en")}
                                         << QStringLiteral("en");
        QTest::newRow("Chinese") << QStringList{QStringLiteral("zh-CN")} << QString();
        QTest::newRow("traditional Chinese") << QStringList{QStringLiteral("zh-Hant-TW")} << QString();
        QTest::newRow("Chinese before English")
            << QStringList{QStringLiteral("zh-CN"), QStringLiteral("en-US")} << QString();
        QTest::newRow("French") << QStringList{QStringLiteral("fr-FR")} << QString();
        QTest::newRow("German, then English")
            << QStringList{QStringLiteral("de-DE"), QStringLiteral("en-GB")} << QStringLiteral("en");
        QTest::newRow("C locale") << QStringList{QStringLiteral("C")} << QString();
        QTest::newRow("nothing") << QStringList{} << QString();
    }

    void languageOfTheLocale()
    {
        QFETCH(QStringList, preferred);
        QFETCH(QString, language);
        QCOMPARE(InterfaceLanguageFor(preferred), language);
    }

    void englishWindowSpeaksEnglish()
    {
        QVERIFY(ConfigureApplication(*qApp, QStringLiteral("en")));
        MainWindow window(*context);
        QCOMPARE(window.windowTitle(), QStringLiteral("Qinghe Chinese Stroke Order v2.0"));
        QCOMPARE(
            tabCaptions(window),
            (QStringList{QStringLiteral("Stroke order"), QStringLiteral("Pinyin"), QStringLiteral("Chinese copybook"),
                         QStringLiteral("Letter/digit copybook"), QStringLiteral("Learning record")}));
        const StrokeTabControls ui(*Find<StrokeTab>(window, "strokeTab"));
        QCOMPARE(ButtonCaption(ui.queryButton), QStringLiteral("Look up"));
        QCOMPARE(ui.strokeNamesCheck->text(), QStringLiteral("Show stroke names"));
        QCOMPARE(ui.speedGroup->title(), QStringLiteral("Speed"));
        // The core's messages, in the window's language.
        QCOMPARE(FileErrorReason(ENOSPC), QStringLiteral("no space left on device"));
        // Qt's own texts are English: no Chinese translation of them is loaded.
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    }

    void otherLocalesKeepChinese_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("Chinese") << QStringLiteral("zh-CN");
        QTest::newRow("French") << QStringLiteral("fr-FR");
        QTest::newRow("Japanese") << QStringLiteral("ja-JP");
        QTest::newRow("C locale") << QStringLiteral("C");
    }

    void otherLocalesKeepChinese()
    {
        QFETCH(QString, locale);
        QVERIFY(ConfigureApplication(*qApp, InterfaceLanguageFor({locale})));
        MainWindow window(*context);
        QCOMPARE(window.windowTitle(), QStringLiteral("青禾汉字笔顺学习软件 v2.0"));
        QCOMPARE(tabCaptions(window),
                 (QStringList{QStringLiteral("学汉字笔顺"), QStringLiteral("拼音字母"), QStringLiteral("汉字字帖"),
                              QStringLiteral("字母/数字字帖"), QStringLiteral("学习记录")}));
        QCOMPARE(ButtonCaption(StrokeTabControls(*Find<StrokeTab>(window, "strokeTab")).queryButton),
                 QStringLiteral("查笔顺"));
        QCOMPARE(FileErrorReason(ENOSPC), QStringLiteral("磁盘空间不足"));
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
    }
};

QINGHE_TEST(test_translations, TestTranslations, TestApplication::Widgets)
#include "test_translations.moc"
