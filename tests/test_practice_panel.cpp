#include "app/app_context.h"
#include "widgets/display_image.h"
#include "widgets/radio_group.h"
#include "widgets/selection_keeping_edit.h"
#include "app/stroke_tab.h"
#include "fullscreen/full_screen_window.h"
#include "practice/practice_canvas.h"
#include "practice/practice_panel.h"
#include "tests/control_lookup.h"
#include "tests/test_support.h"
#include "tests/window_children.h"
#include "tests/test_programs.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointingDevice>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QTabletEvent>
#include <QtTest>
#include <functional>
#include <memory>

// The practice cell driven the way a child drives it: mouse, pen and finger
// strokes over the model's centre lines, checked on the session, the status
// line and the pixels of the cell.
namespace {

constexpr QRgb Black = 0xFF000000;
constexpr QRgb Silver = 0xFFC0C0C0;


StrokeChartSettings plainLook()
{
    StrokeChartSettings look;
    look.frameKind = FrameKind::None;
    return look;
}

QList<QPointF> modelInPixels(const PracticePanel &panel, int stroke, bool backwards = false)
{
    const QTransform toPixels = Find<PracticeCanvas>(panel, "canvas")->geometry().designToPixels();
    QList<QPointF> points;
    for (const QPointF &p : ResampleStroke(panel.session().strokes().at(stroke), 12))
        points.append(toPixels.map(p));
    if (backwards)
        std::reverse(points.begin(), points.end());
    return points;
}

void drawWithMouse(PracticeCanvas *canvas, const QList<QPointF> &points)
{
    QTest::mousePress(canvas, Qt::LeftButton, {}, points.first().toPoint());
    for (const QPointF &p : points.mid(1))
        QTest::mouseMove(canvas, p.toPoint());
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, points.last().toPoint());
}

const QPointingDevice *pen()
{
    static const QPointingDevice device(QStringLiteral("test pen"), 7, QInputDevice::DeviceType::Stylus,
                                        QPointingDevice::PointerType::Pen,
                                        QInputDevice::Capability::Position | QInputDevice::Capability::Pressure, 1, 2);
    return &device;
}

void sendPen(QWidget *canvas, QEvent::Type type, QPointF at, qreal pressure)
{
    const Qt::MouseButtons buttons = type == QEvent::TabletRelease ? Qt::NoButton : Qt::LeftButton;
    QTabletEvent event(type, pen(), at, canvas->mapToGlobal(at), pressure, 0, 0, 0, 0, 0, Qt::NoModifier,
                       type == QEvent::TabletMove ? Qt::NoButton : Qt::LeftButton, buttons);
    QApplication::sendEvent(canvas, &event);
}

// The share of a stroke's middle points that show this colour in the cell's picture.
double strokeShown(const PracticePanel &panel, int stroke, QRgb colour)
{
    const QList<QPointF> points = modelInPixels(panel, stroke);
    int shown = 0;
    for (const QPointF &p : points)
        shown += Find<PracticeCanvas>(panel, "canvas")->picture().pixel(p.toPoint()) == colour;
    return double(shown) / points.size();
}

int blueInk(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.blue() > 150 && c.red() < 100;
        }
    return count;
}

struct Fixture {
    AppContext context = TestContext();
    PracticePanel panel{context};
    SweepPlayer *hint = Find<SweepPlayer>(panel, "hintSweep");

    explicit Fixture(const QString &ch)
    {
        panel.resize(640, 560);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.practise(ch, plainLook(), SweepSpeed::Normal);
        // Written from memory: 描红, on for a character met the first time, is taken off.
        Find<QCheckBox>(panel, "guideBox")->setChecked(false);
    }
};

// Pixels of the picture within `reach` of a point that pass a test of colour.
int pixelsNear(const QImage &image, QPointF at, int reach, const std::function<bool(QColor)> &colour)
{
    int count = 0;
    for (int y = int(at.y()) - reach; y <= int(at.y()) + reach; ++y)
        for (int x = int(at.x()) - reach; x <= int(at.x()) + reach; ++x)
            count += image.valid(x, y) && colour(image.pixelColor(x, y));
    return count;
}

