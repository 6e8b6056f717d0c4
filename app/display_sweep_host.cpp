#include "app/display_sweep_host.h"

#include "app/display_image.h"

#include <QCoreApplication>
#include <QThread>

void DisplaySweepHost::gridReady()
{
    m_image->repaintNow();
}

void DisplaySweepHost::lineSwept(int coordinate)
{
    m_image->repaintNow();
    if (coordinate % 3 == 0)
        QThread::msleep(SweepDelay);
    QCoreApplication::processEvents();
}
