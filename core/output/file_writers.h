#pragma once

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Files whose content is ready, written by threads of their own through the
// checked write: a thread that draws and encodes hands its file over and goes
// on with the next picture while the disk takes the file, its flush and its
// rename. Every file is reported once, written or refused, with the index it
// was handed over with.
class FileWriters {
public:
    // Called on the thread that wrote (or refused) the file.
    using Outcome = std::function<void(int index, const QString &path, bool written, const QString &error)>;

    explicit FileWriters(Outcome outcome);
    ~FileWriters();
    FileWriters(const FileWriters &) = delete;
    FileWriters &operator=(const FileWriters &) = delete;

    // Starts up to `threads` writers. When the system gives none, add()
    // writes each file itself.
    void start(int threads);
    // Queues a file, waiting while the queue is full: the files waiting stay
    // within a few per writer and a few tens of megabytes.
    void add(int index, QString path, QByteArray content);
    // No more files come: the writers end once every file is written.
    void close();
    // Waits until the writers have ended (after close()).
    void join();
    // Whether every file handed over has been reported.
    bool idle() const;

private:
    struct File {
        int index = 0;
        QString path;
        QByteArray content;
    };

    void run();
    void write(const File &file);

    const Outcome m_outcome;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<File> m_queue;
    qint64 m_queuedBytes = 0;
    int m_unreported = 0; // queued or being written
    bool m_closed = false;
    std::vector<std::thread> m_threads;
};
