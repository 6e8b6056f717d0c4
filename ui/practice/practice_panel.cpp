#include "practice/practice_panel.h"

#include "characterinfo/character_info.h"
#include "practice/practice_canvas.h"
#include "widgets/display_image.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Why a stroke was not taken, in a child's words.
QString reasonInWords(StrokeVerdict verdict)
{
    switch (verdict) {
    case StrokeVerdict::Direction: return QStringLiteral("写反了");
    case StrokeVerdict::Order: return QStringLiteral("笔顺不对");
    case StrokeVerdict::Position: return QStringLiteral("位置不对");
    default: return QStringLiteral("再试一次");
    }
}

} // namespace

PracticePanel::PracticePanel(AppContext &context, QWidget *parent)
    : QWidget(parent)
    , m_context(context)
{
    canvas = new PracticeCanvas;
    canvas->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    status = new QLabel;
    status->setAlignment(Qt::AlignCenter);
    QFont larger = status->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
    status->setFont(larger);
    hintButton = new QPushButton(QStringLiteral("提示"));
    hintButton->setToolTip(QStringLiteral("演示下一笔怎么写"));
    guideBox = new QCheckBox(QStringLiteral("描红"));
    guideBox->setToolTip(QStringLiteral("用描红色显示整个字，照着写；不选时凭记忆写"));
    skipButton = new QPushButton(QStringLiteral("跳过这一笔"));
    againButton = new QPushButton(QStringLiteral("再写一次"));
    leniencyBox = new QComboBox;
    leniencyBox->addItems(ChoiceCaptions(Leniencies));
    leniencyBox->setCurrentIndex(ChoiceIndex(Leniencies, DefaultLeniency));
    leniencyBox->setToolTip(QStringLiteral("检查笔画时的宽严"));
    auto *leniencyLabel = new QLabel(QStringLiteral("要求"));
    leniencyLabel->setBuddy(leniencyBox);

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(8, 0, 8, 4);
    bar->addWidget(status, 1);
    bar->addWidget(hintButton);
    bar->addWidget(guideBox);
    bar->addWidget(skipButton);
    bar->addWidget(leniencyLabel);
    bar->addWidget(leniencyBox);
    bar->addWidget(againButton);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(canvas, 1);
    page->addLayout(bar);

    connect(canvas, &PracticeCanvas::strokeDrawn, this, &PracticePanel::strokeDrawn);
    connect(hintButton, &QPushButton::clicked, this, &PracticePanel::showHint);
    connect(guideBox, &QCheckBox::toggled, this, &PracticePanel::redraw);
    connect(skipButton, &QPushButton::clicked, this, &PracticePanel::skipStroke);
    connect(againButton, &QPushButton::clicked, this, &PracticePanel::startAgain);
    connect(leniencyBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_session.setLeniency(ChoiceAt(Leniencies, index)); });
    updateControls();
}

void PracticePanel::practise(const QString &ch, const StrokeChartSettings &look, SweepSpeed speed)
{
    const bool namesToggled = look.strokeNames != m_look.strokeNames;
    m_look = look;
    m_speed = speed;
    if (ch != m_character) {
        const CentreLineTable *lines = ProgramCentreLines();
        m_character = ch;
        m_session = PracticeSession(lines ? lines->strokesOf(ch.at(0)) : QList<StrokeLine>(),
                                    ChoiceAt(Leniencies, leniencyBox->currentIndex()));
        m_shownStroke = -1;
        sayNextStroke(QString());
    } else if (namesToggled) {
        sayNextStroke(QString());
    }
    redraw();
    updateControls();
}

void PracticePanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (!m_character.isEmpty() && !m_sweeping)
        redraw();
}

void PracticePanel::redraw()
{
    if (m_character.isEmpty() || m_sweeping)
        return;
    canvas->showCell(m_context.fonts, m_character, m_look,
                     {m_session.nextStroke(), guideBox->isChecked(), m_shownStroke});
}

void PracticePanel::say(const QString &text)
{
    status->setText(text);
    status->setAccessibleName(text);
}

void PracticePanel::sayNextStroke(const QString &before)
{
    if (m_session.finished()) {
        say(QStringLiteral("写完了！共%1笔，写错%2次").arg(m_session.strokeCount()).arg(m_session.totalMistakes()));
        return;
    }
    // With the names shown the child hears which stroke comes, as in class.
    const int stroke = m_session.nextStroke();
    const CharacterInfo *info = m_look.strokeNames ? CharacterInfoTable::embedded().find(m_character) : nullptr;
    const QString named = info ? StrokeNameLine(*info, stroke) : QString();
    const QString next = named.isEmpty() ? QStringLiteral("请写第%1笔").arg(stroke + 1) : QStringLiteral("请写") + named;
    say(before.isEmpty() ? next : before + QStringLiteral("，") + next);
}

void PracticePanel::updateControls()
{
    const bool writing = !m_character.isEmpty() && !m_session.finished() && !m_sweeping;
    canvas->setInkEnabled(writing);
    hintButton->setEnabled(writing);
    skipButton->setEnabled(writing);
    againButton->setEnabled(!m_character.isEmpty() && !m_sweeping);
}

void PracticePanel::strokeDrawn(const StrokeLine &stroke)
{
    if (m_session.finished())
        return;
    const PracticeSession::Attempt attempt = m_session.submit(stroke);
    if (attempt.match.verdict == StrokeVerdict::Accepted) {
        if (m_shownStroke == attempt.stroke)
            m_shownStroke = -1;
        redraw();
        sayNextStroke(QStringLiteral("写对了"));
        updateControls();
        return;
    }
    canvas->fadeLastInk();
    say(reasonInWords(attempt.match.verdict));
    if (attempt.hintDue)
        showHint();
}

void PracticePanel::showHint()
{
    if (m_session.finished() || m_sweeping)
        return;
    const int stroke = m_session.nextStroke();
    QueryState &query = m_context.query;
    // Swept like the animation, so a query meanwhile stops it the same way.
    if (query.QueryFinished) {
        m_sweeping = true;
        updateControls();
        query.AnimationStopRequested = false;
        query.QueryFinished = false;
        DisplaySweepHost host(canvas, query, m_speed, *m_clock);
        const bool swept = SweepOneStroke(canvas->picture(), m_context.fonts, m_character,
                                          m_context.data.tables.digitsFor(m_character.at(0)), stroke,
                                          m_look.mainColour.argb(), host);
        query.QueryFinished = true;
        if (swept)
            query.AnimationStopRequested = true;
        m_sweeping = false;
    }
    m_shownStroke = stroke;
    redraw();
    say(QStringLiteral("第%1笔这样写，照着写一遍").arg(stroke + 1));
    updateControls();
}

void PracticePanel::skipStroke()
{
    if (m_session.finished())
        return;
    const int skipped = m_session.nextStroke();
    m_session.skip();
    m_shownStroke = -1;
    redraw();
    sayNextStroke(QStringLiteral("第%1笔跳过了").arg(skipped + 1));
    updateControls();
}

void PracticePanel::startAgain()
{
    m_session.restart();
    m_shownStroke = -1;
    redraw();
    sayNextStroke(QString());
    updateControls();
}
