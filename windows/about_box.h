#pragma once

#include <QDialog>

class StrokeFontSet;

// "关于": what the program is for, and a stroke chart of 永, whose strokes
// are the classic model of the basic strokes.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(const StrokeFontSet &fonts, QWidget *parent = nullptr);
};
