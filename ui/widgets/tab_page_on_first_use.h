#pragma once

#include <QWidget>
#include <functional>

// A tab page whose controls are built the first time the page is shown (or
// asked for): a tab the user never opens then costs the start-up nothing.
class TabPageOnFirstUse : public QWidget {
    Q_OBJECT
public:
    explicit TabPageOnFirstUse(std::function<QWidget *()> build, QWidget *parent = nullptr);

    // The page's controls, built now if they are not yet.
    QWidget *content();
    bool built() const { return m_content != nullptr; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::function<QWidget *()> m_build;
    QWidget *m_content = nullptr;
};

// The page's controls as their own type, built now if they are not yet.
template <class Content>
Content *ContentOf(TabPageOnFirstUse *page)
{
    return static_cast<Content *>(page->content());
}
