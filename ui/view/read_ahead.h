#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tarvo::ui {

// Reads a picture stored in the program as PNG, and only as PNG: asking Qt
// to tell the format would load every image format plugin there is.
QImage readStoredPng(const QString& path);

// Stored pictures read on a thread of their own while the main thread builds
// the windows that show them, so that start-up uses a second core. The
// thread reads the list from its end; the main thread, asking for a picture
// the thread has not begun, reads it itself, and waits only for the one the
// thread is reading.
class ReadAhead {
public:
    // The one the program's stored pictures go through.
    static ReadAhead& program();

    ReadAhead() = default;
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;
    ~ReadAhead();

    // Reads `paths` ahead, in place of any earlier list, once the thread has
    // done `first`.
    void start(const QStringList& paths, std::function<void()> first = {});
    // The picture at `path` when it is read ahead, waiting for it when it is
    // being read; a null image, for the caller to read, when it was not
    // asked for or not begun.
    QImage take(const QString& path);
    // Waits for the thread and lets go of what nobody took.
    void finish();
    // The paths on the list not taken yet.
    QStringList untaken();
    // Waits until the thread has read all it is going to read.
    void waitUntilRead();

private:
    enum class State { waiting, reading, read };
    struct Entry {
        QString path;
        State state;
        QImage picture;
    };

    void run();
    Entry* find(const QString& path);

    std::mutex mutex_;
    std::condition_variable read_;
    std::vector<Entry> entries_;
    std::thread thread_;
};

} // namespace tarvo::ui
