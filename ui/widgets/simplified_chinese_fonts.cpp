#include "widgets/simplified_chinese_fonts.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <fontconfig/fontconfig.h>

namespace {

QStringList nameWords(const QString &family)
{
    return family.split(u' ', Qt::SkipEmptyParts);
}

bool namesARegion(const QString &family, const QSet<QString> &regions)
{
    for (const QString &word : nameWords(family))
        if (regions.contains(word))
            return true;
    return false;
}

bool namesOtherForms(const QString &family)
{
    static const QSet<QString> regions{QStringLiteral("JP"), QStringLiteral("J"),  QStringLiteral("KR"),
                                       QStringLiteral("K"),  QStringLiteral("TC"), QStringLiteral("TW"),
                                       QStringLiteral("HK"), QStringLiteral("MO"), QStringLiteral("TWHK")};
    return namesARegion(family, regions);
}

bool namesSimplifiedForms(const QString &family)
{
    static const QSet<QString> regions{QStringLiteral("SC"), QStringLiteral("CN"), QStringLiteral("GB")};
    return namesARegion(family, regions);
}

// The name for a Chinese reader: mainland, Singapore, any Chinese, else the family.
QString displayName(const InstalledFace &face)
{
    for (const QString &wanted : {QStringLiteral("zh-cn"), QStringLiteral("zh-sg"), QStringLiteral("zh")})
        for (const auto &[name, language] : face.names)
            if (language.compare(wanted, Qt::CaseInsensitive) == 0)
                return name;
    for (const auto &[name, language] : face.names)
        if (language.startsWith(QLatin1String("zh"), Qt::CaseInsensitive))
            return name;
    return face.family;
}

// Shorter names first: the plain design before its Mono or Sharp variants.
bool plainerFirst(const QString &a, const QString &b)
{
    return a.size() != b.size() ? a.size() < b.size() : a < b;
}

} // namespace

QList<InstalledFace> InstalledChineseFaces()
{
    QList<InstalledFace> faces;
    FcPattern *pattern = FcPatternCreate();
    FcLangSet *languages = FcLangSetCreate();
    FcLangSetAdd(languages, reinterpret_cast<const FcChar8 *>("zh-cn"));
    FcPatternAddLangSet(pattern, FC_LANG, languages);
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_FILE, nullptr);
    if (FcFontSet *set = FcFontList(nullptr, pattern, objects)) {
        for (int i = 0; i < set->nfont; ++i) {
            InstalledFace face;
            FcChar8 *value = nullptr;
            for (int k = 0; FcPatternGetString(set->fonts[i], FC_FAMILY, k, &value) == FcResultMatch; ++k) {
                FcChar8 *language = nullptr;
                const QString name = QString::fromUtf8(reinterpret_cast<const char *>(value));
                const bool known = FcPatternGetString(set->fonts[i], FC_FAMILYLANG, k, &language) == FcResultMatch;
                face.names.append(
                    {name, known ? QString::fromUtf8(reinterpret_cast<const char *>(language)) : QString()});
            }
            if (face.names.isEmpty())
                continue;
            face.family = face.names.first().first;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &value) == FcResultMatch)
                face.file = QString::fromUtf8(reinterpret_cast<const char *>(value));
            faces << face;
        }
        FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcLangSetDestroy(languages);
    FcPatternDestroy(pattern);
    return faces;
}

QList<FontChoice> ChooseSimplifiedChineseFonts(const QList<InstalledFace> &faces)
{
    // The families each file holds, and the faces by family.
    QHash<QString, QStringList> familiesInFile;
    QHash<QString, InstalledFace> faceOfFamily;
    for (const InstalledFace &face : faces) {
        if (face.family.startsWith(u'@') || namesOtherForms(face.family))
            continue;
        QStringList &inFile = familiesInFile[face.file];
        if (!inFile.contains(face.family))
            inFile << face.family;
        faceOfFamily.insert(face.family, face);
    }
    // A family in several files (regular and bold) is offered once.
    QSet<QString> offered;
    for (QStringList families : std::as_const(familiesInFile)) {
        QStringList simplified;
        for (const QString &family : families)
            if (namesSimplifiedForms(family))
                simplified << family;
        if (!simplified.isEmpty())
            families = simplified;
        offered << *std::min_element(families.begin(), families.end(), plainerFirst);
    }
    QList<FontChoice> choices;
    for (const QString &family : std::as_const(offered))
        choices << FontChoice{family, displayName(faceOfFamily.value(family))};
    std::sort(choices.begin(), choices.end(),
              [](const FontChoice &a, const FontChoice &b) { return a.displayName < b.displayName; });
    return choices;
}
