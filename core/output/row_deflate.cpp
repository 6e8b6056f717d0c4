#include "output/row_deflate.h"

#include "output/byte_compare.h"

#include <QtAlgorithms>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>
#include <libdeflate.h>
#include <queue>

// The types RowDeflater's state is made of: named, not anonymous, since
// that state is a member of a class every file can see.
namespace row_deflate {

// A literal byte or a repeat, as the symbols that send it: worked out once,
// for the counts that make the codes and again for the writing.
struct Token {
    quint16 symbol; // a literal byte (0-255) or the symbol of a repeat's length (257-285)
    quint8 distanceSymbol;
    quint8 lengthExtraBits;
    quint16 lengthExtra;
    quint16 distanceExtra;
};

class BitWriter {
public:
    explicit BitWriter(std::vector<uchar> &out) : m_out(out) {}

    // Room for at least bytes more before the next reserve.
    void reserve(size_t bytes) { m_out.resize(std::max(m_out.size(), m_size + bytes + 8)); }

    void put(quint32 value, int bits)
    {
        m_bits |= quint64(value) << m_count;
        m_count += bits;
        if (m_count >= 32) {
            qToLittleEndian(quint32(m_bits), m_out.data() + m_size);
            m_size += 4;
            m_bits >>= 32;
            m_count -= 32;
        }
    }

    void putBytes(const uchar *bytes, size_t count)
    {
        std::memcpy(m_out.data() + m_size, bytes, count);
        m_size += count;
    }

    // Pads to a whole byte; the length of what was written.
    size_t finish()
    {
        for (; m_count > 0; m_count -= 8, m_bits >>= 8)
            m_out[m_size++] = uchar(m_bits);
        m_count = 0;
        return m_size;
    }

private:
    std::vector<uchar> &m_out;
    size_t m_size = 0;
    quint64 m_bits = 0;
    int m_count = 0;
};

} // namespace row_deflate

using row_deflate::BitWriter;
using row_deflate::Token;

namespace {

constexpr size_t LongestMatch = 258;
constexpr size_t TokensPerBlock = size_t(1) << 16;
constexpr int RecentBits = 14;

constexpr int LiteralLengthSymbols = 286;
constexpr int DistanceSymbols = 30;
constexpr int CodeLengthSymbols = 19;
constexpr int EndOfBlock = 256;
constexpr int LongestCode = 15;
constexpr int LongestCodeLengthCode = 7;

// A deflate symbol with the extra bits that follow its code.
struct Symbol {
    int symbol;
    int extraBits;
    quint32 extra;
};

constexpr int distanceExtraBits(int symbol)
{
    return symbol < 4 ? 0 : symbol / 2 - 1;
}

Symbol lengthSymbol(int length)
{
    if (length == int(LongestMatch))
        return {285, 0, 0};
    const quint32 v = quint32(length - 3);
    if (v < 8)
        return {257 + int(v), 0, 0};
    const int high = 31 - qCountLeadingZeroBits(v);
    return {257 + 4 * (high - 1) + int((v >> (high - 2)) & 3), high - 2, v & ((1u << (high - 2)) - 1)};
}

Symbol distanceSymbol(int distance)
{
    const quint32 v = quint32(distance - 1);
    if (v < 4)
        return {int(v), 0, 0};
    const int high = 31 - qCountLeadingZeroBits(v);
    return {2 * high + int((v >> (high - 1)) & 1), high - 1, v & ((1u << (high - 1)) - 1)};
}

Token literal(uchar byte)
{
    return {byte, 0, 0, 0, 0};
}

Token repeat(size_t length, size_t distance)
{
    const Symbol l = lengthSymbol(int(length));
    const Symbol d = distanceSymbol(int(distance));
    return {quint16(l.symbol), quint8(d.symbol), quint8(l.extraBits), quint16(l.extra), quint16(d.extra)};
}

// Lengths of an optimal prefix code for the counts, none longer than limit:
// a tree that comes out too deep is built again from flattened counts. At
// least two symbols get a code, so that every code is complete.
template <int Count>
std::array<quint8, Count> codeLengths(std::array<quint32, Count> counts, int limit)
{
    for (int used = int(std::count_if(counts.begin(), counts.end(), [](quint32 c) { return c > 0; })), s = 0; used < 2;
         ++s)
        if (counts[s] == 0) {
            counts[s] = 1;
            ++used;
        }
    for (;;) {
        using Node = std::pair<quint64, int>; // weight, index (ties broken by index: the same codes every time)
        std::priority_queue<Node, std::vector<Node>, std::greater<>> queue;
        for (int s = 0; s < Count; ++s)
            if (counts[s] > 0)
                queue.push({counts[s], s});
        std::array<int, 2 * Count> parent{};
        int next = Count;
        while (queue.size() > 1) {
            const Node a = queue.top();
            queue.pop();
            const Node b = queue.top();
            queue.pop();
            parent[a.second] = parent[b.second] = next;
            queue.push({a.first + b.first, next++});
        }
        // Every node's parent was made after it, so depths fill in from the root down.
        std::array<int, 2 * Count> depth{};
        for (int node = next - 2; node >= Count; --node)
            depth[node] = depth[parent[node]] + 1;
        std::array<quint8, Count> lengths{};
        bool fits = true;
        for (int s = 0; s < Count; ++s)
            if (counts[s] > 0) {
                const int length = depth[parent[s]] + 1;
                fits = fits && length <= limit;
                lengths[s] = quint8(length);
            }
        if (fits)
            return lengths;
        for (quint32 &count : counts)
            if (count > 0)
                count = (count + 1) / 2;
    }
}

// The canonical codes of deflate for the lengths, bit-reversed: the stream
// is written from the least significant bit, Huffman codes from their first.
template <int Count>
std::array<quint16, Count> canonicalCodes(const std::array<quint8, Count> &lengths)
{
    std::array<int, LongestCode + 1> perLength{};
    for (quint8 length : lengths)
        ++perLength[length];
    perLength[0] = 0;
    std::array<int, LongestCode + 1> nextCode{};
    for (int bits = 1, code = 0; bits <= LongestCode; ++bits) {
        code = (code + perLength[bits - 1]) << 1;
        nextCode[bits] = code;
    }
    std::array<quint16, Count> codes{};
    for (int s = 0; s < Count; ++s)
        if (const int length = lengths[s]) {
            const quint32 code = quint32(nextCode[length]++);
            quint32 reversed = 0;
            for (int bit = 0; bit < length; ++bit)
                reversed |= ((code >> bit) & 1) << (length - 1 - bit);
            codes[s] = quint16(reversed);
        }
    return codes;
}

template <int Count>
struct HuffmanCode {
    explicit HuffmanCode(const std::array<quint32, Count> &counts, int limit)
        : lengths(codeLengths<Count>(counts, limit)), codes(canonicalCodes<Count>(lengths))
    {
    }
    void put(BitWriter &out, int symbol) const { out.put(codes[symbol], lengths[symbol]); }

