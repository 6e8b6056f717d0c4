#include "output/export_engine.h"

#include "strokes/stroke_fonts.h"

#include <mutex>

QString UnicodeName(const QString &text)
{
    QString name;
    for (QChar unit : text)
        name += QStringLiteral("%1").arg(unit.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    return name;
}

QString ExportFileName(const QString &ch, ExportNaming naming, PictureType type)
{
    return (naming == ExportNaming::Unicode ? UnicodeName(ch) : ch) + PictureExtension(type);
}

QStringList ExportableCharacters(const QString &text, const CharacterTables &tables)
{
    QStringList characters;
    for (QChar unit : text)
        if (tables.isSupported(unit))
            characters << QString(unit);
    return characters;
}

ExportEngine::ExportEngine(const FontBytes &fonts, QStringList characters, QString folder, ExportNaming naming,
                           PictureRequest request, int threads)
    : m_fonts(fonts)
    , m_characters(std::move(characters))
    , m_folder(folder)
    , m_naming(naming)
    , m_request(request)
    , m_threadCount(std::max(1, threads))
{
}

ExportEngine::~ExportEngine()
{
    requestStop();
    wait();
}

void ExportEngine::start()
{
    m_running = m_threadCount;
    for (int i = 0; i < m_threadCount; ++i)
        m_threads.emplace_back([this] { work(); });
}

void ExportEngine::work()
{
    QString error;
    std::optional<StrokeFontSet> fonts = StrokeFontSet::create(m_fonts, &error);
    for (int i = m_next++; i < m_characters.size() && !m_stop; i = m_next++) {
        const QString &ch = m_characters[i];
        const QString path = m_folder.filePath(ExportFileName(ch, m_naming, m_request.type));
        if (fonts && SaveBiShun(*fonts, ch, path, m_request, &error)) {
            ++m_written;
        } else {
            ++m_failed;
            std::lock_guard lock(m_failureMutex);
            if (m_firstFailureIndex < 0 || i < m_firstFailureIndex) {
                m_firstFailureIndex = i;
                m_firstFailure = QDir::toNativeSeparators(path) + QStringLiteral("：") + error;
            }
        }
        ++m_finished;
    }
    --m_running;
}

ExportEngine::Result ExportEngine::wait()
{
    for (std::thread &t : m_threads)
        if (t.joinable())
            t.join();
    m_threads.clear();
    std::lock_guard lock(m_failureMutex);
    return Result{m_written, m_failed, m_firstFailure};
}
