#include "cli/export_progress.h"

#include "cli/cli_platform.h"

#include <QString>

namespace {

constexpr int BarWidth = 30;

QString minutesAndSeconds(qint64 seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

ExportProgress::ExportProgress(int total) : m_total(total)
{
    m_clock.start();
}

void ExportProgress::show(int finished)
{
    const int filled = m_total > 0 ? int(qint64(BarWidth) * finished / m_total) : BarWidth;
    const double seconds = m_clock.elapsed() / 1000.0;
    const double rate = seconds > 0 ? finished / seconds : 0;
    const QString left =
        rate > 0 ? minutesAndSeconds(qint64((m_total - finished) / rate + 0.5)) : QStringLiteral("-:--");
    // Clearing to the end of the line keeps a shorter line from showing the tail of a longer one.
    Err() << "\r[" << QString(filled, QLatin1Char('#')) << QString(BarWidth - filled, QLatin1Char('.')) << "] "
          << finished << '/' << m_total << "  " << QString::number(rate, 'f', 1) << "/s  " << left << " left\x1b[K";
    Err().flush();
}

void ExportProgress::finish(int finished)
{
    show(finished);
    Err() << Qt::endl;
}