    std::array<quint8, Count> lengths;
    std::array<quint16, Count> codes;
};

// The code lengths of both trees as deflate sends them: runs of a length
// shortened by symbols 16 (repeat the last 3-6 times), 17 (3-10 zeros) and 18
// (11-138 zeros), each with its extra bits.
std::vector<Symbol> runLengthCoded(const std::vector<quint8> &lengths)
{
    std::vector<Symbol> coded;
    for (size_t i = 0; i < lengths.size();) {
        const quint8 length = lengths[i];
        size_t run = 1;
        while (i + run < lengths.size() && lengths[i + run] == length)
            ++run;
        i += run;
        if (length == 0) {
            for (; run >= 11; run -= std::min<size_t>(run, 138))
                coded.push_back({18, 7, quint32(std::min<size_t>(run, 138) - 11)});
            if (run >= 3) {
                coded.push_back({17, 3, quint32(run - 3)});
                run = 0;
            }
        } else {
            coded.push_back({length, 0, 0});
            for (--run; run >= 3; run -= std::min<size_t>(run, 6))
                coded.push_back({16, 2, quint32(std::min<size_t>(run, 6) - 3)});
        }
        coded.insert(coded.end(), run, Symbol{length, 0, 0});
    }
    return coded;
}

void writeBlock(BitWriter &out, const std::vector<Token> &tokens, bool last)
{
    std::array<quint32, LiteralLengthSymbols> literalCounts{};
    std::array<quint32, DistanceSymbols> distanceCounts{};
    for (const Token &token : tokens) {
        ++literalCounts[token.symbol];
        if (token.symbol > EndOfBlock)
            ++distanceCounts[token.distanceSymbol];
    }
    literalCounts[EndOfBlock] = 1;
    const HuffmanCode<LiteralLengthSymbols> literals(literalCounts, LongestCode);
    const HuffmanCode<DistanceSymbols> distances(distanceCounts, LongestCode);

    int literalLengthsSent = LiteralLengthSymbols;
    while (literals.lengths[literalLengthsSent - 1] == 0)
        --literalLengthsSent;
    int distanceLengthsSent = DistanceSymbols;
    while (distances.lengths[distanceLengthsSent - 1] == 0)
        --distanceLengthsSent;
    std::vector<quint8> lengths(literals.lengths.begin(), literals.lengths.begin() + literalLengthsSent);
    lengths.insert(lengths.end(), distances.lengths.begin(), distances.lengths.begin() + distanceLengthsSent);
    const std::vector<Symbol> codedLengths = runLengthCoded(lengths);
    std::array<quint32, CodeLengthSymbols> codeLengthCounts{};
    for (const Symbol &s : codedLengths)
        ++codeLengthCounts[s.symbol];
    const HuffmanCode<CodeLengthSymbols> codeLengthCode(codeLengthCounts, LongestCodeLengthCode);
    static constexpr int Order[CodeLengthSymbols] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    int codeLengthsSent = CodeLengthSymbols;
    while (codeLengthsSent > 4 && codeLengthCode.lengths[Order[codeLengthsSent - 1]] == 0)
        --codeLengthsSent;

    // A literal takes at most 15 bits, a repeat 48; the header under 400 bytes.
    out.reserve(400 + tokens.size() * 6);
    out.put(last ? 1 : 0, 1);
    out.put(2, 2); // compressed with codes of its own
    out.put(quint32(literalLengthsSent - 257), 5);
    out.put(quint32(distanceLengthsSent - 1), 5);
    out.put(quint32(codeLengthsSent - 4), 4);
    for (int i = 0; i < codeLengthsSent; ++i)
        out.put(codeLengthCode.lengths[Order[i]], 3);
    for (const Symbol &s : codedLengths) {
        codeLengthCode.put(out, s.symbol);
        out.put(s.extra, s.extraBits);
    }
    for (const Token &token : tokens) {
        literals.put(out, token.symbol);
        if (token.symbol > EndOfBlock) {
            out.put(token.lengthExtra, token.lengthExtraBits);
            distances.put(out, token.distanceSymbol);
            out.put(token.distanceExtra, distanceExtraBits(token.distanceSymbol));
        }
    }
    literals.put(out, EndOfBlock);
}

} // namespace

