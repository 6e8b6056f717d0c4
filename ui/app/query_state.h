#pragma once

#include <QString>

// The state of the stroke views' queries, shared by the main and the
// full-screen window.
struct QueryState {
    QString CurrentChar;                 // the character of the last query
    int SavedSelStart = 0;               // selection start when the query was last clicked
    int StrokeCounter = 0;               // next step of the stroke-by-stroke display
    bool AnimationStopRequested = true;  // false while an animation runs (and after it, until a query)
    bool QueryFinished = true;           // false from an animation's start until its query returns
    bool Closing = false;                // the main window is closing
};
