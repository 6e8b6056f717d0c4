#pragma once

#include "app/stroke_tab.h"
#include "copybook/copybook_sheet.h"
#include "copybook/copybook_tab.h"
#include "lettercopybook/letter_pages.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSettings>
#include <QString>

// The settings kept between runs, in the platform's usual place for a
// program's settings (an INI file, so that a damaged one can be told apart).
// Every value is written as the command line writes it: a choice by its word,
// a number as a number, a colour as RRGGBB; a value that is missing, not
// understood or out of its range reads as its default. A file this program
// did not write, or cannot read, is not used at all.
class RememberedSettings {
    Q_DECLARE_TR_FUNCTIONS(RememberedSettings)

public:
    RememberedSettings();

    // One line for the user when the file was there but not used; empty otherwise.
    const QString &problem() const { return m_problem; }

    StrokeTabSettings strokeTab() const;
    void setStrokeTab(const StrokeTabSettings &settings);
    // "汉字字帖": every setting but the text and what it gives (readings, words).
    CopybookSettings copybookTab() const;
    void setCopybookTab(const CopybookSettings &settings);
    // "页面类型", "每页张数" and the preview's zoom of "汉字字帖".
    CopybookPageChoices copybookPages() const;
    void setCopybookPages(const CopybookPageChoices &choices);
    // "字母/数字字帖": every setting but the text, and the preview's zoom.
    LetterCopybookSettings letterTab() const;
    void setLetterTab(const LetterCopybookSettings &settings);
    PreviewZoom letterZoom() const;
    void setLetterZoom(PreviewZoom zoom);
    // The tab open when the window closed, by its word (see MainWindow).
    QString lastTab() const;
    void setLastTab(const QString &word);
    // The learner of 学习记录 current when the window closed, by name; empty for none.
    QString learner() const;
    void setLearner(const QString &name);
    // The window's size and place as QWidget::saveGeometry gives them.
    QByteArray windowGeometry() const;
    void setWindowGeometry(const QByteArray &geometry);
    // "恢复默认设置": nothing remembered any more.
    void forget();

private:
    // The file's value of key, when it is usable.
    QString text(const char *key) const;
    template <typename List, typename Value>
    Value choice(const char *key, const List &choices, Value fallback) const;
    int number(const char *key, int minimum, int maximum, int fallback) const;
    RgbColour colour(const char *key, RgbColour fallback) const;
    bool flag(const char *key, bool fallback) const;
    double offset(const char *key, double fallback) const;
    void put(const char *key, const QString &value);
    void putFlag(const char *key, bool value);

    // Marks the file as this program's before anything is written to it.
    void makeOurs();

    QSettings m_file;
    bool m_usable = true;
    QString m_problem;
};
