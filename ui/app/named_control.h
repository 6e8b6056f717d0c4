#pragma once

#include <QLatin1String>

// Gives a control the object name the tests find it by (findChild), and
// returns it, so a control is made and named in one expression.
template <typename Control>
Control *Named(Control *control, const char *name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}
