#pragma once

#include "strokes/stroke_animation.h"

#include <QImage>
#include <QList>
#include <QPainterPath>

// The stroke (index from 0) each animation piece of a character belongs to.
// Pieces come in stroke order, every stroke has at least one, and a piece
// goes on to the next stroke when that stroke's outline covers more of it.
QList<int> PieceStrokes(const StrokeFontSet &fonts, const QString &ch);

// The animation as a state that its caller advances one event at a time: a
// stroke begins, or one more line of a piece is revealed. The window
// advances it one tick at a time on a timer (sweepTick); the GIF writer and
// the tests run it to its end (SweepStrokes). The picture it writes into is
// the caller's and must outlive it at the size it had when the sweep began.
class StrokeSweep {
public:
    enum class Event { StrokeStarted, LineSwept, Finished };

    // The whole character: draws the practice grid with a 2-pixel pen at once,
    // then sweeps every piece in the main colour (the radical's in its own,
    // with "部首着色"). A null picture (a display
    // squeezed to no height) gets nothing: the sweep is finished from the start.
    static StrokeSweep wholeCharacter(QImage &picture, const StrokeFontSet &fonts, const QString &ch,
                                      const QString &digits, const StrokeChartSettings &settings);
    // Stroke `stroke` (from 0) of ch alone, in colour, over what the picture
    // shows already (no grid): a hint of how it is written.
    static StrokeSweep oneStroke(QImage &picture, const StrokeFontSet &fonts, const QString &ch, const QString &digits,
                                 int stroke, QRgb colour);

    // Does the next thing: begins a stroke, reveals a line, or reports the end.
    Event advance();
    // One tick of the window's pace: every event up to a line on which the
    // pace pauses (LinesPerPause), or to the end. False once nothing is left.
    bool sweepTick();

    // The stroke (from 0) begun last; -1 before the first.
    int stroke() const { return m_stroke; }
    // The line revealed last: its x (columns) or y (rows) in logical pixels.
    // On a picture with a device pixel ratio above 1 it is the device lines
    // whose centres lie on it: the lines and so the pace are the same at
    // every ratio.
    int line() const { return m_line; }

private:
    StrokeSweep(QImage &picture, const StrokeFontSet &fonts, const QString &ch, const QString &digits, QRgb colour,
                int only);
    // Gets piece m_piece ready to be swept; false when it has no line to
    // reveal (a digit that names no direction, or nothing on the picture).
    bool preparePiece();
    void revealCurrentLine();

    QImage *m_picture = nullptr;
    QList<QPainterPath> m_pieces;
    QList<int> m_strokeOfPiece;
    QString m_digits;
    QRgb m_colour = 0;
    QList<int> m_radicalStrokes; // swept in m_radicalColour ("部首着色")
    QRgb m_radicalColour = 0;
    int m_only = -1;        // the one stroke swept, or -1 for all
    QImage m_characterMask; // what the pieces may reveal, in device pixels
    qreal m_reach = 1;      // how far from a piece the character's pixels are revealed

    int m_piece = 0;           // the piece being swept
    bool m_pieceBegun = false; // its stroke has been reported
    bool m_sweeping = false;   // its lines are being revealed
    // The piece being swept: its mask, its device area, its direction and
    // its logical lines first..last; m_next is the line revealed next.
    QImage m_mask;
    QRect m_area;
    bool m_columns = false;
    bool m_backwards = false;
    int m_first = 0;
    int m_last = -1;
    int m_next = 0;

    int m_stroke = -1;
    int m_line = 0;
};
