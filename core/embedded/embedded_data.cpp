#include "embedded/embedded_data.h"

#include "embedded/joined_font.h"
#include "base/file_error.h"
#include "embedded/font_checksums.h"

#include <QDir>
#include <QFileInfo>
#include <QResource>
#include <QStringDecoder>
#include <algorithm>

namespace {

constexpr int SupportedCount = 6763;
constexpr int LevelSizes[] = {3500, 3000, 1605}; // the three levels of 通用规范汉字表

QString decodeGbk(const QByteArray &bytes, bool *ok)
{
    QStringDecoder decoder("GBK");
    QString text = decoder(bytes);
    *ok = decoder.isValid() && !decoder.hasError();
    return text;
}

bool loadCharacterList(const QString &name, CharacterTables &tables, QString *error)
{
    bool found = false;
    const QByteArray bytes = EmbeddedResource(name, &found);
    if (!found) {
        *error = ResourceMissingMessage(name);
        return false;
    }
    bool ok = false;
    const QString text = decodeGbk(bytes, &ok);
    if (!ok || text.size() != SupportedCount) {
        *error = ResourceDamagedMessage(name, InMessageLanguage(QT_TRANSLATE_NOOP("Core", "应有%1个汉字"),
                                                                QStringLiteral("it should hold %1 characters"))
                                                  .arg(SupportedCount));
        return false;
    }
    if (!std::is_sorted(text.begin(), text.end()) || std::adjacent_find(text.begin(), text.end()) != text.end()) {
        *error =
            ResourceDamagedMessage(name, InMessageLanguage(QT_TRANSLATE_NOOP("Core", "汉字未按编码排序"),
                                                           QStringLiteral("the characters are not in code order")));
        return false;
    }
    tables.gb2312Characters = text;
    tables.supportedCharacters = text;
    return true;
}

bool wellFormedLine(QStringView line, QChar ch)
{
    return line.size() >= 3 && line.at(0) == ch && line.at(1) == QLatin1Char('|')
           && std::all_of(line.begin() + 2, line.end(),
                          [](QChar d) { return d >= QLatin1Char('1') && d <= QLatin1Char('4'); });
}

QString malformedLine(int number, QStringView line)
{
    return InMessageLanguage(QT_TRANSLATE_NOOP("Core", "第%1行“%2”不合格式"),
                             QStringLiteral("line %1 ('%2') is malformed"))
        .arg(number)
        .arg(line);
}

bool loadStrokeTable(const QString &name, CharacterTables &tables, QString *error)
{
    bool found = false;
    const QByteArray bytes = EmbeddedResource(name, &found);
    if (!found) {
        *error = ResourceMissingMessage(name);
        return false;
    }
    bool ok = false;
    const QString text = decodeGbk(bytes, &ok);
    QList<QStringView> lines = QStringView(text).split(u"\r\n");
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    if (!ok || lines.size() != SupportedCount) {
        *error = ResourceDamagedMessage(
            name, InMessageLanguage(QT_TRANSLATE_NOOP("Core", "应有%1行"), QStringLiteral("it should have %1 lines"))
                      .arg(SupportedCount));
        return false;
    }
    tables.pieceDirections.reserve(SupportedCount);
    for (int i = 0; i < lines.size(); ++i) {
        const QStringView line = lines[i];
        const QChar ch = tables.supportedCharacters.at(i);
        if (!wellFormedLine(line, ch)) {
            *error = ResourceDamagedMessage(name, malformedLine(i + 1, line));
            return false;
        }
        tables.pieceDirections.insert(ch, line.mid(2).toString());
    }
    return true;
}

// The characters of 通用规范汉字表 beyond GB2312: UTF-8, one "char|digits"
// line each, ascending code point order, every line ending in CR LF.
bool loadAddedTable(const QString &name, CharacterTables &tables, QString *error)
{
    bool found = false;
    const QByteArray bytes = EmbeddedResource(name, &found);
    if (!found) {
        *error = ResourceMissingMessage(name);
        return false;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    QList<QStringView> lines = QStringView(text).split(u"\r\n");
    if (decoder.hasError() || lines.size() < 2 || !lines.last().isEmpty()) {
        *error = ResourceDamagedMessage(name, InMessageLanguage(QT_TRANSLATE_NOOP("Core", "不是以CR LF结尾的UTF-8文本"),
                                                                QStringLiteral("it is no UTF-8 text of CR LF lines")));
        return false;
    }
    lines.removeLast();
    QString added;
    for (int i = 0; i < lines.size(); ++i) {
        const QStringView line = lines[i];
        const QChar ch = line.isEmpty() ? QChar() : line.at(0);
        if (!wellFormedLine(line, ch) || ch.isSurrogate() || (!added.isEmpty() && ch <= added.back())
            || tables.isSupported(ch)) {
            *error = ResourceDamagedMessage(name, malformedLine(i + 1, line));
            return false;
        }
        added += ch;
        tables.pieceDirections.insert(ch, line.mid(2).toString());
    }
    tables.supportedCharacters += added;
    std::sort(tables.supportedCharacters.begin(), tables.supportedCharacters.end());
    return true;
}

// 通用规范汉字表: UTF-8, three lines ending in LF, the characters of levels 1,
// 2 and 3 in the table's order.
bool loadLevels(const QString &name, CharacterTables &tables, QString *error)
{
    bool found = false;
    const QByteArray bytes = EmbeddedResource(name, &found);
    if (!found) {
        *error = ResourceMissingMessage(name);
        return false;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    bool ok = !decoder.hasError() && lines.size() == 4 && lines.last().isEmpty();
    for (int level = 1; ok && level <= 3; ++level) {
        const QList<uint> characters = lines[level - 1].toUcs4();
        ok = characters.size() == LevelSizes[level - 1];
        for (uint ch : characters)
            tables.levels.insert(char32_t(ch), level);
    }
    if (!ok || tables.levels.size() != LevelSizes[0] + LevelSizes[1] + LevelSizes[2]) {
        *error = ResourceDamagedMessage(
            name, InMessageLanguage(QT_TRANSLATE_NOOP("Core", "应有三行，各%1、%2、%3个汉字"),
                                    QStringLiteral("it should have three lines of %1, %2 and %3 characters"))
                      .arg(LevelSizes[0])
                      .arg(LevelSizes[1])
                      .arg(LevelSizes[2]));
        tables.levels.clear();
        return false;
    }
    return true;
}

bool checkedFont(const QString &name, const QByteArray &font, QString *error)
{
    QString why;
    if (FontChecksumsHold(font, &why))
        return true;
    *error = ResourceDamagedMessage(name, why);
    return false;
}

bool loadJoinedFont(const QString &headName, const QString &bodyName, QByteArray &font,
                    std::shared_ptr<const void> &storage, QString *error)
{
    bool headFound = false;
    bool bodyFound = false;
    const QByteArray head = EmbeddedResource(headName, &headFound);
    const QByteArray body = EmbeddedResource(bodyName, &bodyFound);
    if (!headFound || !bodyFound) {
        *error = ResourceMissingMessage(headFound ? bodyName : headName);
        return false;
    }
    JoinedFont joined = JoinFontParts(head, body);
    font = joined.bytes;
    storage = std::move(joined.storage);
    return checkedFont(bodyName, font, error);
}

bool loadPlainFont(const QString &name, QByteArray &font, QString *error)
{
    bool found = false;
    font = EmbeddedResource(name, &found);
    if (!found) {
        *error = ResourceMissingMessage(name);
        return false;
    }
    return checkedFont(name, font, error);
}

} // namespace

bool CharacterTables::isSupported(QChar ch) const
{
    return std::binary_search(supportedCharacters.begin(), supportedCharacters.end(), ch);
}

bool CharacterTables::isSupported(const QString &text) const
{
    return text.size() == 1 && isSupported(text.at(0));
}

QString CharacterTables::tongyongCharacters(int highestLevel) const
{
    QString characters;
    for (QChar ch : supportedCharacters) {
        const int level = levelOf(ch.unicode());
        if (level >= 1 && level <= highestLevel)
            characters += ch;
    }
    return characters;
}

QString EmbeddedResourcePath(const QString &name)
{
    // Names are matched without regard to case; the exact name, by far the
    // usual case, is tried first, as listing the folder costs milliseconds.
    const QString exact = QStringLiteral(":/embedded/") + name;
    if (!name.isEmpty() && !name.contains(QLatin1Char('/')) && QFileInfo(exact).isFile())
        return exact;
    const QDir dir(QStringLiteral(":/embedded"));
    for (const QString &entry : dir.entryList(QDir::Files)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

QByteArray EmbeddedResource(const QString &name, bool *found)
{
    const QString path = EmbeddedResourcePath(name);
    const QResource resource(path);
    const bool valid = !path.isEmpty() && resource.isValid();
    if (found)
        *found = valid;
    // A resource stored plain comes back without a copy: the bytes stay
    // where they are, inside the program.
    return valid ? resource.uncompressedData() : QByteArray();
}

QString ResourceMissingMessage(const QString &name)
{
    return InMessageLanguage(QT_TRANSLATE_NOOP("Core", "找不到内置资源“%1”。"),
                             QStringLiteral("built-in resource '%1' is missing"))
        .arg(name);
}

QString ResourceDamagedMessage(const QString &name, const QString &why)
{
    return InMessageLanguage(QT_TRANSLATE_NOOP("Core", "内置资源“%1”已损坏：%2"),
                             QStringLiteral("built-in resource '%1' is damaged: %2"))
        .arg(name, why);
}

std::optional<EmbeddedData> LoadTextResources(const QString &characterListName, QString *error)
{
    EmbeddedData data;
    if (!loadCharacterList(characterListName, data.tables, error)
        || !loadStrokeTable(QStringLiteral("dh6763"), data.tables, error)
        || !loadJoinedFont(QStringLiteral("kesucode"), QStringLiteral("kesuall"), data.fonts.strokeFont,
                           data.fonts.strokeStorage, error)
        || !loadJoinedFont(QStringLiteral("dhcode"), QStringLiteral("kesudh"), data.fonts.animationFont,
                           data.fonts.animationStorage, error)
        || !loadAddedTable(QStringLiteral("tygf_dh"), data.tables, error)
        || !loadLevels(QStringLiteral("tygf_levels"), data.tables, error)
        || !loadJoinedFont(QStringLiteral("tygf_kesucode"), QStringLiteral("tygf_kesuall"), data.fonts.addedStrokeFont,
                           data.fonts.addedStrokeStorage, error)
        || !loadJoinedFont(QStringLiteral("tygf_dhcode"), QStringLiteral("tygf_kesudh"), data.fonts.addedAnimationFont,
                           data.fonts.addedAnimationStorage, error)
        || !loadPlainFont(QStringLiteral("ywsx"), data.fonts.manuscriptFont, error)
        || !loadPlainFont(QStringLiteral("PingYinOK"), data.fonts.pinyinFont, error))
        return std::nullopt;
    return data;
}