bool isRed(QColor c)
{
    return c.red() > 170 && c.green() < 110 && c.blue() < 110;
}

bool isGold(QColor c)
{
    return c.red() > 200 && c.green() > 150 && c.blue() < 80;
}

} // namespace

class TestPracticePanel : public QObject {
    Q_OBJECT

private slots:
    void mouseStrokesAreCheckedOneByOne()
    {
        Fixture f(QStringLiteral("十"));
        QCOMPARE(Find<QLabel>(f.panel, "status")->text(), QStringLiteral("请写第1笔"));

        drawWithMouse(Find<PracticeCanvas>(f.panel, "canvas"), modelInPixels(f.panel, 0, true));
        QCOMPARE(f.panel.session().nextStroke(), 0);
        QCOMPARE(Find<QLabel>(f.panel, "status")->text(), QStringLiteral("写反了"));
        QCOMPARE(strokeShown(f.panel, 0, Black), 0.0);

        drawWithMouse(Find<PracticeCanvas>(f.panel, "canvas"), modelInPixels(f.panel, 1));
        QCOMPARE(Find<QLabel>(f.panel, "status")->text(), QStringLiteral("笔顺不对，先写第1笔（横）"));

        drawWithMouse(Find<PracticeCanvas>(f.panel, "canvas"), modelInPixels(f.panel, 0));
        QCOMPARE(f.panel.session().nextStroke(), 1);
        QCOMPARE(Find<QLabel>(f.panel, "status")->text(), QStringLiteral("写对了，请写第2笔"));
        QVERIFY(strokeShown(f.panel, 0, Black) > 0.8); // the model stroke in its place
        QCOMPARE(strokeShown(f.panel, 1, Black), 0.0);

        drawWithMouse(Find<PracticeCanvas>(f.panel, "canvas"), modelInPixels(f.panel, 1));
        QVERIFY(f.panel.session().finished());
        QCOMPARE(Find<QLabel>(f.panel, "status")->text(), QStringLiteral("写完了！共2笔，写错2次 ★★☆"));
        QCOMPARE(Find<QLabel>(f.panel, "status")->accessibleName(), Find<QLabel>(f.panel, "status")->text());
        QVERIFY(!Find<QPushButton>(f.panel, "hintButton")->isEnabled());

        // Ink after the end is ignored; "再写一次" starts afresh.
        drawWithMouse(Find<PracticeCanvas>(f.panel, "canvas"), modelInPixels(f.panel, 0));
        QCOMPARE(f.panel.session().totalMistakes(), 2);
        Find<QPushButton>(f.panel, "againButton")->click();
        QCOMPARE(f.panel.session().nextStroke(), 0);
        QCOMPARE(Find<QLabel>(f.panel, "status")->text(), QStringLiteral("请写第1笔"));
        QCOMPARE(strokeShown(f.panel, 0, Black), 0.0);
    }

    // With "显示笔画名称" the status line names the stroke to write next.
    void namesTheNextStrokeWhenNamesAreShown()
    {
        Fixture f(QStringLiteral("十"));
        StrokeChartSettings named = plainLook();
        named.strokeNames = true;
        f.panel.practise(QStringLiteral("木"), named, SweepSpeed::Normal);
        QCOMPARE(Find<QLabel>(f.panel, "status")->text(), QStringLiteral("请写第1笔：横"));
        drawWithMouse(Find<PracticeCanvas>(f.panel, "canvas"), modelInPixels(f.panel, 0));
        QCOMPARE(Find<QLabel>(f.panel, "status")->text(), QStringLiteral("写对了，请写第2笔：竖"));
    }

