#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>

// The 6763 characters the program teaches and the sweep directions of
// their animation pieces.
struct CharacterTables {
    QString SupportedCharacters;        // the characters in ascending code point order
    QHash<QChar, QString> StrokeTable;  // character -> one direction digit per animation piece

    bool isSupported(QChar ch) const;
    bool isSupported(const QString &text) const;  // exactly one supported character
    QString digitsFor(QChar ch) const { return StrokeTable.value(ch); }
};

struct FontBytes {
    QByteArray strokeFont;      // "KESU_KaiTi_GB2312"
    QByteArray animationFont;   // "KESU_KaiTi_DH"
    QByteArray manuscriptFont;  // "AbcManuscript"
    QByteArray pinyinFont;      // "PinYinok"
    // What the joined fonts' bytes lie in, when that is a mapping of the
    // program file: whoever reads the bytes keeps a copy of these.
    std::shared_ptr<const void> strokeStorage;
    std::shared_ptr<const void> animationStorage;
};

struct EmbeddedData {
    FontBytes fonts;
    CharacterTables tables;
};

// Looks a resource up by name without regard to case; empty when absent.
QByteArray EmbeddedResource(const QString &name, bool *found = nullptr);

// Where that resource lies in Qt's resource system (":/embedded/..."), for
// readers that take a path or URL; empty when absent.
QString EmbeddedResourcePath(const QString &name);

// Everything the program needs from its own resources, checked; on failure
// the reason names the resource at fault.
std::optional<EmbeddedData> LoadTextResources(const QString &characterListName, QString *error);
