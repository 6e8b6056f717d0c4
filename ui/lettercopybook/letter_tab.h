#pragma once

#include "app/app_context.h"
#include "copybook/copybook_page_view.h"
#include "lettercopybook/letter_pages.h"

#include <QWidget>
#include <optional>

class ColourPanel;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class RadioGroup;

// "字母/数字字帖": the settings of the letter and digit copybook, its two
// remembered texts, and its pages (the page view, shared with "汉字字帖").
class LetterCopybookTab : public QWidget, private PagedCopybook {
    Q_OBJECT
public:
    explicit LetterCopybookTab(AppContext &context, QWidget *parent = nullptr);

    // The settings as the controls show them now.
    LetterCopybookSettings settings() const;
    // Shows settings in the controls, all but the text (the remembered
    // settings and "恢复默认设置"); the kind brings its own remembered text.
    void applySettings(const LetterCopybookSettings &settings);
    PreviewZoom previewZoom() const { return m_pages->zoom(); }
    void setPreviewZoom(PreviewZoom zoom) { m_pages->setZoom(zoom); }
    // The page the preview shows.
    int currentPage() const { return m_pages->page(); }
    // nullopt until the count has been worked out for the first time.
    std::optional<int> pageCount() const { return m_pages->pageCount(); }
    // The letters' text as it was last typed (the digits keep theirs apart).
    const QString &savedLetterText() const { return m_savedLetterText; }

    // The tab has become the current one.
    void tabOpened();
    // Counts the pages of the present settings and goes back to page 1.
    void countPages() override;

signals:
    void letterChartRequested();

protected:
    // The first showing counts the pages and draws the first one.
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildTextControls();
    void buildLookControls();
    // The names the controls are found by as objects (textBox, kindGroup, …).
    void nameControls();
    QHBoxLayout *textRow();
    QHBoxLayout *settingsRow();
    QWidget *pageRow();
    QHBoxLayout *saveRow();
    void connectControls();

    void textEdited();
    void kindChosen();
    void chooseColour(ColourPanel *panel);
    LetterKind kind() const;
    // Ctrl+V and Shift+Insert: only the letters (or digits) of the clipboard's text go in.
    void pasteFiltered();

    bool hasText() const override;
    bool drawPreviewPage(QPainter &painter, QSizeF pagePoints, int page) const override;
    bool readyForOutput() override { return hasText(); }
    PageFileJob pageJob() const override;
    QString jobName() const override;

    AppContext &m_context;
    CopybookPageView *m_pages;
    bool m_shownOnce = false;
    QString m_savedLetterText;
    QString m_savedDigitText;

    RadioGroup *m_kindGroup;
    RadioGroup *m_digitCountGroup;
    QLineEdit *m_textBox;
    QPushButton *m_letterChartButton;
    QComboBox *m_rowsPerUnitList;
    QComboBox *m_tracingRowsList;
    QCheckBox *m_modelCheck;
    QCheckBox *m_pageNumbersCheck;
    ColourPanel *m_modelColourPanel;
    ColourPanel *m_tracingColourPanel;
    ColourPanel *m_frameColourPanel;
};