    // The third miss on a stroke sweeps it once and leaves it in the tracing
    // colour until it is written, its reason kept before the hint; "提示"
    // does the same at any time.
    void thirdMissSweepsTheStrokeAsAHint()
    {
        Fixture f(QStringLiteral("十"));
        const QList<QPointF> elsewhere = modelInPixels(f.panel, 0, true);
        drawWithMouse(Find<PracticeCanvas>(f.panel, "canvas"), elsewhere);
        drawWithMouse(Find<PracticeCanvas>(f.panel, "canvas"), elsewhere);
        QCOMPARE(strokeShown(f.panel, 0, Silver), 0.0);
        drawWithMouse(Find<PracticeCanvas>(f.panel, "canvas"), elsewhere);
        QVERIFY2(f.hint->running(), "the hint is swept at the animation's pace");
        QVERIFY(!Find<QPushButton>(f.panel, "hintButton")->isEnabled());
        FinishSweep(f.hint);
        QCOMPARE(Find<QLabel>(f.panel, "status")->text(), QStringLiteral("写反了，第1笔这样写，照着写一遍"));
        QVERIFY(strokeShown(f.panel, 0, Silver) > 0.8);
        QVERIFY(Find<QPushButton>(f.panel, "hintButton")->isEnabled());

        drawWithMouse(Find<PracticeCanvas>(f.panel, "canvas"), modelInPixels(f.panel, 0));
        QVERIFY(strokeShown(f.panel, 0, Black) > 0.8);
        Find<QPushButton>(f.panel, "hintButton")->click();
        FinishSweep(f.hint);
        QCOMPARE(Find<QLabel>(f.panel, "status")->text(), QStringLiteral("第2笔这样写，照着写一遍"));
        QVERIFY(strokeShown(f.panel, 1, Silver) > 0.8);
        QCOMPARE(f.panel.session().mistakesOn(1), 0);
        QVERIFY(f.panel.session().record(1).hinted);
    }

    // The finish line counts what was skipped and hinted, and gives the score as stars.
    void finishLineCountsSkipsAndHints()
    {
        Fixture f(QStringLiteral("口"));
        auto *canvas = Find<PracticeCanvas>(f.panel, "canvas");
        Find<QPushButton>(f.panel, "skipButton")->click();
        Find<QPushButton>(f.panel, "hintButton")->click();
        FinishSweep(f.hint);
        drawWithMouse(canvas, modelInPixels(f.panel, 1));
        Find<QPushButton>(f.panel, "skipButton")->click();
        QVERIFY(f.panel.session().finished());
        QCOMPARE(Find<QLabel>(f.panel, "status")->text(), QStringLiteral("写完了！共3笔，跳过2笔，提示1次 ★☆☆"));
        Find<QPushButton>(f.panel, "againButton")->click();
        for (int stroke = 0; stroke < 3; ++stroke)
            drawWithMouse(canvas, modelInPixels(f.panel, stroke));
        QCOMPARE(Find<QLabel>(f.panel, "status")->text(), QStringLiteral("写完了！共3笔 ★★★"));
    }

    // 描红 is on for a character met the first time and stays as the child
    // left it for one met before.
    void guideIsOnForACharacterMetTheFirstTime()
    {
        Fixture f(QStringLiteral("十"));
        auto *guide = Find<QCheckBox>(f.panel, "guideBox");
        f.panel.practise(QStringLiteral("口"), plainLook(), SweepSpeed::Normal);
        QVERIFY(guide->isChecked());
        guide->setChecked(false);
        f.panel.forgetCharacter();
        f.panel.practise(QStringLiteral("口"), plainLook(), SweepSpeed::Normal);
        QVERIFY(!guide->isChecked());
    }

    void guideAndSkip()
    {
        Fixture f(QStringLiteral("口"));
        QCOMPARE(strokeShown(f.panel, 2, Silver), 0.0);
        Find<QCheckBox>(f.panel, "guideBox")->setChecked(true);
        QVERIFY(strokeShown(f.panel, 2, Silver) > 0.8);
        Find<QPushButton>(f.panel, "skipButton")->click();
        QCOMPARE(f.panel.session().nextStroke(), 1);
        QVERIFY(f.panel.session().wasSkipped(0));
        QCOMPARE(Find<QLabel>(f.panel, "status")->text(), QStringLiteral("第1笔跳过了，请写第2笔"));
        QVERIFY(strokeShown(f.panel, 0, Black) > 0.8);
    }

