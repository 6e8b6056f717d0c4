#pragma once

#include "app/app_context.h"

#include <QObject>
#include <QString>

class QPushButton;
class QTimer;
class QWidget;
class SelectionKeepingEdit;

// The stroke views of a window, as its query command calls them.
class StrokeViews {
public:
    virtual ~StrokeViews() = default;
    // 0 the chart ("查询笔顺"), 1 the animation ("动画演示"), 2 stroke by stroke ("逐笔显示"),
    // 3 writing practice ("书写练习").
    virtual int queryType() const = 0;
    virtual void showChart(const QString &ch) = 0;
    virtual void animate(const QString &ch, const QString &digits) = 0;
    // Clears the display and draws the grid of the stroke-by-stroke view.
    virtual void startStrokeSteps(const QString &ch) = 0;
    // Step k of the stroke-by-stroke view; it starts or stops the step timer.
    virtual void strokeStep(const QString &ch, int k) = 0;
    virtual void practise(const QString &ch) = 0;
};

// The controls a window's query works with.
struct QueryControls {
    QWidget *owner;              // the window or tab the controls belong to
    SelectionKeepingEdit *edit;  // "请输入汉字："
    QPushButton *query;          // "查笔顺"
    QPushButton *previous;       // "上一个"
    QPushButton *next;           // "下一个"
    QTimer *stepTimer;           // the stroke-by-stroke steps, 800 ms
    QTimer *retryTimer;          // the retry of a query that stopped an animation, 500 ms
};

// Picks the selected character of a window's input box and hands it to one
// of the window's views. The stroke-order tab and the full-screen window each
// have one, over the same shared query state: only one of them is active at
// a time, and the flags let a query stop an animation that either started.
class StrokeQueryController : public QObject {
    Q_OBJECT
public:
    StrokeQueryController(AppContext &context, const QueryControls &controls, StrokeViews &views,
                          QObject *parent = nullptr);

    // The first character of the kept selection; a character outside the
    // Basic Multilingual Plane is taken whole, never split into half a pair.
    QString selectedCharacter() const;
    // Selects one character at start; the box takes the focus back from the
    // query's own buttons but not from a setting the user is working in.
    void selectInInputBox(int start);

    // "查笔顺": Enter in the box, the query button, and every setting.
    void query();
    // "上一个" (-1) and "下一个" (+1).
    void stepSelection(int delta);

private:
    void stepTimerFired();
    void retryTimerFired();

    AppContext &m_context;
    QueryControls m_controls;
    StrokeViews &m_views;
};
