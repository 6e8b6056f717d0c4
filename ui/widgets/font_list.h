#pragma once

#include <QComboBox>
#include <QStringList>

// The font list of the copybook: "楷体（默认）" (our own stroke font) first,
// then the installed fonts whose glyphs are the Simplified Chinese forms,
// each under its Chinese name where it has one and written in its own font
// (the default item in "楷体"); list items 27 pixels high in 16-point type,
// the chosen name in 10-point type, 26 items shown when it opens.
class FontList : public QComboBox {
    Q_OBJECT
public:
    explicit FontList(QWidget *parent = nullptr);

    // The installed family of an item (empty for the default item).
    QString family(int index) const;
    // The family an item is written in.
    QString displayFamily(int index) const;
    static constexpr int ItemHeight = 27;
    static constexpr int ListPointSize = 16;
    static constexpr int ChosenPointSize = 10;

    // Widens the list, when first opened, so every name shows whole in its
    // own family; measuring them as the window is built would open every
    // installed font at start-up.
    void showPopup() override;

private:
    bool m_listWidened = false;
};
