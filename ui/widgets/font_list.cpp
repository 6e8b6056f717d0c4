#include "widgets/font_list.h"

#include <QFontDatabase>
#include <QListView>
#include <QScrollBar>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

class FontItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), FontList::ItemHeight);
    }

    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        option->font = QFont(FontList::DisplayFamily(index.row(), index.data().toString()), FontList::ListPointSize);
    }
};

} // namespace

QStringList ChineseFontChoices()
{
    QStringList choices{QStringLiteral("楷体（默认）")};
    for (const QString &family : QFontDatabase::families(QFontDatabase::SimplifiedChinese)) {
        if (!family.startsWith(QLatin1Char('@')) && !QFontDatabase::isPrivateFamily(family))
            choices << family;
    }
    return choices;
}

FontList::FontList(QWidget *parent)
    : QComboBox(parent)
{
    setItemDelegate(new FontItemDelegate(this));
    // Every item is ItemHeight high, and measuring each name in its own
    // family would open every installed font as the window is built.
    if (auto *list = qobject_cast<QListView *>(view()))
        list->setUniformItemSizes(true);
    setMaxVisibleItems(26);
    addItems(ChineseFontChoices());
    setCurrentIndex(0);
    auto writeChosenInItsFont = [this](int index) {
        setFont(QFont(DisplayFamily(index, itemText(index)), ChosenPointSize));
    };
    connect(this, &QComboBox::currentIndexChanged, this, writeChosenInItsFont);
    writeChosenInItsFont(0);
}

void FontList::showPopup()
{
    if (!m_listWidened) {
        int widest = 0;
        for (int i = 0; i < count(); ++i) {
            const QFontMetrics metrics(QFont(DisplayFamily(i, itemText(i)), ListPointSize));
            widest = qMax(widest, metrics.horizontalAdvance(itemText(i)));
        }
        const int frame = 2 * view()->frameWidth() + view()->verticalScrollBar()->sizeHint().width();
        view()->setMinimumWidth(widest + frame + 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8);
        m_listWidened = true;
    }
    QComboBox::showPopup();
}

QString FontList::DisplayFamily(int index, const QString &text)
{
    return index == 0 ? QStringLiteral("楷体") : text;
}
