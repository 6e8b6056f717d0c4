#pragma once

#include <QElapsedTimer>

// A one-line progress bar on stderr for a terminal: count, rate and time left,
// redrawn in place.
class ExportProgress {
public:
    explicit ExportProgress(int total);
    void show(int finished);
    // Leaves the last state on its line.
    void finish(int finished);

private:
    const int m_total;
    QElapsedTimer m_clock;
};
