#include "output/jpeg_encoder.h"

#include <QImageWriter>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace {

// libjpeg's own error handler ends the process: this one returns to
// encode() instead, with libjpeg's message.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

void leaveOnError(j_common_ptr info)
{
    ErrorManager *errors = reinterpret_cast<ErrorManager *>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->back, 1);
}

// The density as Qt's writer records it: in dots per inch, unless the
// picture's dots per metre are nearer a whole number per centimetre.
void setDensity(jpeg_compress_struct &info, const QImage &picture)
{
    const double perInchX = picture.dotsPerMeterX() * 2.54 / 100.;
    const double perInchY = picture.dotsPerMeterY() * 2.54 / 100.;
    const double inchError = qAbs(perInchX - qRound(perInchX)) + qAbs(perInchY - qRound(perInchY));
    const double cmError = qAbs(picture.dotsPerMeterX() / 100. - qRound(picture.dotsPerMeterX() / 100.))
                           + qAbs(picture.dotsPerMeterY() / 100. - qRound(picture.dotsPerMeterY() / 100.));
    if (inchError < cmError) {
        info.density_unit = 1;
        info.X_density = UINT16(qRound(perInchX));
        info.Y_density = UINT16(qRound(perInchY));
    } else {
        info.density_unit = 2;
        info.X_density = UINT16((picture.dotsPerMeterX() + 50) / 100);
        info.Y_density = UINT16((picture.dotsPerMeterY() + 50) / 100);
    }
}

// Everything that must survive a jump back from libjpeg lives in plain
// variables of the caller; nothing here owns memory a jump would leak.
bool encode(const QImage &picture, unsigned char **bytes, unsigned long *size, QString *error)
{
    jpeg_compress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = leaveOnError;
    if (setjmp(errors.back)) {
        jpeg_destroy_compress(&info);
        *error = QString::fromLocal8Bit(errors.message);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, bytes, size);
    info.image_width = JDIMENSION(picture.width());
    info.image_height = JDIMENSION(picture.height());
    info.input_components = 4;
    info.in_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    jpeg_set_defaults(&info);
    setDensity(info, picture);
    jpeg_set_quality(&info, 75, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(picture.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

bool WriteJpeg(const QImage &picture, QIODevice &device, QString *error)
{
    const QImage::Format format = picture.format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
        && format != QImage::Format_ARGB32_Premultiplied) {
        QImageWriter writer(&device, "jpeg");
        if (writer.write(picture))
            return true;
        *error = writer.errorString();
        return false;
    }
    unsigned char *bytes = nullptr;
    unsigned long size = 0;
    const bool encoded = encode(picture, &bytes, &size, error);
    const bool written = encoded && device.write(reinterpret_cast<const char *>(bytes), qint64(size)) == qint64(size);
    std::free(bytes);
    if (encoded && !written)
        error->clear();
    return written;
}
