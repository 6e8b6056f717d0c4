#include "pinyin/voice_button.h"

#include "characterinfo/character_info.h"
#include "pinyin/voice_player.h"
#include "voice/voice_pack.h"
#include "voice/voice_plan.h"
#include "voice/voice_render.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

const QKeySequence SayKey(Qt::CTRL | Qt::Key_R);

} // namespace

VoiceButton::VoiceButton(VoicePlayer &player, QWidget *parent) : QWidget(parent), m_player(player)
{
    m_button = new QToolButton;
    m_button->setObjectName(QStringLiteral("voiceButton"));
    m_button->setText(QStringLiteral("▶"));
    m_button->setAutoRaise(true);
    m_button->setShortcut(SayKey);
    m_button->setEnabled(false);
    m_silentLine = new QLabel(tr("这台电脑没有可用的声音输出设备，听不到读音。"));
    m_silentLine->setObjectName(QStringLiteral("voiceSilentLine"));
    m_silentLine->hide();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_button);
    row->addWidget(m_silentLine);
    connect(m_button, &QToolButton::clicked, this,
            [this] { say(QApplication::keyboardModifiers() & Qt::ShiftModifier); });
}

void VoiceButton::setCharacter(const QString &text, int position)
{
    m_text = text;
    m_wholeWord = false;
    m_position = position >= 0 && position <= text.size() ? int(text.left(position).toUcs4().size()) : -1;
    const VoicePlan plan =
        PlanCharacterVoice(CharacterInfoTable::embedded(), VoicePack::embedded(), m_text, m_position);
    const QStringList readings = CharacterInfoTable::embedded().readingsInContext(m_text);
    const QString reading = m_position >= 0 && m_position < readings.size() ? readings.at(m_position) : QString();
    showPlan(plan, reading,
             m_keyed ? tr("朗读 %1（%2）；按住 Shift 朗读整段").arg(reading, SayKey.toString(QKeySequence::NativeText))
                     : tr("朗读 %1；按住 Shift 朗读整段").arg(reading));
}

void VoiceButton::setWord(const QString &word)
{
    m_text = word;
    m_wholeWord = true;
    m_position = -1;
    const VoicePlan plan = PlanTextVoice(CharacterInfoTable::embedded(), VoicePack::embedded(), word);
    QStringList readings = CharacterInfoTable::embedded().readingsInContext(word);
    readings.removeAll(QString());
    const QString reading = readings.join(QLatin1Char(' '));
    showPlan(plan, reading,
             m_keyed ? tr("朗读 %1（%2）").arg(reading, SayKey.toString(QKeySequence::NativeText))
                     : tr("朗读 %1").arg(reading));
}

void VoiceButton::dropKey()
{
    m_keyed = false;
    m_button->setShortcut(QKeySequence());
}

void VoiceButton::showPlan(const VoicePlan &plan, const QString &reading, const QString &tip)
{
    if (reading.isEmpty()) {
        m_button->setEnabled(false);
        m_button->setToolTip(QString());
    } else if (!plan.playable()) {
        m_button->setEnabled(false);
        m_button->setToolTip(tr("没有 %1 的录音").arg(plan.missing.join(QLatin1Char(' '))));
    } else {
        m_button->setEnabled(true);
        m_button->setToolTip(tip);
    }
}

void VoiceButton::say(bool wholeText)
{
    const CharacterInfoTable &table = CharacterInfoTable::embedded();
    const VoicePack &voice = VoicePack::embedded();
    const VoicePlan plan = wholeText || m_wholeWord ? PlanTextVoice(table, voice, m_text)
                                                    : PlanCharacterVoice(table, voice, m_text, m_position);
    if (!plan.playable())
        return;
    if (!m_player.play(RenderVoice(voice, plan)))
        m_silentLine->show();
}

VoicePlayer &SharedVoicePlayer()
{
    // Owned by the application, so that the sound output closes before it does.
    static SystemVoicePlayer *player = new SystemVoicePlayer(qApp);
    return *player;
}
