#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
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

// The stored font is split into a scrambled head line and a body; this puts
// the original file back together.
QByteArray JoinFontParts(const QByteArray &headLine, const QByteArray &body);

// Everything the program needs from its own resources, checked; on failure
// the reason names the resource at fault.
std::optional<EmbeddedData> LoadTextResources(const QString &characterListName, QString *error);
