#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>

// The characters the program teaches, the sweep directions of their
// animation pieces, and the levels of 通用规范汉字表. The program teaches the
// 6763 characters of GB2312 and the characters of 通用规范汉字表 beyond them
// that have stroke data (all of them in the Basic Multilingual Plane).
struct CharacterTables {
    QString supportedCharacters;           // every supported character, ascending code point order
    QString gb2312Characters;              // the 6763 of GB2312 levels 1 and 2, ascending code point order
    QHash<QChar, QString> pieceDirections; // character -> one direction digit per animation piece
    QHash<char32_t, int> levels;           // 通用规范汉字表 (2013): all its 8105 characters -> level 1, 2 or 3

    bool isSupported(QChar ch) const;
    bool isSupported(const QString &text) const; // exactly one supported character
    QString digitsFor(QChar ch) const { return pieceDirections.value(ch); }
    // The level of a character in 通用规范汉字表: 1 (the 3500 school
    // characters), 2 or 3; 0 when the table does not have it.
    int levelOf(char32_t ch) const { return levels.value(ch, 0); }
    // The supported characters of 通用规范汉字表 from level 1 up to
    // highestLevel, ascending code point order.
    QString tongyongCharacters(int highestLevel) const;
};

struct FontBytes {
    QByteArray strokeFont;         // "KESU_KaiTi_GB2312"
    QByteArray animationFont;      // "KESU_KaiTi_DH"
    QByteArray addedStrokeFont;    // "KESU_KaiTi_TYGF": the characters beyond GB2312
    QByteArray addedAnimationFont; // "KESU_KaiTi_TYGF_DH"
    QByteArray manuscriptFont;     // "AbcManuscript"
    QByteArray pinyinFont;         // "PinYinok"
    // What the joined fonts' bytes lie in, when that is a mapping of the
    // program file: whoever reads the bytes keeps a copy of these.
    std::shared_ptr<const void> strokeStorage;
    std::shared_ptr<const void> animationStorage;
    std::shared_ptr<const void> addedStrokeStorage;
    std::shared_ptr<const void> addedAnimationStorage;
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

// Why a resource cannot be read, in the message language: it is not there,
// or it is and fails its check for the reason given.
QString ResourceMissingMessage(const QString &name);
QString ResourceDamagedMessage(const QString &name, const QString &why);

// Everything the program needs from its own resources, checked; on failure
// the reason names the resource at fault.
std::optional<EmbeddedData> LoadTextResources(const QString &characterListName, QString *error);
