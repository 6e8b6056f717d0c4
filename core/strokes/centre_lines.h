#pragma once

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>

// A stroke's centre line from the start of writing to its end, or a stroke as
// drawn, in the character's 1024-unit design square: x to the right, y
// downwards from the top.
using StrokeLine = QList<QPointF>;

constexpr double DesignSquare = 1024;

// The centre lines of every supported character's strokes in writing order,
// read from the generated resource (its layout: tools/hanzi_fonts/centre_lines.py).
class CentreLineTable {
public:
    // Fills the table when the index is ordered and every record lies within
    // the bytes; otherwise false with the reason.
    static bool read(const QByteArray &bytes, CentreLineTable *table, QString *error);

    int characterCount() const { return m_count; }
    bool contains(QChar ch) const { return recordOffset(ch) >= 0; }
    // Every character of the table, in ascending code order.
    QString characters() const;
    // Empty when the character is not in the table.
    QList<StrokeLine> strokesOf(QChar ch) const;

private:
    qsizetype recordOffset(QChar ch) const;

    QByteArray m_bytes;
    int m_count = 0;
};

// The program's own table from its embedded resource, read and checked on
// first use; nullptr, with the reason, when the resource is missing or damaged.
const CentreLineTable *ProgramCentreLines(QString *error = nullptr);
