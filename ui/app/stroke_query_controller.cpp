#include "app/stroke_query_controller.h"

#include "widgets/message_box.h"
#include "widgets/selection_keeping_edit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

StrokeQueryController::StrokeQueryController(AppContext &context, const QueryControls &controls, StrokeViews &views,
                                             QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_controls(controls)
    , m_views(views)
{
    connect(controls.query, &QPushButton::clicked, this, &StrokeQueryController::query);
    connect(controls.edit, &QLineEdit::returnPressed, controls.query, &QPushButton::click);
    connect(controls.previous, &QPushButton::clicked, this, [this] { stepSelection(-1); });
    connect(controls.next, &QPushButton::clicked, this, [this] { stepSelection(+1); });
    connect(controls.stepTimer, &QTimer::timeout, this, &StrokeQueryController::stepTimerFired);
    connect(controls.retryTimer, &QTimer::timeout, this, &StrokeQueryController::retryTimerFired);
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
    QueryState &q = m_context.query;
    SelectionKeepingEdit *edit = m_controls.edit;
    if (m_controls.stepTimer->isActive())
        m_controls.stepTimer->stop();
    if (edit->text().isEmpty())
        return;
    q.SavedSelStart = edit->keptStart();
    // An animation that has been asked to stop may still be on the stack
    // (QueryFinished is false until its query returns): a query now would
    // start a second display inside it, so it too waits for the retry.
    if (!q.AnimationStopRequested || !q.QueryFinished) {
        q.AnimationStopRequested = true;
        m_controls.retryTimer->start();
        return;
    }
    if (q.Closing)
        return;
    if (!edit->hasKeptSelection())
        selectInInputBox(0);
    const QString ch = selectedCharacter();
    q.CurrentChar = ch;
    if (!m_context.data.tables.isSupported(ch)) {
        ShowMessage(m_controls.owner, QStringLiteral("这个汉字未被支持！"));
        return;
    }
    switch (m_views.queryType()) {
    case 0:
        m_views.showChart(ch);
        break;
    case 1:
        m_views.animate(ch, m_context.data.tables.digitsFor(ch.at(0)));
        break;
    case 2:
        q.StrokeCounter = -1;
        m_views.startStrokeSteps(ch);
        break;
    case 3:
        m_views.practise(ch);
        break;
    }
    selectInInputBox(q.SavedSelStart);
    q.QueryFinished = true;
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
    if (m_controls.stepTimer->isActive())
        m_controls.stepTimer->stop();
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
    QCoreApplication::processEvents();
    m_controls.query->click();
}

void StrokeQueryController::stepTimerFired()
{
    m_views.strokeStep(m_context.query.CurrentChar, m_context.query.StrokeCounter);
    ++m_context.query.StrokeCounter;
}

void StrokeQueryController::retryTimerFired()
{
    QueryState &q = m_context.query;
    if (!q.QueryFinished)
        return;
    QCoreApplication::processEvents();
    m_controls.retryTimer->stop();
    selectInInputBox(q.SavedSelStart);
    m_controls.query->click();
}
