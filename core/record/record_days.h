#pragma once

#include <QDate>
#include <QDateTime>

// The record's days: the local calendar day of a time, as a Julian day number.
inline qint64 RecordDay(const QDateTime &at)
{
    return at.toLocalTime().date().toJulianDay();
}

inline qint64 RecordDayOfMs(qint64 msSinceEpoch)
{
    return RecordDay(QDateTime::fromMSecsSinceEpoch(msSinceEpoch));
}
