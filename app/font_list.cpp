#include "app/font_list.h"

#include <QFontDatabase>

QStringList ChineseFontChoices()
{
    QStringList choices{QStringLiteral("楷体（默认）")};
    for (const QString &family : QFontDatabase::families(QFontDatabase::SimplifiedChinese)) {
        if (!family.startsWith(QLatin1Char('@')) && !QFontDatabase::isPrivateFamily(family))
            choices << family;
    }
    return choices;
}
