#include "output/gif_writer.h"

#include "output/checked_write.h"
#include "base/file_error.h"
#include "output/gif_palette.h"

#include <gif_lib.h>
#include <memory>
#include <optional>
#include <vector>

namespace {

int writeBytes(GifFileType *gif, const GifByteType *bytes, int length)
{
    return int(static_cast<QIODevice *>(gif->UserData)->write(reinterpret_cast<const char *>(bytes), length));
}

using ColourMap = std::unique_ptr<ColorMapObject, decltype(&GifFreeMapObject)>;

// The colour table's size must be a power of two.
ColourMap colourMap(const QList<QRgb> &colours)
{
    int size = 2;
    while (size < colours.size())
        size *= 2;
    ColorMapObject *map = GifMakeMapObject(size, nullptr);
    for (int i = 0; i < size; ++i) {
        const QRgb c = i < colours.size() ? colours[i] : 0;
        map->Colors[i] = GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }
    return ColourMap(map, &GifFreeMapObject);
}

bool putLoopForever(GifFileType *gif)
{
    static const GifByteType loop[] = {1, 0, 0}; // sub-block 1: repeat count 0, for ever
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK
           && EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK
           && EGifPutExtensionBlock(gif, sizeof loop, loop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
}

// A frame drawn with the whole animation's table, or with a table of its own
// when that one cannot hold every colour of the animation: the anti-aliased
// edges of the step-by-step display alone can have more than 256.
bool putFrame(GifFileType *gif, const FrameSequence::Frame &frame, GifPalette &animationPalette)
{
    std::optional<GifPalette> own;
    if (!animationPalette.exact())
        own.emplace(QList<FrameSequence::Frame>{frame});
    GifPalette &palette = own ? *own : animationPalette;
    const ColourMap map = own ? colourMap(own->colours()) : ColourMap(nullptr, &GifFreeMapObject);

    // Each part is drawn over what is shown: the unchanged rest stays.
    GraphicsControlBlock control{DISPOSE_DO_NOT, false, frame.delay, NO_TRANSPARENT_COLOR};
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    const QImage &part = frame.part;
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension) == GIF_ERROR
        || EGifPutImageDesc(gif, frame.position.x(), frame.position.y(), part.width(), part.height(), false, map.get())
               == GIF_ERROR)
        return false;
    std::vector<GifPixelType> line(part.width());
    for (int y = 0; y < part.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(part.constScanLine(y));
        for (int x = 0; x < part.width(); ++x)
            line[x] = palette.indexOf(row[x]);
        if (EGifPutLine(gif, line.data(), part.width()) == GIF_ERROR)
            return false;
    }
    return true;
}

} // namespace

bool WriteGif(const FrameSequence &frames, const QString &path, QString *error)
{
    if (frames.frames().isEmpty() || frames.size().isEmpty()) {
        *error = InMessageLanguage(QT_TRANSLATE_NOOP("Core", "动画是空的，没有可保存的画面。"),
                                   QStringLiteral("the animation has no frames"));
        return false;
    }
    return WriteFileChecked(
        path,
        [&](QIODevice &device, QString *bodyError) {
            int status = 0;
            GifFileType *gif = EGifOpen(&device, writeBytes, &status);
            if (!gif) {
                *bodyError = QString::fromUtf8(GifErrorString(status));
                return false;
            }
            GifPalette palette(frames.frames());
            const ColourMap map = colourMap(palette.colours());
            EGifSetGifVersion(gif, true);
            bool ok = EGifPutScreenDesc(gif, frames.size().width(), frames.size().height(), 8, 0, map.get()) == GIF_OK
                      && putLoopForever(gif);
            for (const FrameSequence::Frame &frame : frames.frames())
                ok = ok && putFrame(gif, frame, palette);
            status = gif->Error;
            int closeStatus = 0;
            if (EGifCloseFile(gif, &closeStatus) == GIF_ERROR && ok) {
                ok = false;
                status = closeStatus;
            }
            if (!ok)
                *bodyError = QString::fromUtf8(GifErrorString(status));
            return ok;
        },
        error);
}
