#pragma once

#include "app/app_context.h"
#include "output/stroke_picture.h"
#include "strokes/stroke_chart.h"

#include <QWidget>
#include <optional>

class ColourPanel;
class DisplayImage;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTimer;
class RadioGroup;

// "学汉字笔顺": the input box, the settings and the display, and the
// controller that picks a character and hands it to one of the three views.
class StrokeTab : public QWidget {
    Q_OBJECT
public:
    StrokeTab(AppContext &context, QWidget *parent = nullptr);

    // The chart settings as the controls show them now; a plain message names
    // the box at fault and nullopt is returned when a number is unusable.
    std::optional<StrokeChartSettings> readChartSettings();
    // The chart settings with "图片类型" and "分辨率dpi", for a picture file.
    std::optional<PictureRequest> readPictureRequest();
    // Grid, colours, split mode and outline: what the single-cell views use.
    StrokeChartSettings lookSettings() const;
    // The first character of the selection; a character outside the Basic
    // Multilingual Plane is taken whole, never split into half a pair.
    QString selectedCharacter() const;

    void DrawGreeting(QSize windowSize);
    void DrawStrokeChart(const QString &ch);
    void AnimateStrokes(const QString &ch, const QString &digits);
    void DrawStrokeStep(const QString &ch, int k);
    // Stops the stroke-by-stroke timer and any running animation; used when
    // the window closes or another view takes over.
    void stopViews();

    // The controls, named as the rest of the program and the tests know them.
    QLineEdit *edt1;
    QPushButton *btn1;
    QPushButton *btn78;
    QPushButton *btn79;
    RadioGroup *rg11;
    RadioGroup *rg1;
    ColourPanel *pnl3;
    ColourPanel *pnl4;
    QComboBox *cbb1;
    QComboBox *cbb2;
    ColourPanel *pnl5;
    QComboBox *cbb3;
    QComboBox *cbb4;
    QComboBox *cbb5;
    QComboBox *cbb6;
    QCheckBox *chk2;
    QPushButton *btn2;
    QPushButton *btnSaveAnimation;
    RadioGroup *rg2;
    RadioGroup *rg3;
    QPushButton *btn4;
    QPushButton *btn69;
    QPushButton *btn70;
    QWidget *pnl10;
    QScrollArea *scrlbx1;
    DisplayImage *img1;
    QTimer *tmr1;
    QTimer *tmr2;

signals:
    void fullScreenRequested();
    void batchExportRequested();
    void aboutRequested();
    void saveRequested();
    void saveAnimationRequested();

protected:
    // A new size redraws what is shown: the greeting while the input box is
    // empty, otherwise the current query at the new size.
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildControls();
    void connectControls();
    void btn1Click();
    void stepSelection(int delta);
    void tmr1Timer();
    void tmr2Timer();
    void chooseColour(ColourPanel *panel);
    int selectionStart() const;
    void showChartArea(bool horizontalBar, bool verticalBar);

    AppContext &m_context;
};
