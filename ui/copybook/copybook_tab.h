#pragma once

#include "app/app_context.h"
#include "copybook/character_cards.h"
#include "copybook/copybook_layout.h"
#include "copybook/copybook_page_view.h"
#include "copybook/copybook_text.h"

#include <QWidget>

class ColourPanel;
class FontList;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class RadioGroup;

// "页面类型" and "每页张数", and how large the preview shows the page: what
// the tab remembers beside its CopybookSettings.
struct CopybookPageChoices {
    CopybookPageKind kind = CopybookPageKind::Sheet;
    int cardsPerPage = DefaultCardsPerPage;
    PreviewZoom zoom = DefaultPreviewZoom;
};

// "汉字字帖": a line of text becomes A4 practice pages of twelve cells by
// fifteen rows; the settings redraw the current page at once, and the pages
// are saved as pictures or a PDF, or printed (the page view).
class CopybookTab : public QWidget, private PagedCopybook {
    Q_OBJECT
public:
    CopybookTab(AppContext &context, QWidget *parent = nullptr);

    // The settings as the controls show them now; the text holds only the
    // characters that can be practised.
    CopybookSettings readSettings() const;
    // Shows settings in the controls, all but the text (the remembered
    // settings and "恢复默认设置"); a font not installed here keeps the present one.
    void applySettings(const CopybookSettings &settings);
    CopybookPageChoices pageChoices() const;
    void applyPageChoices(const CopybookPageChoices &choices);
    CopybookText typedText() const;
    // The page the preview shows.
    int currentPage() const { return m_pages->page(); }

    // Counts the pages of the present settings and goes back to page 1.
    void countPages() override;
    // Draws the current page of the preview again.
    void drawPreview() { m_pages->redraw(); }
    // Adds a word at the end of the text, after a space (词语练习, 听写).
    void addWord(const QString &word);
    // 错字本: the characters as the text, with the pinyin band and the order row.
    void showMistakes(const QString &characters);

protected:
    // The first showing draws the sample's first page and counts its pages.
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void buildTextControls();
    void buildSchoolControls();
    void buildLookControls();
    // The names the controls are found by as objects (textBox, pinyinCheck, …).
    void nameControls();
    QHBoxLayout *textRow();
    QHBoxLayout *schoolRow();
    QHBoxLayout *lookRow();
    QHBoxLayout *outputRow();
    void connectControls();

    void refreshPagesAndPreview();
    void fontChosen();
    void titleEdited(const QString &title);
    void offsetEdited(const QString &text);
    void chooseColour(ColourPanel *panel);

    bool hasText() const override;
    bool drawPreviewPage(QPainter &painter, QSizeF pagePoints, int page) const override;
    // False, after telling the user, when the text has nothing to practise.
    bool readyForOutput() override;
    PageFileJob pageJob() const override;
    // The cards a page when the page kind is 生字卡; 0 for the sheet.
    int cardsPerPage() const;
    QString jobName() const override;

    AppContext &m_context;
    CopybookPageView *m_pages;
    bool m_shownOnce = false;
    bool m_titled = false; // the title box holds a title: it takes a row of every page

    QLineEdit *m_textBox;
    ColourPanel *m_modelColourPanel;
    ColourPanel *m_tracingColourPanel;
    QGroupBox *m_frameGroup;
    QComboBox *m_frameKindList;
    QComboBox *m_frameLineStyleList;
    ColourPanel *m_frameColourPanel;
    QComboBox *m_rowsPerCharacterList;
    QComboBox *m_tracingRowsList;
    QCheckBox *m_modelCheck;
    QCheckBox *m_pageNumbersCheck;
    // What school copybooks add: each redraws the preview at once.
    QCheckBox *m_pinyinCheck;
    QCheckBox *m_orderRowCheck;
    QCheckBox *m_strokeNamesCheck;
    QCheckBox *m_wordsCheck;
    QCheckBox *m_nameLineCheck;
    QLineEdit *m_titleBox;
    RadioGroup *m_pageLayoutGroup;
    // "页面类型": the sheet or 生字卡, and the cards a page.
    QComboBox *m_pageKindList;
    QComboBox *m_cardCountList;
    RadioGroup *m_sidesGroup;
    FontList *m_fontList;
    QGroupBox *m_offsetGroup;
    QLineEdit *m_horizontalOffsetField;
    QLineEdit *m_verticalOffsetField;
    // One line naming the characters of the text that are left out.
    QLabel *m_skippedLine;
};
