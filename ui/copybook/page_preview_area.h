#pragma once

#include <QScrollArea>

// The scroll box of a copybook's page preview: the page stays centred in
// the panel however wide the window is, and one turn of the mouse wheel
// scrolls a whole screen of the page, up or down.
class PagePreviewArea : public QScrollArea {
    Q_OBJECT
public:
    explicit PagePreviewArea(QWidget *page, QWidget *parent = nullptr);

    // A screen of the page up for a positive wheel turn, down otherwise.
    void scrollByWheel(const QWheelEvent &event);

protected:
    void wheelEvent(QWheelEvent *event) override;
};
