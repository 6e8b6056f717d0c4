#include "widgets/font_list.h"

#include "widgets/simplified_chinese_fonts.h"

#include <QListView>
#include <QScrollBar>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

const QString DefaultFamily = QStringLiteral("楷体");

class FontItemDelegate : public QStyledItemDelegate {
public:
    explicit FontItemDelegate(FontList *list) : QStyledItemDelegate(list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), FontList::ItemHeight);
    }

    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->font = QFont(m_list->displayFamily(index.row()), FontList::ListPointSize);
    }

private:
    FontList *m_list;
};

} // namespace

FontList::FontList(QWidget *parent) : QComboBox(parent)
{
    setItemDelegate(new FontItemDelegate(this));
    // Every item is ItemHeight high, and measuring each name in its own
    // family would open every installed font as the window is built.
    if (auto *list = qobject_cast<QListView *>(view()))
        list->setUniformItemSizes(true);
    setMaxVisibleItems(26);
    addItem(tr("楷体（默认）"));
    for (const FontChoice &choice : ChooseSimplifiedChineseFonts(InstalledChineseFaces()))
        addItem(choice.displayName, choice.family);
    setCurrentIndex(0);
    auto writeChosenInItsFont = [this](int index) { setFont(QFont(displayFamily(index), ChosenPointSize)); };
    connect(this, &QComboBox::currentIndexChanged, this, writeChosenInItsFont);
    writeChosenInItsFont(0);
}

void FontList::showPopup()
{
    if (!m_listWidened) {
        int widest = 0;
        for (int i = 0; i < count(); ++i) {
            const QFontMetrics metrics(QFont(displayFamily(i), ListPointSize));
            widest = qMax(widest, metrics.horizontalAdvance(itemText(i)));
        }
        const int frame = 2 * view()->frameWidth() + view()->verticalScrollBar()->sizeHint().width();
        view()->setMinimumWidth(widest + frame + 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8);
        m_listWidened = true;
    }
    QComboBox::showPopup();
}

QString FontList::family(int index) const
{
    return itemData(index).toString();
}

QString FontList::displayFamily(int index) const
{
    return index == 0 ? DefaultFamily : family(index);
}
