#pragma once

#include <QtGlobal>
#include <memory>
#include <vector>

// Compresses a picture's rows, as PNG stores them after filtering (each a
// filter byte and rowBytes - 1 bytes of pixels), into a zlib stream (RFC 1950
// around RFC 1951's deflate) at the start of out. out grows as needed and is
// never shrunk: a buffer kept from one picture to the next is not cleared
// again for each.
//
// The rows come a band at a time, so that a picture's filtered rows need
// never be in memory all at once: each band must lie in memory right after
// the bytes given before it, as far back as deflate's window (Window bytes)
// or the first row, whichever is nearer.
//
// A general compressor looks for repeats anywhere in the window at every
// byte. This one only asks whether the bytes ahead repeat the byte before,
// the pixel before or the same place in the row above, which is where these
// pictures repeat themselves: flat background, flat strokes, straight grid
// lines, and after the Up filter long runs of zeros. Those answers cost a
// few comparisons of sixteen bytes per repeat, so the time goes mostly to
// the few bytes that are new; where none of them gives five bytes, the last
// place the same four bytes were seen is tried. Each block's Huffman codes
// are made for its own symbols.
class RowDeflater {
public:
    static constexpr size_t Window = 32768;

    RowDeflater(size_t rowBytes, std::vector<uchar> &out);
    ~RowDeflater();
    RowDeflater(const RowDeflater &) = delete;
    RowDeflater &operator=(const RowDeflater &) = delete;

    // The next size bytes of the rows.
    void add(const uchar *data, size_t size);
    // Ends the stream; its length in out.
    size_t finish();

private:
    struct State;
    std::unique_ptr<State> m_state;
};
