#include "output/file_writers.h"

#include "output/checked_write.h"

#include <system_error>

namespace {

// What may wait for the disk at once. One file larger than this still goes,
// alone, when the queue is empty.
constexpr int QueuedFilesPerWriter = 4;
constexpr qint64 QueuedBytes = qint64(32) << 20;

} // namespace

FileWriters::FileWriters(Outcome outcome) : m_outcome(std::move(outcome)) {}

FileWriters::~FileWriters()
{
    close();
    join();
}

void FileWriters::start(int threads)
{
    for (int i = 0; i < threads; ++i) {
        try {
            m_threads.emplace_back([this] { run(); });
        } catch (const std::system_error &) {
            break; // fewer writers, or none: add() then writes itself
        }
    }
}

void FileWriters::add(int index, QString path, QByteArray content)
{
    File file{index, std::move(path), std::move(content)};
    if (m_threads.empty()) {
        {
            std::lock_guard lock(m_mutex);
            ++m_unreported;
        }
        write(file);
        return;
    }
    std::unique_lock lock(m_mutex);
    const qint64 bytes = file.content.size();
    const size_t files = m_threads.size() * QueuedFilesPerWriter;
    m_changed.wait(lock,
                   [&] { return m_queue.empty() || (m_queue.size() < files && m_queuedBytes + bytes <= QueuedBytes); });
    m_queuedBytes += bytes;
    ++m_unreported;
    m_queue.push_back(std::move(file));
    m_changed.notify_all();
}

void FileWriters::close()
{
    std::lock_guard lock(m_mutex);
    m_closed = true;
    m_changed.notify_all();
}

void FileWriters::join()
{
    for (std::thread &thread : m_threads)
        if (thread.joinable())
            thread.join();
}

bool FileWriters::idle() const
{
    std::lock_guard lock(m_mutex);
    return m_unreported == 0;
}

void FileWriters::run()
{
    for (;;) {
        File file;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [&] { return !m_queue.empty() || m_closed; });
            if (m_queue.empty())
                return;
            file = std::move(m_queue.front());
            m_queue.pop_front();
            m_queuedBytes -= file.content.size();
            m_changed.notify_all(); // room for a waiting add()
        }
        write(file);
    }
}

void FileWriters::write(const File &file)
{
    QString error;
    const bool written = WriteFileChecked(
        file.path, [&](QIODevice &device, QString *) { return device.write(file.content) == file.content.size(); },
        &error);
    m_outcome(file.index, file.path, written, error);
    std::lock_guard lock(m_mutex);
    --m_unreported;
}
