#pragma once

#include "app/app_context.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

class QPushButton;
class QWidget;
class SelectionKeepingEdit;
class StrokeViewDispatch;

// The controls a window's query works with.
struct QueryControls {
    QWidget *owner;                // the window or tab the controls belong to
    SelectionKeepingEdit *edit;    // "请输入汉字："
    QPushButton *query;            // "查笔顺"
    QPushButton *previous;         // "上一个"
    QPushButton *next;             // "下一个"
    QList<QWidget *> stepKeyAreas; // where Alt+← / Alt+→ and Page Up / Page Down step
};

// Picks the selected character of a window's input box and hands it to the
// window's views. The stroke-order tab and the full-screen window each have
// one. A query that stops an animation (or comes after one was shown) runs
// half a second later, when the pause after the animation ends; queries
// meanwhile are answered by that one.
class StrokeQueryController : public QObject {
    Q_OBJECT
public:
    StrokeQueryController(AppContext &context, const QueryControls &controls, StrokeViewDispatch &views,
                          QObject *parent = nullptr);

    // The first character of the kept selection; a character outside the
    // Basic Multilingual Plane is taken whole, never split into half a pair.
    QString selectedCharacter() const;
    // The character of the last query that reached the views.
    QString shownCharacter() const { return m_shownCharacter; }
    // Selects one character at start; the box takes the focus back from the
    // query's own buttons but not from a setting the user is working in.
    void selectInInputBox(int start);

    // Where the user is in the text: the selected character or the one last
    // shown in it; -1 before either.
    int currentPosition() const { return stepOrigin().value_or(-1); }
    // "查笔顺": Enter in the box, the query button, and every setting.
    void query();
    // "上一个" (-1) and "下一个" (+1): the next character to learn, over
    // punctuation, spaces, digits and Latin letters; at either end nothing
    // happens. The text is never changed and a step button keeps the focus.
    void stepSelection(int delta);
    // Stops the views and forgets a query waiting for the pause to end: the
    // window closes or another window takes over.
    void stop();

private:
    void showSelected();
    void addStepKeys(QWidget *area);
    // Where stepping goes on from: the kept selection, or else the character
    // the last query showed while the text is the one it was shown in.
    std::optional<int> stepOrigin() const;

    AppContext &m_context;
    QueryControls m_controls;
    StrokeViewDispatch &m_views;
    QString m_shownCharacter;
    int m_shownPosition = -1;
    QString m_shownInText;
    std::optional<int> m_selectionAfterAnimation; // where the query found the selection
    QTimer *m_pauseAfterAnimation;
};