struct RowDeflater::State {
    State(size_t rowBytes, std::vector<uchar> &out)
        : writer(out)
        // The row above is out of reach in pictures more than 8191 pixels wide.
        , above(rowBytes <= Window ? rowBytes : 0)
        , recent(size_t(1) << RecentBits, 0)
    {
        tokens.reserve(TokensPerBlock);
    }

    BitWriter writer;
    const size_t above;          // the distance to the same byte of the row above; 0 when out of reach
    std::vector<quint32> recent; // by a hash of four bytes: where in the stream they were last seen
    std::vector<Token> tokens;
    size_t fed = 0;
    quint32 adler = 1;
};

RowDeflater::RowDeflater(size_t rowBytes, std::vector<uchar> &out) : m_state(std::make_unique<State>(rowBytes, out))
{
    m_state->writer.reserve(2);
    static constexpr uchar ZlibHeader[2] = {0x78, 0x01}; // deflate with a 32 kB window, fastest
    m_state->writer.putBytes(ZlibHeader, 2);
}

RowDeflater::~RowDeflater() = default;

void RowDeflater::add(const uchar *data, size_t size)
{
    State &state = *m_state;
    const size_t distances[3] = {1, 4, state.above};
    for (size_t i = 0; i < size;) {
        const size_t position = state.fed + i; // in the whole stream
        const size_t limit = std::min(LongestMatch, size - i);
        size_t bestLength = 0;
        size_t bestDistance = 0;
        for (size_t distance : distances) {
            if (distance == 0 || distance > position)
                continue;
            const size_t length = CommonPrefixLength(data + i, data + i - distance, limit);
            if (length > bestLength) {
                bestLength = length;
                bestDistance = distance;
                if (length == limit)
                    break;
            }
        }
        if (bestLength < 5 && limit >= 4) {
            quint32 four;
            std::memcpy(&four, data + i, 4);
            quint32 &seen = state.recent[(four * 2654435761u) >> (32 - RecentBits)];
            const size_t candidate = seen;
            seen = quint32(position);
            if (candidate < position && position - candidate <= Window) {
                const size_t length = CommonPrefixLength(data + i, data + i - (position - candidate), limit);
                if (length > bestLength + 1) {
                    bestLength = length;
                    bestDistance = position - candidate;
                }
            }
        }
        // A repeat from the row above needs a long distance code: shorter
        // than five bytes it costs more than the bytes themselves.
        if (bestLength >= (bestDistance <= 4 ? 3u : 5u)) {
            state.tokens.push_back(repeat(bestLength, bestDistance));
            i += bestLength;
        } else {
            state.tokens.push_back(literal(data[i]));
            ++i;
        }
        if (state.tokens.size() == TokensPerBlock) {
            writeBlock(state.writer, state.tokens, false);
            state.tokens.clear();
        }
    }
    state.adler = quint32(libdeflate_adler32(state.adler, data, size));
    state.fed += size;
}

size_t RowDeflater::finish()
{
    State &state = *m_state;
    writeBlock(state.writer, state.tokens, true);
    state.tokens.clear();
    state.writer.finish();
    uchar checksum[4];
    qToBigEndian(state.adler, checksum);
    state.writer.reserve(4);
    state.writer.putBytes(checksum, 4);
    return state.writer.finish();
}
