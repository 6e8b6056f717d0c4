#include "practice/practice_panel.h"

#include "characterinfo/character_info.h"
#include "pinyin/voice_button.h"
#include "practice/practice_canvas.h"
#include "practice/practice_log.h"
#include "practice/practice_reasons.h"
#include "practice/score_stars.h"
#include "widgets/control_building.h"
#include "widgets/display_image.h"
#include "widgets/flow_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Each miss of a replayed stroke stays this long.
constexpr int ReplayMilliseconds = 1200;

} // namespace

PracticePanel::PracticePanel(AppContext &context, QWidget *parent)
    : QWidget(parent), m_context(context), m_hintSweep(new SweepPlayer(this))
{
    m_hintSweep->setObjectName(QStringLiteral("hintSweep"));
    buildControls();
    layOutControls();
    connectControls();
    m_replayTimer = new QTimer(this);
    m_replayTimer->setInterval(ReplayMilliseconds);
    connect(m_replayTimer, &QTimer::timeout, this, &PracticePanel::replayNextMiss);
    updateControls();
}

void PracticePanel::buildControls()
{
    m_canvas = new PracticeCanvas;
    m_canvas->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_voiceButton = new VoiceButton(SharedVoicePlayer());
    m_voiceButton->dropKey();
    m_status = new QLabel;
    m_status->setAlignment(Qt::AlignCenter);
    QFont larger = m_status->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
    m_status->setFont(larger);
    m_hintButton = new QPushButton(tr("提示"));
    m_hintButton->setToolTip(tr("演示下一笔怎么写"));
    m_guideBox = new QCheckBox(tr("描红"));
    m_guideBox->setToolTip(tr("用描红色显示整个字，照着写；不选时凭记忆写"));
    m_skipButton = new QPushButton(tr("跳过这一笔"));
    m_againButton = new QPushButton(tr("再写一次"));
    m_nextButton = new QPushButton(tr("下一个"));
    m_nextButton->setToolTip(tr("练习文字里的下一个汉字"));
    m_leniencyBox = new QComboBox;
    m_leniencyBox->addItems(ChoiceCaptions(Leniencies));
    m_leniencyBox->setCurrentIndex(ChoiceIndex(Leniencies, DefaultLeniency));
    m_leniencyBox->setToolTip(tr("检查笔画时的宽严"));
    NameObjects({{m_canvas, "canvas"},
                 {m_voiceButton, "practiceVoice"},
                 {m_status, "status"},
                 {m_hintButton, "hintButton"},
                 {m_guideBox, "guideBox"},
                 {m_skipButton, "skipButton"},
                 {m_againButton, "againButton"},
                 {m_nextButton, "practiceNextButton"},
                 {m_leniencyBox, "leniencyBox"}});
}

void PracticePanel::layOutControls()
{
    m_leniencyLabel = new QLabel(tr("要求"));
    m_leniencyLabel->setBuddy(m_leniencyBox);
    // The buttons go on a second row where one is too narrow for them.
    m_buttons = new QWidget;
    auto *buttons = new FlowLayout(m_buttons);
    buttons->setContentsMargins(0, 0, 0, 0);
    for (QWidget *control : std::initializer_list<QWidget *>{m_hintButton, m_guideBox, m_skipButton, m_leniencyLabel,
                                                             m_leniencyBox, m_againButton, m_nextButton})
        buttons->addWidget(control);
    m_bar = new QBoxLayout(QBoxLayout::LeftToRight);
    m_bar->setContentsMargins(8, 0, 8, 4);
    m_bar->addWidget(m_voiceButton);
    m_bar->addWidget(m_status, 1);
    m_bar->addWidget(m_buttons);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(m_canvas, 1);
    page->addLayout(m_bar);
}

PracticePanel::Choices PracticePanel::choices() const
{
    return {ChoiceAt(Leniencies, m_leniencyBox->currentIndex()), m_guideBox->isChecked(), m_charactersMet};
}

void PracticePanel::takeChoices(const Choices &choices)
{
    m_leniencyBox->setCurrentIndex(ChoiceIndex(Leniencies, choices.leniency));
    m_guideBox->setChecked(choices.guide);
    m_charactersMet.unite(choices.charactersMet);
}

void PracticePanel::useClassroomType(int pixelSize)
{
    for (QWidget *control :
         std::initializer_list<QWidget *>{m_voiceButton, m_status, m_hintButton, m_guideBox, m_skipButton,
                                          m_leniencyLabel, m_leniencyBox, m_againButton, m_nextButton}) {
        QFont font = control->font();
        font.setPixelSize(pixelSize);
        control->setFont(font);
    }
    // The status line takes a row of its own above the buttons, two if it must.
    m_status->setWordWrap(true);
    m_bar->setDirection(QBoxLayout::TopToBottom);
    m_bar->setAlignment(m_voiceButton, Qt::AlignHCenter);
    m_bar->setAlignment(m_buttons, Qt::AlignHCenter);
}

