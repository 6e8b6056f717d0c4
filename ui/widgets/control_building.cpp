#include "widgets/control_building.h"

#include "widgets/colour_panel.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <algorithm>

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

QString WithAccessKey(const QString &caption, QChar key)
{
    QString marked = caption;
    marked.replace(u'&', QStringLiteral("&&"));
    const bool latinCaption =
        std::none_of(caption.begin(), caption.end(), [](QChar c) { return c.unicode() >= 0x2E80; });
    const qsizetype place = marked.indexOf(key, 0, Qt::CaseInsensitive);
    if (latinCaption && place >= 0)
        return marked.insert(place, u'&');
    return marked + QStringLiteral("(&") + key.toUpper() + u')';
}

void ShowAccessKey(QAbstractButton *button, QChar key)
{
    const QString caption = button->text();
    const QKeySequence ownShortcut = button->shortcut();
    if (button->accessibleName().isEmpty())
        button->setAccessibleName(caption);
    // A button holds one shortcut, and the mnemonic in its text takes its
    // place: a button that had one keeps it and gets the access key as a
    // shortcut of its own, which like the mnemonic works while it is shown.
    button->setText(WithAccessKey(caption, key));
    if (ownShortcut.isEmpty())
        return;
    button->setShortcut(ownShortcut);
    auto *accessKey = new QShortcut(QKeySequence(QStringLiteral("Alt+") + key.toUpper()), button);
    QObject::connect(accessKey, &QShortcut::activated, button, [button] {
        if (button->isEnabled())
            button->animateClick();
    });
}

void NameObjects(std::initializer_list<std::pair<QObject *, const char *>> names)
{
    for (const auto &[object, name] : names)
        object->setObjectName(QLatin1String(name));
}
