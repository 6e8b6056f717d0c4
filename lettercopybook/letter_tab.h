#pragma once

#include "app/app_context.h"
#include "lettercopybook/letter_pages.h"
#include "output/picture_file.h"

#include <QWidget>
#include <optional>

class ColourPanel;
class DisplayImage;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class RadioGroup;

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
    void pgc1Change();
    void UpdateLetterPageCount();

    // The controls, named as the rest of the program and the tests know them.
    RadioGroup *rg8;
    RadioGroup *rg12;
    QLineEdit *edt3;
    QComboBox *cbb11;
    QComboBox *cbb12;
    QCheckBox *chk6;
    QCheckBox *chk7;
    ColourPanel *pnl18;
    ColourPanel *pnl19;
    ColourPanel *pnl20;
    QLineEdit *edt5;
    QToolButton *ud2Up;
    QToolButton *ud2Down;
    QLabel *lbl27;
    QGroupBox *grp5;
    RadioGroup *rg9;
    RadioGroup *rg10;
    QPushButton *btn74;
    QPushButton *btn75;
    QPushButton *btnPdf;
    QPushButton *btn3;
    QPushButton *btn73;
    QScrollArea *scrlbx3;
    DisplayImage *img3;

    QString SavedLetterText;
    QString SavedDigitText;

signals:
    void letterChartRequested();
    void saveRequested();
    void printRequested();
    void pdfRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void buildControls();
    void connectControls();
    void edt3Change();
    void rg8Click();
    void edt5Change();
    void edt5Finished();
    void stepPage(int delta);
    void btn73Click();
    void chooseColour(ColourPanel *panel);
    LetterKind kind() const;
    void showPageField(int page);

    AppContext &m_context;
    int m_page = 1;
    std::optional<int> m_pageCount;
};
