#pragma once

#include "app/app_context.h"
#include "copybook/copybook_layout.h"
#include "copybook/copybook_text.h"
#include "copybook/page_files.h"
#include "output/picture_file.h"

#include <QWidget>

class ColourPanel;
class DisplayImage;
class FontList;
class NumberBox;
class PagePreviewArea;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroup;
class UpDown;

// "汉字字帖": a line of text becomes A4 practice pages of twelve cells by
// fifteen rows; the settings redraw the current page at once, and the pages
// are saved as pictures or a PDF, or printed.
class CopybookTab : public QWidget {
    Q_OBJECT
public:
    CopybookTab(AppContext &context, QWidget *parent = nullptr);

    // The settings as the controls show them now; the text holds only the
    // characters that can be practised.
    CopybookSettings readSettings() const;
    CopybookText typedText() const;
    PictureType pictureType() const;
    Resolution resolution() const;
    int CopybookPage() const { return m_page; }

    void RefreshCopybookPages();
    void DrawCopybookPreview();

    // The controls, named as the rest of the program and the tests know them.
    QLineEdit *edt2;
    ColourPanel *pnl14;
    ColourPanel *pnl16;
    QGroupBox *grp3;
    QComboBox *cbb7;
    QComboBox *cbb8;
    ColourPanel *pnl15;
    QComboBox *cbb9;
    QComboBox *cbb10;
    QCheckBox *chk3;
    QCheckBox *chk4;
    RadioGroup *rg4;
    RadioGroup *rg5;
    FontList *cbb13;
    QGroupBox *grp6;
    QLineEdit *edt6;
    QLineEdit *edt7;
    QLabel *lbl24;
    // One line naming the characters of the text that are left out.
    QLabel *skippedLine;
    NumberBox *edt4;
    UpDown *ud1;
    QGroupBox *grp4;
    RadioGroup *rg6;
    RadioGroup *rg7;
    QPushButton *btn72;
    QPushButton *btnPdf;
    QPushButton *btn76;
    QPushButton *btn71;
    PagePreviewArea *scrlbx2;
    DisplayImage *img2;

protected:
    // The first showing draws the sample's first page and counts its pages.
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A wheel turned anywhere on the tab that no control takes pages the preview.
    void wheelEvent(QWheelEvent *event) override;

private:
    void buildControls();
    void connectControls();

    void edt2Change();
    void cbb13Change();
    void edt4Change(int page);
    void edt6Change(const QString &text);
    void chooseColour(ColourPanel *panel);
    void btn72Click();
    void exportPdfClick();
    void btn76Click();
    // False, after telling the user, when the text has nothing to practise.
    bool hasCharactersToPractise();
    // The copybook as pages, for saving, printing and the PDF.
    PageFileJob pageJob() const;

    AppContext &m_context;
    int m_page = 1;
    bool m_pageCountKnown = false;
    bool m_shownOnce = false;
};
