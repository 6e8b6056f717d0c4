#pragma once

#include "app/app_context.h"
#include "copybook/copybook_layout.h"
#include "copybook/copybook_text.h"
#include "pages/page_files.h"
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
    QLineEdit *textBox;
    ColourPanel *modelColourPanel;
    ColourPanel *tracingColourPanel;
    QGroupBox *frameGroup;
    QComboBox *frameKindList;
    QComboBox *frameLineStyleList;
    ColourPanel *frameColourPanel;
    QComboBox *rowsPerCharacterList;
    QComboBox *tracingRowsList;
    QCheckBox *modelCheck;
    QCheckBox *pageNumbersCheck;
    // What school copybooks add: each redraws the preview at once.
    QCheckBox *pinyinCheck;
    QCheckBox *orderRowCheck;
    QCheckBox *strokeNamesCheck;
    QCheckBox *wordsCheck;
    QCheckBox *nameLineCheck;
    QLineEdit *titleBox;
    RadioGroup *pageLayoutGroup;
    RadioGroup *sidesGroup;
    FontList *fontList;
    QGroupBox *offsetGroup;
    QLineEdit *horizontalOffsetField;
    QLineEdit *verticalOffsetField;
    QLabel *pageCountLabel;
    // One line naming the characters of the text that are left out.
    QLabel *skippedLine;
    NumberBox *pageField;
    UpDown *pageArrows;
    QGroupBox *saveGroup;
    RadioGroup *pictureTypeGroup;
    RadioGroup *resolutionGroup;
    QPushButton *saveButton;
    QPushButton *btnPdf;
    QPushButton *printButton;
    QPushButton *previewButton;
    PagePreviewArea *previewScroll;
    DisplayImage *preview;

protected:
    // The first showing draws the sample's first page and counts its pages.
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A wheel turned anywhere on the tab that no control takes pages the preview.
    void wheelEvent(QWheelEvent *event) override;

private:
    void buildControls();
    void connectControls();

    void refreshPagesAndPreview();
    void fontChosen();
    void titleEdited(const QString &title);
    void showPage(int page);
    void offsetEdited(const QString &text);
    void chooseColour(ColourPanel *panel);
    void savePages();
    void exportPdfClick();
    void printPages();
    // False, after telling the user, when the text has nothing to practise.
    bool hasCharactersToPractise();
    // The copybook as pages, for saving, printing and the PDF.
    PageFileJob pageJob() const;

    AppContext &m_context;
    int m_page = 1;
    bool m_pageCountKnown = false;
    bool m_shownOnce = false;
    bool m_titled = false; // the title box holds a title: it takes a row of every page
};
