#include "export/export_engine.h"

#include "base/file_error.h"
#include "output/picture_memory.h"
#include "output/png_encoder.h"
#include "strokes/stroke_fonts.h"

#include <algorithm>
#include <mutex>
#include <system_error>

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

namespace {

// Larger pictures are written by their worker, streamed to the file: their
// file could be as large, and a copy in memory would go beyond the budget.
constexpr qint64 HandedOverPictureBytes = qint64(32) << 20;

} // namespace

int WorkersWithinMemory(const PictureRequest &request)
{
    // The largest picture a character can need: GB2312 has no character of
    // more than 36 strokes. bmp needs a second, opaque copy to encode and,
    // until a writer takes it, its file in memory; jpg and png only small
    // buffers beside the picture (png filters its rows a band at a time).
    const ChartMetrics metrics = ChartMetricsFor(request.chart, request.scale);
    const QSize largest = StrokePictureSizeFor(metrics, 36, request.resolution, request.scale).pixels;
    const int copies = request.type == PictureType::Bmp ? 3 : 1;
    const qint64 bytes = qint64(largest.width()) * largest.height() * 4 * copies;
    return int(std::clamp<qint64>(ExportMemoryBudget / std::max<qint64>(bytes, 1), 1, 1024));
}

ExportEngine::ExportEngine(const FontBytes &fonts, QStringList characters, QString folder, ExportNaming naming,
                           PictureRequest request, int threads)
    : m_fonts(fonts)
    , m_characters(std::move(characters))
    , m_folder(folder)
    , m_naming(naming)
    , m_request(request)
    , m_threadCount(std::clamp(threads, 1, WorkersWithinMemory(request)))
    , m_writers([this](int index, const QString &path, bool written, const QString &error) {
        record(index, path, written, error);
    })
{
}

ExportEngine::~ExportEngine()
{
    requestStop();
    wait();
}

void ExportEngine::start()
{
    // A writer per worker: while one waits for the disk to take a file, the
    // other's file goes on, as when each worker wrote its own.
    m_writers.start(m_threadCount);
    for (int i = 0; i < m_threadCount; ++i) {
        ++m_workersRunning;
        try {
            m_threads.emplace_back([this] { work(); });
        } catch (const std::system_error &) {
            --m_workersRunning; // fewer workers then; the ones started do all the work
            if (m_threads.empty()) {
                m_writers.close();
                throw;
            }
            break;
        }
    }
}

void ExportEngine::work()
{
    QString error;
    std::optional<StrokeFontSet> fonts = StrokeFontSet::create(m_fonts, &error);
    const KeptPictureMemory pictureMemory;
    for (int i = m_next++; i < m_characters.size() && !m_stop; i = m_next++) {
        const QString &ch = m_characters[i];
        QString path = m_folder.filePath(ExportFileName(ch, m_naming, m_request.type));
        if (!fonts) {
            record(i, path, false, error);
            continue;
        }
        const QImage picture = RenderStrokePicture(*fonts, ch, m_request, &error);
        if (picture.isNull()) {
            record(i, path, false, error);
        } else if (picture.sizeInBytes() > HandedOverPictureBytes) {
            // Its file could be as large: written here, without a copy in memory.
            const bool written = WritePicture(picture, path, m_request.type, &error);
            record(i, path, written, error);
        } else if (std::optional<QByteArray> content = EncodePicture(picture, m_request.type, &error)) {
            m_writers.add(i, std::move(path), std::move(*content));
        } else {
            record(i, path, false, error);
        }
    }
    if (--m_workersRunning == 0)
        m_writers.close();
}

void ExportEngine::record(int index, const QString &path, bool written, const QString &error)
{
    if (written) {
        ++m_written;
    } else {
        ++m_failed;
        std::lock_guard lock(m_failureMutex);
        if (m_firstFailureIndex < 0 || index < m_firstFailureIndex) {
            m_firstFailureIndex = index;
            const QString separator = InMessageLanguage(QT_TRANSLATE_NOOP("Core", "："), QStringLiteral(": "));
            m_firstFailure = QDir::toNativeSeparators(path) + separator + error;
        }
    }
    ++m_finished;
}

ExportEngine::Result ExportEngine::wait()
{
    for (std::thread &t : m_threads)
        if (t.joinable())
            t.join();
    m_threads.clear();
    m_writers.close(); // already, unless no worker ever started
    m_writers.join();
    std::lock_guard lock(m_failureMutex);
    return Result{m_written, m_failed, m_firstFailure, m_finished < m_characters.size()};
}
