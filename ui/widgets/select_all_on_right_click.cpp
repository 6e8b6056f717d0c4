#include "widgets/select_all_on_right_click.h"

#include <QLineEdit>
#include <QMouseEvent>

namespace {

class RightClickSelector : public QObject {
public:
    explicit RightClickSelector(QLineEdit *box) : QObject(box), m_box(box) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_box && event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
            m_box->selectAll();
        return QObject::eventFilter(watched, event);
    }

private:
    QLineEdit *m_box;
};

} // namespace

void SelectAllOnRightClick(QLineEdit *box)
{
    box->setContextMenuPolicy(Qt::PreventContextMenu);
    box->installEventFilter(new RightClickSelector(box));
}
