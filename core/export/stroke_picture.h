#pragma once

#include "output/picture_file.h"
#include "strokes/stroke_chart.h"

// The picture size of a stroke chart: in points, then in pixels at the chosen
// resolution.
struct StrokePictureSize {
    int widthPoints = 0;
    int heightPoints = 0;
    QSize pixels;
};

StrokePictureSize StrokePictureSizeFor(const ChartMetrics &metrics, int strokeCount, Resolution resolution,
                                       const ScreenScale &scale);

struct PictureRequest {
    StrokeChartSettings chart;
    PictureType type = DefaultPictureType;
    Resolution resolution = DefaultResolution;
    ScreenScale scale; // the screen the sizes in pixels refer to
};

// The stroke chart of one character drawn into a picture that fits it
// exactly; null with *error set when the character has no strokes or the
// picture would be too large.
QImage RenderStrokePicture(const StrokeFontSet &fonts, const QString &str, const PictureRequest &request,
                           QString *error);

// Draws and writes the picture of str to path (extension included); false
// with the reason when nothing was written.
bool SaveStrokeChartPicture(const StrokeFontSet &fonts, const QString &str, const QString &path,
                            const PictureRequest &request, QString *error);
