#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class StrokeFontSet;

// "关于": what the program is for, and a stroke chart of 永, whose strokes
// are the classic model of the basic strokes.
class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(const StrokeFontSet &fonts, QWidget *parent = nullptr);

protected:
    // Centred on the screen rather than over the main window.
    void showEvent(QShowEvent *event) override;

private:
    const StrokeFontSet &m_fonts;
    QLabel *m_purposeLabel;   // what the program is for
    QLabel *m_pictureCaption; // the caption of the picture
    QLabel *m_picture;
    QLabel *m_voiceCredit; // the speakers of the recorded voice and its licence
    QPushButton *m_okButton;
};
