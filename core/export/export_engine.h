#pragma once

#include "embedded/embedded_data.h"
#include "output/file_writers.h"
#include "export/stroke_picture.h"

#include <QDir>
#include <QStringList>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

// How exported pictures are named: 中 gives 中.jpg or 4E2D.jpg.
enum class ExportNaming { Character, Unicode };
inline constexpr Choice<ExportNaming> ExportNamings[] = {
    {ExportNaming::Character, QT_TRANSLATE_NOOP("Choices", "以字本身命名"), "char", "中.jpg"},
    {ExportNaming::Unicode, QT_TRANSLATE_NOOP("Choices", "以字的Unicode码命名"), "unicode", "4E2D.jpg"},
};
constexpr ExportNaming DefaultExportNaming = ExportNaming::Character;

// Every UTF-16 code unit as at least four upper-case hex digits, joined.
QString UnicodeName(const QString &text);
QString ExportFileName(const QString &ch, ExportNaming naming, PictureType type);

// The supported characters of text, one UTF-16 unit at a time, in order,
// repeats kept; everything else (line breaks, spaces, letters) is dropped.
QStringList ExportableCharacters(const QString &text, const CharacterTables &tables);

// How many workers may draw at once without exceeding the budget.
int WorkersWithinMemory(const PictureRequest &request);

// Writes one stroke-chart picture per character into a folder, spread over
// worker threads. Each worker draws with its own fonts and holds one picture
// at a time; it encodes the picture in memory and hands the file to writer
// threads, so that no worker waits for the disk. A stop lets no new character
// start; what has started, its file included, finishes.
class ExportEngine {
public:
    struct Result {
        int written = 0;
        int failed = 0;
        QString firstFailure; // "file: reason", of the first character in order that failed
        bool stopped = false; // a stop came before every character was done
    };

    ExportEngine(const FontBytes &fonts, QStringList characters, QString folder, ExportNaming naming,
                 PictureRequest request, int threads);
    ~ExportEngine();

    void start();
    void requestStop() { m_stop = true; }
    // Characters finished so far (their file written or failed).
    int finished() const { return m_finished; }
    int total() const { return int(m_characters.size()); }
    bool isDone() const { return m_workersRunning == 0 && m_writers.idle(); }
    // Waits for the workers and the writers and returns the outcome.
    Result wait();

private:
    void work();
    void record(int index, const QString &path, bool written, const QString &error);

    const FontBytes m_fonts;
    const QStringList m_characters;
    const QDir m_folder;
    const ExportNaming m_naming;
    const PictureRequest m_request;
    const int m_threadCount;

    std::vector<std::thread> m_threads;
    FileWriters m_writers;
    std::atomic<int> m_next{0};
    std::atomic<int> m_finished{0};
    std::atomic<int> m_workersRunning{0};
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_written{0};
    std::atomic<int> m_failed{0};
    std::mutex m_failureMutex;
    int m_firstFailureIndex = -1;
    QString m_firstFailure;
};