    // A pen's ink is as wide as it presses, and a stroke that runs off the
    // cell goes on until the pen is lifted.
    void penInkFollowsPressureAndIsNeverCutOff()
    {
        Fixture f(QStringLiteral("一"));
        const QList<QPointF> model = modelInPixels(f.panel, 0);
        const auto inkAt = [&](qreal pressure) {
            sendPen(Find<PracticeCanvas>(f.panel, "canvas"), QEvent::TabletPress, model.first(), pressure);
            for (const QPointF &p : model.mid(1))
                sendPen(Find<PracticeCanvas>(f.panel, "canvas"), QEvent::TabletMove, p, pressure);
            return blueInk(Find<PracticeCanvas>(f.panel, "canvas")->grab().toImage());
        };
        const int light = inkAt(0.1);
        sendPen(Find<PracticeCanvas>(f.panel, "canvas"), QEvent::TabletMove, QPointF(-300, -300),
                0.1); // off the cell and back
        sendPen(Find<PracticeCanvas>(f.panel, "canvas"), QEvent::TabletRelease, model.first() + QPointF(0, 300), 0.1);
        QCOMPARE(f.panel.session().totalMistakes(), 1);
        QVERIFY(!Find<PracticeCanvas>(f.panel, "canvas")->grab().toImage().isNull());
        Find<QPushButton>(f.panel, "againButton")->click();
        QTest::qWait(800); // the rejected ink has faded

        const int firm = inkAt(1.0);
        QVERIFY2(firm > 2 * light, qPrintable(QStringLiteral("%1 vs %2").arg(firm).arg(light)));
        sendPen(Find<PracticeCanvas>(f.panel, "canvas"), QEvent::TabletRelease, model.last(), 1.0);
        QVERIFY(f.panel.session().finished());
        QCOMPARE(f.panel.session().totalMistakes(), 0);
    }

