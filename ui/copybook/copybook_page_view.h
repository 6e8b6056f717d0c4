#pragma once

#include "app/app_context.h"
#include "pages/page_files.h"
#include "output/picture_file.h"
#include "base/choices.h"

#include <QObject>
#include <QSizeF>
#include <optional>

class DisplayImage;
class NumberBox;
class PagePreviewArea;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QWidget;
class RadioGroup;
class UpDown;

// How large the preview shows the page, in the order Ctrl+wheel walks them,
// smallest first; the settings file keeps the word.
enum class PreviewZoom { WholePage, PageWidth, Actual };
inline constexpr Choice<PreviewZoom> PreviewZooms[] = {
    {PreviewZoom::WholePage, QT_TRANSLATE_NOOP("Choices", "整页"), "page"},
    {PreviewZoom::PageWidth, QT_TRANSLATE_NOOP("Choices", "页宽"), "width"},
    {PreviewZoom::Actual, QT_TRANSLATE_NOOP("Choices", "100%"), "actual"},
};
constexpr PreviewZoom DefaultPreviewZoom = PreviewZoom::Actual;

// What a copybook tab tells its page view about the copybook it makes.
class PagedCopybook {
public:
    virtual ~PagedCopybook() = default;
    // Something is typed: the preview shows a page of it.
    virtual bool hasText() const = 0;
    // Counts the pages of the present settings and hands the count to the view.
    virtual void countPages() = 0;
    // Draws page `page` of the preview on a painter in points; false when a
    // character of it could not be drawn whole.
    virtual bool drawPreviewPage(QPainter &painter, QSizeF pagePoints, int page) const = 0;
    // Something to save, print or put into a PDF; false, after telling the
    // user why when it is worth a word, when there is not.
    virtual bool readyForOutput() = 0;
    // The copybook as pages: their count and their drawer.
    virtual PageFileJob pageJob() const = 0;
    // The name a PDF is offered under and a print job is given.
    virtual QString jobName() const = 0;
};

// The pages of a copybook as both copybook tabs show them: the A4 preview in
// its scroll box (a wheel turned anywhere on the tab that no control takes
// scrolls it), the page field with its arrows and the page count, the
// picture type and resolution, and "保存", "导出PDF" and "打印". The view
// makes these controls and the tab lays them out where it wants them.
class CopybookPageView : public QObject {
    Q_OBJECT
public:
    // How the page is typed: an editable list of the first pages
    // ("汉字字帖"), or a plain field ("字母/数字字帖").
    enum class PageField { List, Plain };

    // The tab's own words around the shared controls.
    struct Texts {
        QString pageCount; // "共：%1 页"
        QString saveTip;
        QString pdfTip;
    };

    CopybookPageView(AppContext &context, PagedCopybook &copybook, QWidget *tab, PageField field, const Texts &texts);

    // The page the preview shows.
    int page() const { return m_page; }
    // nullopt until the pages have been counted for the first time.
    std::optional<int> pageCount() const { return m_pageCount; }
    // A new count: the label says it, and the view goes back to page 1
    // without drawing it.
    void setPageCount(int count);
    // Draws the current page again.
    void redraw();

    PictureType pictureType() const;
    Resolution resolution() const;

    // The controls, for the tab's layout.
    QWidget *previewArea() const;
    QWidget *pageField() const;
    UpDown *pageArrows() const { return m_pageArrows; }
    QLabel *pageCountLabel() const { return m_pageCountLabel; }
    QGroupBox *saveGroup() const { return m_saveGroup; }
    QPushButton *printButton() const { return m_printButton; }
    // "整页", "页宽", "100%": how large the preview shows the page.
    QComboBox *zoomList() const { return m_zoomList; }
    PreviewZoom zoom() const;
    void setZoom(PreviewZoom zoom);

signals:
    // The preview has been drawn again (at once, on the current page).
    void previewDrawn();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildPreview();
    void buildPaging(PageField field);
    void buildOutput();
    void buildZoom();
    // Sizes the preview to the chosen zoom and the room the scroll box has, and draws it.
    void fitPreview();
    // Ctrl+wheel: a larger (+1) or smaller (-1) zoom of the three.
    void stepZoom(int direction);
    void connectPaging();
    void connectOutput();

    void showTypedPage(int page);
    void showPlainFieldPage(int page);
    void plainFieldEdited();
    void plainFieldLeft();
    bool isPageInRange(int page) const;
    PageFileJob outputJob() const;
    void savePages();
    void exportPdf();
    void printPages();

    AppContext &m_context;
    PagedCopybook &m_copybook;
    QWidget *m_tab;
    Texts m_texts;
    int m_page = 1;
    std::optional<int> m_pageCount;

    DisplayImage *m_preview;
    PagePreviewArea *m_previewArea;
    NumberBox *m_pageList = nullptr;   // PageField::List
    QLineEdit *m_plainField = nullptr; // PageField::Plain
    UpDown *m_pageArrows;
    QLabel *m_pageCountLabel;
    QGroupBox *m_saveGroup;
    RadioGroup *m_pictureTypeGroup;
    RadioGroup *m_resolutionGroup;
    QPushButton *m_saveButton;
    QPushButton *m_pdfButton;
    QPushButton *m_printButton;
    QComboBox *m_zoomList;
};
