#pragma once

#include <QObject>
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
