#include "app/stroke_query_controller.h"

#include "app/stroke_view_dispatch.h"
#include "characterinfo/text_stepping.h"
#include "widgets/message_box.h"
#include "widgets/selection_keeping_edit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <utility>

namespace {

// The pause between an animation and the view of the query that stopped it
// (or came after it), half a second as users know it.
constexpr int PauseAfterAnimationMilliseconds = 500;

} // namespace

StrokeQueryController::StrokeQueryController(AppContext &context, const QueryControls &controls,
                                             StrokeViewDispatch &views, QObject *parent)
    : QObject(parent), m_context(context), m_controls(controls), m_views(views), m_pauseAfterAnimation(new QTimer(this))
{
    m_pauseAfterAnimation->setObjectName(QStringLiteral("pauseAfterAnimation"));
    m_pauseAfterAnimation->setSingleShot(true);
    m_pauseAfterAnimation->setInterval(PauseAfterAnimationMilliseconds);
    connect(m_pauseAfterAnimation, &QTimer::timeout, this, &StrokeQueryController::query);
    connect(&views, &StrokeViewDispatch::animationEnded, this, [this] {
        if (m_selectionAfterAnimation)
            selectInInputBox(*std::exchange(m_selectionAfterAnimation, std::nullopt));
    });
    // Asked for again with the button or Enter, a character is practised afresh.
    const auto askedFor = [this] {
        m_views.practiseAfresh();
        query();
    };
    connect(controls.query, &QPushButton::clicked, this, askedFor);
    connect(controls.edit, &QLineEdit::returnPressed, this, askedFor);
    connect(&views, &StrokeViewDispatch::nextCharacterWanted, this, [this] { stepSelection(+1); });
    connect(controls.previous, &QPushButton::clicked, this, [this] { stepSelection(-1); });
    connect(controls.next, &QPushButton::clicked, this, [this] { stepSelection(+1); });
    controls.previous->setToolTip(tr("上一个汉字（Alt+← 或 Page Up），跳过标点、空格、数字和字母"));
    controls.next->setToolTip(tr("下一个汉字（Alt+→ 或 Page Down），跳过标点、空格、数字和字母"));
    addStepKeys(controls.edit);
    for (QWidget *area : controls.stepKeyAreas)
        addStepKeys(area);
}

void StrokeQueryController::addStepKeys(QWidget *area)
{
    const auto add = [&](QKeySequence keys, int delta) {
        auto *shortcut = new QShortcut(keys, area);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, delta] { stepSelection(delta); });
    };
    add(QKeySequence(Qt::ALT | Qt::Key_Left), -1);
    add(QKeySequence(Qt::Key_PageUp), -1);
    add(QKeySequence(Qt::ALT | Qt::Key_Right), +1);
    add(QKeySequence(Qt::Key_PageDown), +1);
}

QString StrokeQueryController::selectedCharacter() const
{
    const SelectionKeepingEdit *edit = m_controls.edit;
    const QString text = edit->text();
    const int start = edit->keptStart();
    if (!edit->hasKeptSelection() || start >= text.size())
        return {};
    const QChar first = text.at(start);
    if (first.isHighSurrogate() && start + 1 < text.size())
        return text.mid(start, 2);
    if (first.isLowSurrogate() && start > 0)
        return text.mid(start - 1, 2);
    return QString(first);
}

void StrokeQueryController::query()
{
    m_views.stopStrokeSteps();
    if (m_controls.edit->text().isEmpty() || m_pauseAfterAnimation->isActive())
        return;
    // The selection stays as this query found it: the query that follows
    // the pause reads it.
    m_selectionAfterAnimation.reset();
    if (m_views.stop()) {
        selectInInputBox(m_controls.edit->keptStart());
        m_pauseAfterAnimation->start();
        return;
    }
    showSelected();
}

void StrokeQueryController::showSelected()
{
    SelectionKeepingEdit *edit = m_controls.edit;
    const int start = edit->keptStart();
    if (!edit->hasKeptSelection())
        selectInInputBox(0);
    const QString ch = selectedCharacter();
    m_shownCharacter = ch;
    m_shownPosition = edit->keptStart();
    m_shownInText = edit->text();
    if (!m_context.data.tables.isSupported(ch)) {
        ShowMessage(m_controls.owner, tr("这个汉字未被支持！"));
        return;
    }
    m_views.show(ch);
    // While the animation writes, the box shows its character selected (下一个
    // goes on from it); the selection the query found comes back after it.
    if (m_views.animating())
        m_selectionAfterAnimation = start;
    else
        selectInInputBox(start);
}

void StrokeQueryController::selectInInputBox(int start)
{
    QWidget *focused = QApplication::focusWidget();
    // A step button keeps the focus: were the box to take it with the
    // character selected, the next Space would replace the character.
    const bool keepsFocus =
        focused && m_controls.owner->isAncestorOf(focused) && focused != m_controls.edit && focused != m_controls.query;
    if (!keepsFocus)
        m_controls.edit->setFocus();
    m_controls.edit->select(start, CharacterLengthAt(m_controls.edit->text(), start));
}

void StrokeQueryController::stepSelection(int delta)
{
    SelectionKeepingEdit *edit = m_controls.edit;
    m_views.stopStrokeSteps();
    const QString text = edit->text();
    const std::optional<int> origin = stepOrigin();
    const std::optional<int> target =
        origin ? StepToCharacterToLearn(text, *origin, delta) : FirstCharacterToLearn(text);
    if (!target)
        return;
    edit->select(*target, CharacterLengthAt(text, *target));
    query();
}

std::optional<int> StrokeQueryController::stepOrigin() const
{
    const SelectionKeepingEdit *edit = m_controls.edit;
    if (edit->hasKeptSelection())
        return edit->keptStart();
    if (m_shownPosition >= 0 && m_shownInText == edit->text())
        return m_shownPosition;
    return std::nullopt;
}

void StrokeQueryController::stop()
{
    m_pauseAfterAnimation->stop();
    m_views.stop();
}