    // After "写完了" the cell shows the child's own strokes over the faint
    // model, the stroke that needed retries marked with its number in red
    // and the stars; a click on it replays the first miss with its reason.
    void theChildSeesTheirOwnStrokesAfterwards()
    {
        Fixture f(QStringLiteral("口"));
        PracticeCanvas *canvas = Find<PracticeCanvas>(f.panel, "canvas");
        QLabel *status = Find<QLabel>(f.panel, "status");
        const QList<QPointF> turn = modelInPixels(f.panel, 1);
        drawWithMouse(canvas, modelInPixels(f.panel, 0));
        // The 横折 as a 横 and then a 竖: two misses, both one stroke in two.
        int corner = 0;
        for (int i = 0; i < turn.size(); ++i)
            if (turn[i].x() - turn[i].y() > turn[corner].x() - turn[corner].y())
                corner = i;
        drawWithMouse(canvas, turn.mid(0, corner + 1));
        QCOMPARE(status->text(), QStringLiteral("横折是一笔，不要分开写"));
        drawWithMouse(canvas, turn.mid(corner));
        QCOMPARE(status->text(), QStringLiteral("横折是一笔，不要分开写"));
        drawWithMouse(canvas, turn);
        drawWithMouse(canvas, modelInPixels(f.panel, 2));
        QVERIFY(f.panel.session().finished());
        QCOMPARE(status->text(), QStringLiteral("写完了！共3笔，写错2次 ★★☆"));

        const QImage review = canvas->picture();
        // The child's ink (blue) where the strokes were drawn, not the model in black.
        QVERIFY(strokeShown(f.panel, 0, Black) < 0.2);
        QVERIFY(pixelsNear(review, modelInPixels(f.panel, 0).at(6), 6,
                           [](QColor c) { return c.blue() > 150 && c.red() < 100; })
                > 20);
        // Stroke 2 is marked at its start, stroke 3 is not.
        QVERIFY(pixelsNear(review, turn.first(), 20, isRed) > 30);
        QCOMPARE(pixelsNear(review, modelInPixels(f.panel, 2).first(), 20, isRed), 0);
        // Two misses on one stroke of three: a score of 78, two stars of three.
        QCOMPARE(f.panel.session().score(), 78);
        const PracticeCellGeometry &g = canvas->geometry();
        const QRectF stars(g.cell.left + g.cell.cell() / 2, g.cell.top, g.cell.cell() / 2, g.cell.cell() / 6);
        int gold = 0, grey = 0;
        for (int y = int(stars.top()); y < int(stars.bottom()); ++y)
            for (int x = int(stars.left()); x < int(stars.right()); ++x) {
                const QColor c = review.pixelColor(x, y);
                gold += isGold(c);
                grey += c == QColor(0xB8, 0xB8, 0xB8);
            }
        QVERIFY2(gold > 2 * grey && grey > 0, qPrintable(QStringLiteral("gold %1, grey %2").arg(gold).arg(grey)));

        // A click on the 竖 (not marked) does nothing; on the 横折 it replays the misses.
        QTest::mouseClick(canvas, Qt::LeftButton, {}, modelInPixels(f.panel, 0).at(6).toPoint());
        QCOMPARE(status->text(), QStringLiteral("写完了！共3笔，写错2次 ★★☆"));
        QTest::mouseClick(canvas, Qt::LeftButton, {}, turn.at(corner / 2).toPoint());
        QCOMPARE(status->text(), QStringLiteral("第2笔第1次：横折是一笔，不要分开写"));
        const QImage replay = canvas->picture();
        QVERIFY(pixelsNear(replay, turn.at(corner / 2), 8, isRed)
                > pixelsNear(review, turn.at(corner / 2), 8, isRed) + 20);
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("第2笔第2次：横折是一笔，不要分开写"), 3000);
        QTRY_COMPARE_WITH_TIMEOUT(status->text(), QStringLiteral("第2笔写错2次"), 3000);
        QCOMPARE(pixelsNear(canvas->picture(), turn.at(corner / 2), 8, isRed),
                 pixelsNear(review, turn.at(corner / 2), 8, isRed));
    }

    void fingerWrites()
    {
        Fixture f(QStringLiteral("一"));
        // The test owns the device it registers.
        const std::unique_ptr<QPointingDevice> touch(QTest::createTouchDevice());
        const QList<QPointF> model = modelInPixels(f.panel, 0);
        QTest::touchEvent(Find<PracticeCanvas>(f.panel, "canvas"), touch.get()).press(0, model.first().toPoint());
        for (const QPointF &p : model.mid(1))
            QTest::touchEvent(Find<PracticeCanvas>(f.panel, "canvas"), touch.get()).move(0, p.toPoint());
        QTest::touchEvent(Find<PracticeCanvas>(f.panel, "canvas"), touch.get()).release(0, model.last().toPoint());
        QVERIFY(f.panel.session().finished());
    }

    // "书写练习" is the tab's fourth query type: the practice takes the
    // display's place and keeps its progress through a redraw; another view
    // brings the display back, and 下一个 starts the next character.
    void tabOffersPracticeAsFourthQueryType()
    {
        AppContext context = TestContext();
        StrokeTab tab(context);
        const StrokeTabControls ui(tab);
        tab.resize(1000, 700);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        ui.inputBox->setText(QStringLiteral("十一"));
        ui.inputBox->setSelection(0, 1); // with nothing selected, 下一个 would start at the first
        ui.queryTypeGroup->setIndex(3);
        ui.queryButton->click();
        QVERIFY(ui.practicePanel->isVisible());
        QVERIFY(!ui.displayScroll->isVisible());
        QCOMPARE(ui.practicePanel->character(), QStringLiteral("十"));

        drawWithMouse(Find<PracticeCanvas>(*ui.practicePanel, "canvas"), modelInPixels(*ui.practicePanel, 0));
        QCOMPARE(ui.practicePanel->session().nextStroke(), 1);
        tab.resize(900, 650);
        QTest::qWait(600); // any retry of the query
        QCOMPARE(ui.practicePanel->session().nextStroke(), 1);
        QVERIFY(strokeShown(*ui.practicePanel, 0, 0xFF000000) > 0.8);

        ui.nextButton->click();
        QTest::qWait(700); // a query that met the resize's retry waits for it
        QCOMPARE(ui.practicePanel->character(), QStringLiteral("一"));
        QCOMPARE(ui.practicePanel->session().nextStroke(), 0);

        // Asked for again, the character is practised afresh.
        drawWithMouse(Find<PracticeCanvas>(*ui.practicePanel, "canvas"), modelInPixels(*ui.practicePanel, 0));
        QVERIFY(ui.practicePanel->session().finished());
        ui.queryButton->click();
        QCOMPARE(ui.practicePanel->session().nextStroke(), 0);
        QCOMPARE(Find<QLabel>(*ui.practicePanel, "status")->text(), QStringLiteral("请写第1笔"));

        // "下一个" on the practice bar moves on, over the comma.
        ui.inputBox->setText(QStringLiteral("十，一"));
        ui.inputBox->setSelection(0, 1);
        ui.queryButton->click();
        Find<QPushButton>(*ui.practicePanel, "practiceNextButton")->click();
        QCOMPARE(ui.practicePanel->character(), QStringLiteral("一"));

        ui.queryTypeGroup->setIndex(0);
        ui.queryButton->click();
        QVERIFY(!ui.practicePanel->isVisible());
        QVERIFY(ui.displayScroll->isVisible());
    }

    void fullScreenOffersPracticeToo()
    {
        AppContext context = TestContext();
        StrokeTab tab(context);
        const StrokeTabControls ui(tab);
        FullScreenWindow window(context, tab);
        const FullScreenControls fs(window);
        window.resize(1024, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        fs.inputBox->setText(QStringLiteral("人"));
        fs.queryTypeGroup->setIndex(3);
        fs.queryButton->click();
        QVERIFY(fs.practicePanel->isVisible());
        QVERIFY(!fs.display->isVisible());
        drawWithMouse(Find<PracticeCanvas>(*fs.practicePanel, "canvas"), modelInPixels(*fs.practicePanel, 0));
        drawWithMouse(Find<PracticeCanvas>(*fs.practicePanel, "canvas"), modelInPixels(*fs.practicePanel, 1));
        QCOMPARE(Find<QLabel>(*fs.practicePanel, "status")->text(), QStringLiteral("写完了！共2笔 ★★★"));
    }

    // The prompt's ▶ says the character as read in the text typed, in the tab
    // and in full screen; the key stays with the line's ▶, so it has none.
    void thePromptsPlayButtonSaysTheCharacterInItsWord()
    {
        AppContext context = TestContext();
        StrokeTab tab(context);
        const StrokeTabControls ui(tab);
        FullScreenWindow window(context, tab);
        const FullScreenControls fs(window);
        tab.resize(1000, 700);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        ui.queryTypeGroup->setIndex(3);
        fs.queryTypeGroup->setIndex(3);
        const auto practised = [](QLineEdit *input, QPushButton *query, PracticePanel *panel, const QString &text) {
            input->setText(text);
            input->setSelection(0, 1);
            query->click();
            return Find<QToolButton>(*panel, "voiceButton");
        };
        for (const bool fullScreen : {false, true}) {
            const auto show = [&](const QString &text) {
                return fullScreen ? practised(fs.inputBox, fs.queryButton, fs.practicePanel, text)
                                  : practised(ui.inputBox, ui.queryButton, ui.practicePanel, text);
            };
            if (fullScreen) {
                window.resize(1024, 600);
                window.show();
                QVERIFY(QTest::qWaitForWindowExposed(&window));
            }
            QToolButton *voice = show(QStringLiteral("长大"));
            QVERIFY(voice->isVisible());
            QVERIFY(voice->isEnabled());
            QCOMPARE(voice->toolTip(), QStringLiteral("朗读 zhǎng；按住 Shift 朗读整段"));
            QVERIFY(voice->shortcut().isEmpty());
            voice = show(QStringLiteral("虐"));
            QVERIFY(!voice->isEnabled());
            QCOMPARE(voice->toolTip(), QStringLiteral("没有 nüè 的录音"));
        }
    }
};

QINGHE_TEST(test_practice_panel, TestPracticePanel, TestApplication::Widgets)
#include "test_practice_panel.moc"
