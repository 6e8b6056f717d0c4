#pragma once

#include "app/query_state.h"
#include "strokes/stroke_animation.h"

class DisplayImage;

// Shows an animation on a display as it is swept: one repaint and one pass of
// the event loop per line, and a pause of SweepDelay ms on every third line,
// so the window stays usable and a query can stop it through the shared flag.
class DisplaySweepHost : public SweepHost {
public:
    static constexpr int SweepDelay = 1;

    DisplaySweepHost(DisplayImage *image, QueryState &query)
        : m_image(image), m_query(query) {}
    bool stopRequested() override { return m_query.AnimationStopRequested; }
    void gridReady() override;
    void lineSwept(int coordinate) override;

private:
    DisplayImage *m_image;
    QueryState &m_query;
};
