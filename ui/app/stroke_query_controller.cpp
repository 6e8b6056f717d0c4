#include "app/stroke_query_controller.h"

#include "app/stroke_view_dispatch.h"
#include "widgets/message_box.h"
#include "widgets/selection_keeping_edit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

namespace {

// The pause between an animation and the view of the query that stopped it
// (or came after it), half a second as users know it.
constexpr int PauseAfterAnimationMilliseconds = 500;

} // namespace

StrokeQueryController::StrokeQueryController(AppContext &context, const QueryControls &controls,
                                             StrokeViewDispatch &views, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_controls(controls)
    , m_views(views)
    , m_pauseAfterAnimation(new QTimer(this))
{
    m_pauseAfterAnimation->setObjectName(QStringLiteral("pauseAfterAnimation"));
    m_pauseAfterAnimation->setSingleShot(true);
    m_pauseAfterAnimation->setInterval(PauseAfterAnimationMilliseconds);
    connect(m_pauseAfterAnimation, &QTimer::timeout, this, &StrokeQueryController::query);
    connect(&views, &StrokeViewDispatch::animationEnded, this, [this] {
        if (m_selectionAfterAnimation)
            selectInInputBox(*std::exchange(m_selectionAfterAnimation, std::nullopt));
    });
    connect(controls.query, &QPushButton::clicked, this, &StrokeQueryController::query);
    connect(controls.edit, &QLineEdit::returnPressed, this, &StrokeQueryController::query);
    connect(controls.previous, &QPushButton::clicked, this, [this] { stepSelection(-1); });
    connect(controls.next, &QPushButton::clicked, this, [this] { stepSelection(+1); });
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
    const bool ownButton = focused == m_controls.query || focused == m_controls.previous || focused == m_controls.next;
    const bool workingInSetting = focused && m_controls.owner->isAncestorOf(focused) && focused != m_controls.edit
                                  && !ownButton;
    if (!workingInSetting)
        m_controls.edit->setFocus();
    m_controls.edit->select(start, 1);
}

void StrokeQueryController::stepSelection(int delta)
{
    SelectionKeepingEdit *edit = m_controls.edit;
    m_views.stopStrokeSteps();
    if (edit->text().isEmpty())
        return;
    if (!edit->hasKeptSelection()) {
        selectInInputBox(0);
    } else {
        const int start = edit->keptStart();
        if (delta < 0 && start > 0)
            edit->select(start - 1, 1);
        else if (delta > 0 && start < edit->text().size() - 1)
            edit->select(start + 1, 1);
    }
    query();
}

void StrokeQueryController::stop()
{
    m_pauseAfterAnimation->stop();
    m_views.stop();
}
