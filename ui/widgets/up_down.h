#pragma once

#include <QWidget>

class QToolButton;

// The small up and down arrows beside a number field: they step a position
// between a minimum and a maximum and report each step. The field itself
// stays the caller's, so it may hold values the arrows never reach.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget *parent = nullptr);

    int position() const { return m_position; }
    void setPosition(int position); // clamped; emits nothing
    int maximum() const { return m_maximum; }
    void setMaximum(int maximum);
    int minimum() const { return m_minimum; }

    // What the arrows do, for screen readers and as their tips ("下一页").
    void nameSteps(const QString &up, const QString &down);

    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

signals:
    void stepped(int position);

private:
    void step(int by);

    QToolButton *m_up;
    QToolButton *m_down;
    int m_minimum = 1;
    int m_maximum = 1;
    int m_position = 1;
};
