#include "widgets/control_building.h"

#include "widgets/colour_panel.h"

#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

QComboBox *FixedList(const QStringList &items, int current)
{
    auto *list = new QComboBox;
    list->addItems(items);
    list->setCurrentIndex(current);
    return list;
}

QStringList NumberItems(int from, int to, const QString &pattern)
{
    QStringList items;
    for (int n = from; n <= to; ++n)
        items << pattern.arg(n);
    return items;
}

QWidget *Labelled(const QString &label, QWidget *control)
{
    auto *box = new QWidget;
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto *caption = new QLabel(label);
    caption->setBuddy(control);
    layout->addWidget(caption);
    layout->addWidget(control);
    if (control->accessibleName().isEmpty()) {
        QString name = label;
        while (name.endsWith(u'：') || name.endsWith(u':'))
            name.chop(1);
        control->setAccessibleName(name);
    }
    return box;
}

QGroupBox *ControlGroup(const QString &title, const QList<QWidget *> &controls)
{
    auto *box = new QGroupBox(title);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(6, 2, 6, 2);
    for (QWidget *control : controls)
        layout->addWidget(control);
    return box;
}

void AskColour(QWidget *parent, ColourPanel *panel)
{
    const QColor chosen = QColorDialog::getColor(panel->colour().toQColor(), parent);
    if (chosen.isValid())
        panel->setColour(RgbColour::fromQRgb(chosen.rgb()));
}

void NameObjects(std::initializer_list<std::pair<QObject *, const char *>> names)
{
    for (const auto &[object, name] : names)
        object->setObjectName(QLatin1String(name));
}
