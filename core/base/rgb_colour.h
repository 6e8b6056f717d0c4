#pragma once

#include <QColor>
#include <QRgb>
#include <QString>

// A colour the user chooses, as 0xRRGGBB: the order of web colours, of the
// command line's RRGGBB and of QColor, so a colour reads the same wherever it
// is written down. Always opaque.
class RgbColour {
public:
    constexpr RgbColour() = default;
    constexpr explicit RgbColour(quint32 rgb) : m_rgb(rgb & 0xFFFFFFu) {}
    // The colour of a QRgb; its alpha is ignored.
    static constexpr RgbColour fromQRgb(QRgb rgb) { return RgbColour(rgb); }

    constexpr quint32 rgb() const { return m_rgb; }
    // The opaque drawing colour 0xFFRRGGBB.
    constexpr QRgb argb() const { return 0xFF000000u | m_rgb; }
    QColor toQColor() const { return QColor::fromRgba(argb()); }
    // "C0C0C0", as the command line takes it.
    QString hexName() const { return QStringLiteral("%1").arg(m_rgb, 6, 16, QLatin1Char('0')).toUpper(); }

    friend constexpr bool operator==(RgbColour, RgbColour) = default;

private:
    quint32 m_rgb = 0;
};

// The colours every drawing's settings start with: black characters, silver
// tracing, olive grids and rules, the radical red as on a teacher's board.
inline constexpr RgbColour DefaultInkColour{0x000000};
inline constexpr RgbColour DefaultTracingColour{0xC0C0C0};
inline constexpr RgbColour DefaultGridColour{0x808000};
inline constexpr RgbColour DefaultRadicalColour{0xFF0000};