void PracticePanel::setVoiceText(const QString &text, int position)
{
    m_voiceButton->setCharacter(text, position);
}

void PracticePanel::hideVoice()
{
    m_voiceButton->hide();
}

void PracticePanel::connectControls()
{
    connect(m_canvas, &PracticeCanvas::strokeDrawn, this, &PracticePanel::strokeDrawn);
    connect(m_hintSweep, &SweepPlayer::ended, this, &PracticePanel::hintShown);
    connect(m_canvas, &PracticeCanvas::cellClicked, this, &PracticePanel::replayStrokeAt);
    connect(m_hintButton, &QPushButton::clicked, this, [this] { showHint(QString()); });
    connect(m_guideBox, &QCheckBox::toggled, this, &PracticePanel::redraw);
    connect(m_skipButton, &QPushButton::clicked, this, &PracticePanel::skipStroke);
    connect(m_againButton, &QPushButton::clicked, this, &PracticePanel::startAgain);
    connect(m_nextButton, &QPushButton::clicked, this, &PracticePanel::nextCharacterWanted);
    connect(m_leniencyBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_session.setLeniency(ChoiceAt(Leniencies, index)); });
}

void PracticePanel::practise(const QString &ch, const StrokeChartSettings &look, SweepSpeed speed)
{
    const bool namesToggled = look.strokeNames != m_look.strokeNames;
    m_look = look;
    m_speed = speed;
    if (ch != m_character) {
        if (log() && !m_character.isEmpty() && !m_session.finished())
            log()->sessionAbandoned(*this);
        const CentreLineTable *lines = ProgramCentreLines();
        m_character = ch;
        const CharacterInfo *info = CharacterInfoTable::embedded().find(ch);
        m_session = PracticeSession(lines ? lines->strokesOf(ch.at(0)) : QList<StrokeLine>(),
                                    ChoiceAt(Leniencies, m_leniencyBox->currentIndex()),
                                    info ? info->strokeNames : QStringList());
        stopReplay();
        m_shownStroke = -1;
        m_hintsGiven = 0;
        setGuideForNewCharacter();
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
    if (!m_character.isEmpty() && !m_hintSweep->running())
        redraw();
}

void PracticePanel::redraw()
{
    if (m_character.isEmpty() || m_hintSweep->running())
        return;
    if (m_session.finished()) {
        showReview();
        return;
    }
    m_canvas->showCell(m_context.fonts, m_character, m_look,
                       {m_session.nextStroke(), m_guideBox->isChecked(), m_shownStroke});
}

void PracticePanel::say(const QString &text)
{
    m_status->setText(text);
    m_status->setAccessibleName(text);
}

void PracticePanel::sayNextStroke(const QString &before)
{
    if (m_session.finished()) {
        say(finishLine());
        return;
    }
    // With the names shown the child hears which stroke comes, as in class.
    const int stroke = m_session.nextStroke();
    const CharacterInfo *info = m_look.strokeNames ? CharacterInfoTable::embedded().find(m_character) : nullptr;
    const QString named = info ? StrokeNameLine(*info, stroke) : QString();
    const QString next = named.isEmpty() ? tr("请写第%1笔").arg(stroke + 1) : tr("请写") + named;
    say(before.isEmpty() ? next : tr("%1，%2").arg(before, next));
}

QString PracticePanel::finishLine() const
{
    QString line = tr("写完了！共%1笔").arg(m_session.strokeCount());
    const int skipped = m_session.strokeCount() - m_session.acceptedCount();
    if (m_session.totalMistakes() > 0)
        line += tr("，写错%1次").arg(m_session.totalMistakes());
    if (skipped > 0)
        line += tr("，跳过%1笔").arg(skipped);
    if (m_hintsGiven > 0)
        line += tr("，提示%1次").arg(m_hintsGiven);
    const int stars = ScoreStars(m_session.score());
    return line + u' ' + QString(stars, QChar(u'★')) + QString(MaximumScoreStars - stars, QChar(u'☆'));
}

void PracticePanel::setGuideForNewCharacter()
{
    if (!m_charactersMet.contains(m_character)) {
        m_charactersMet.insert(m_character);
        m_guideBox->setChecked(true);
    }
}

void PracticePanel::updateControls()
{
    const bool writing = !m_character.isEmpty() && !m_session.finished() && !m_hintSweep->running();
    m_canvas->setInkEnabled(writing);
    m_hintButton->setEnabled(writing);
    m_skipButton->setEnabled(writing);
    m_againButton->setEnabled(!m_character.isEmpty() && !m_hintSweep->running());
}

void PracticePanel::strokeDrawn(const StrokeLine &stroke)
{
    if (m_session.finished())
        return;
    const PracticeSession::Attempt attempt = m_session.submit(stroke);
    if (log()) {
        log()->strokeTried(*this, attempt.stroke, attempt.match, stroke);
        if (m_session.finished())
            log()->sessionFinished(*this);
    }
    if (attempt.match.verdict == StrokeVerdict::Accepted) {
        if (m_shownStroke == attempt.stroke)
            m_shownStroke = -1;
        redraw();
        sayNextStroke(tr("写对了"));
        updateControls();
        return;
    }
    m_canvas->fadeLastInk();
    // The third miss keeps its reason and adds the hint.
    say(ReasonInWords(attempt, m_session.names()));
    if (attempt.hintDue)
        showHint(ReasonInWords(attempt, m_session.names()));
}

void PracticePanel::showHint(const QString &reason)
{
    if (m_session.finished() || m_hintSweep->running())
        return;
    m_hintReason = reason;
    m_session.noteHint();
    // Swept like the animation, so a query meanwhile stops it the same way.
    m_hintStroke = m_session.nextStroke();
    if (log())
        log()->strokeHinted(*this, m_hintStroke);
    ++m_hintsGiven;
    m_hintSweep->play(m_canvas,
                      StrokeSweep::oneStroke(m_canvas->picture(), m_context.fonts, m_character,
                                             m_context.data.tables.digitsFor(m_character.at(0)), m_hintStroke,
                                             m_look.mainColour.argb()),
                      m_speed);
    updateControls();
}

void PracticePanel::hintShown()
{
    m_shownStroke = m_hintStroke;
    redraw();
    const QString hint = HintInWords(m_hintStroke);
    say(m_hintReason.isEmpty() ? hint : tr("%1，%2").arg(m_hintReason, hint));
    updateControls();
}

void PracticePanel::skipStroke()
{
    if (m_session.finished())
        return;
    const int skipped = m_session.nextStroke();
    m_session.skip();
    if (log()) {
        log()->strokeSkipped(*this, skipped);
        if (m_session.finished())
            log()->sessionFinished(*this);
    }
    m_shownStroke = -1;
    redraw();
    sayNextStroke(tr("第%1笔跳过了").arg(skipped + 1));
    updateControls();
}

void PracticePanel::startAgain()
{
    if (log() && !m_session.finished())
        log()->sessionAbandoned(*this);
    stopReplay();
    m_session.restart();
    m_shownStroke = -1;
    m_hintsGiven = 0;
    redraw();
    sayNextStroke(QString());
    updateControls();
}

void PracticePanel::showReview()
{
    PracticeReview review = ReviewOf(m_session);
    if (m_replayStroke >= 0)
        review.replayed = m_session.record(m_replayStroke).misses.value(m_replayMiss).drawn;
    m_canvas->showReview(m_context.fonts, m_character, m_look, review);
}

void PracticePanel::replayStrokeAt(QPointF design)
{
    if (!m_session.finished() || m_hintSweep->running())
        return;
    const int stroke = MarkedStrokeAt(m_session, design);
    if (stroke < 0)
        return;
    stopReplay();
    m_replayStroke = stroke;
    m_replayMiss = -1;
    replayNextMiss();
    if (m_replayStroke >= 0)
        m_replayTimer->start();
}

// Each miss of the stroke in turn with its reason; then what the stroke
// needed besides, and the review as it was.
void PracticePanel::replayNextMiss()
{
    const PracticeSession::StrokeRecord &record = m_session.record(m_replayStroke);
    const int stroke = m_replayStroke + 1;
    ++m_replayMiss;
    if (m_replayMiss < record.misses.size()) {
        const PracticeSession::Attempt &miss = record.misses[m_replayMiss];
        say(tr("第%1笔第%2次：%3").arg(stroke).arg(m_replayMiss + 1).arg(ReasonInWords(miss, m_session.names())));
        showReview();
        return;
    }
    const int misses = int(record.misses.size());
    stopReplay();
    if (misses == 0)
        say(record.skipped ? tr("第%1笔跳过了").arg(stroke) : tr("第%1笔看了提示").arg(stroke));
    else if (record.skipped)
        say(tr("第%1笔写错%2次，跳过了").arg(stroke).arg(misses));
    else if (record.hinted)
        say(tr("第%1笔写错%2次，看了提示").arg(stroke).arg(misses));
    else
        say(tr("第%1笔写错%2次").arg(stroke).arg(misses));
}

void PracticePanel::stopReplay()
{
    m_replayTimer->stop();
    const bool wasReplaying = m_replayStroke >= 0;
    m_replayStroke = -1;
    m_replayMiss = -1;
    if (wasReplaying && m_session.finished())
        showReview();
}

PracticeMode PracticePanel::recordedMode() const
{
    if (m_recordedMode)
        return *m_recordedMode;
    return m_guideBox->isChecked() ? PracticeMode::Trace : PracticeMode::FromMemory;
}
