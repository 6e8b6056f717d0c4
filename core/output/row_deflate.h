#pragma once

#include <QtGlobal>
#include <vector>

// Compresses a picture's rows, as PNG stores them after filtering (each a
// filter byte and rowBytes - 1 bytes of pixels), into a zlib stream (RFC 1950
// around RFC 1951's deflate) at the start of out, and returns its length. out
// grows as needed and is never shrunk: a buffer kept from one picture to the
// next is not cleared again for each.
//
// A general compressor looks for repeats anywhere in the last 32 kB at every
// byte. This one only asks whether the bytes ahead repeat the byte before,
// the pixel before or the same place in the row above, which is where these
// pictures repeat themselves: flat background, flat strokes, straight grid
// lines, and after the Up filter long runs of zeros. Those answers cost a
// few word comparisons per repeat, so the time goes mostly to the few bytes
// that are new. Each block's Huffman codes are made for its own symbols.
size_t DeflatePictureRows(const uchar *data, size_t size, size_t rowBytes, std::vector<uchar> &out);
