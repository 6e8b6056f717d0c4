#pragma once

#include <QAbstractButton>
#include <QObject>
#include <QRegularExpression>
#include <QString>
#include <QtGlobal>

// A window's control found by its object name, as KeePassXC's GUI tests find
// theirs: the tests know what a control is called, not how the window keeps
// it. A name that finds nothing of that type stops the test program at once,
// naming what was looked for.
template <typename Control>
Control *Find(const QObject &window, const char *name)
{
    Control *control = window.findChild<Control *>(QLatin1String(name));
    if (!control)
        qFatal("no %s named \"%s\" in %s", Control::staticMetaObject.className(), name,
               window.metaObject()->className());
    return control;
}

// A button's caption as read, without the mark of its access key: "保存(&S)"
// reads "保存", "&Save" reads "Save" (ShowAccessKey writes both forms).
inline QString ButtonCaption(const QAbstractButton *button)
{
    QString caption = button->text();
    caption.remove(QRegularExpression(QStringLiteral("\\(&[A-Z0-9]\\)$")));
    caption.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    return caption;
}
