#pragma once

#include "app/app_context.h"
#include "pages/page_files.h"
#include "lettercopybook/letter_pages.h"
#include "output/picture_file.h"

#include <QWidget>
#include <optional>

class ColourPanel;
class DisplayImage;
class PagePreviewArea;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroup;
class UpDown;

// "字母/数字字帖": the settings of the letter and digit copybook, its two
// remembered texts, the page count and the current page, and the preview.
class LetterCopybookTab : public QWidget {
    Q_OBJECT
public:
    explicit LetterCopybookTab(AppContext &context, QWidget *parent = nullptr);

    // The settings as the controls show them now.
    LetterCopybookSettings settings() const;
    PictureType pictureType() const;
    Resolution resolution() const;
    int LetterCopybookPage() const { return m_page; }
    // nullopt until the count has been worked out for the first time.
    std::optional<int> pageCount() const { return m_pageCount; }

    // The tab has become the current one.
    void tabOpened();
    void UpdateLetterPageCount();

    // The controls, named as the rest of the program and the tests know them.
    RadioGroup *kindGroup;
    RadioGroup *digitCountGroup;
    QLineEdit *textBox;
    QComboBox *rowsPerUnitList;
    QComboBox *tracingRowsList;
    QCheckBox *modelCheck;
    QCheckBox *pageNumbersCheck;
    ColourPanel *modelColourPanel;
    ColourPanel *tracingColourPanel;
    ColourPanel *frameColourPanel;
    QLineEdit *pageField;
    UpDown *pageArrows;
    QLabel *pageCountLabel;
    QGroupBox *saveGroup;
    RadioGroup *pictureTypeGroup;
    RadioGroup *resolutionGroup;
    QPushButton *saveButton;
    QPushButton *printButton;
    QPushButton *btnPdf;
    QPushButton *letterChartButton;
    QPushButton *previewButton;
    PagePreviewArea *previewScroll;
    DisplayImage *preview;

    QString SavedLetterText;
    QString SavedDigitText;

signals:
    void letterChartRequested();

protected:
    // The first showing counts the pages and draws the first one.
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // A wheel turned anywhere on the tab that no control takes pages the preview.
    void wheelEvent(QWheelEvent *event) override;

private:
    void buildControls();
    void connectControls();
    void textEdited();
    void kindChosen();
    void pageFieldEdited();
    void pageFieldLeft();
    void redrawPreview();
    void savePages();
    void printPages();
    void exportPdfClick();
    // The copybook as pages, for saving, printing and the PDF.
    PageFileJob pageJob() const;
    void chooseColour(ColourPanel *panel);
    LetterKind kind() const;
    void showPageField(int page);
    // A page the field may take: 1 to the page count, once it is known.
    bool isPageInRange(int page) const;
    // Ctrl+V and Shift+Insert: only the letters (or digits) of the clipboard's text go in.
    void pasteFiltered();

    AppContext &m_context;
    int m_page = 1;
    std::optional<int> m_pageCount;
    bool m_shownOnce = false;
};
