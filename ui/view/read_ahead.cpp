/*
 * Decodes a list of stored PNG pictures on one background thread, from the list's end, while the
 * main thread takes them by path. Both threads share entries_ under mutex_: run marks an entry
 * reading, decodes it unlocked, then marks it read and wakes take through read_. take removes an
 * entry whatever its state.
 */
#include "ui/view/read_ahead.h"

#include <QImageReader>
#include <algorithm>

namespace tarvo::ui {

QImage readStoredPng(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

ReadAhead& ReadAhead::program()
{
    static ReadAhead readAhead;
    return readAhead;
}

ReadAhead::~ReadAhead()
{
    finish();
}

void ReadAhead::start(const QStringList& paths, std::function<void()> first)
{
    // Joins any earlier thread and empties the list first, so only one thread ever works on
    // entries_.
    finish();
    {
        const std::lock_guard lock(mutex_);
        for (const QString& path : paths)
            entries_.push_back({path, State::waiting, {}});
    }
    thread_ = std::thread([this, first = std::move(first)] {
        if (first)
            first();
        run();
    });
}

ReadAhead::Entry* ReadAhead::find(const QString& path)
{
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.path == path; });
    return found != entries_.end() ? &*found : nullptr;
}

void ReadAhead::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        // Searching backwards takes the last waiting entry: for [icon, apple, clock] the thread
        // reads clock, then apple, then icon, skipping any that take removed first.
        const auto next = std::find_if(entries_.rbegin(), entries_.rend(),
                                       [](const Entry& e) { return e.state == State::waiting; });
        if (next == entries_.rend())
            return;
        next->state = State::reading;
        const QString path = next->path;
        lock.unlock();
        QImage picture = readStoredPng(path);
        lock.lock();
        // The entry stays while it is being read: nobody removes it meanwhile.
        Entry* entry = find(path);
        // The entry is found again because take may have erased other entries while the mutex was
        // unlocked, shifting the vector.
        entry->picture = std::move(picture);
        entry->state = State::read;
        read_.notify_all();
    }
}

QImage ReadAhead::take(const QString& path)
{
    std::unique_lock lock(mutex_);
    Entry* entry = find(path);
    if (entry == nullptr)
        return {};
    // Waits only while the thread holds this path; a waiting entry passes at once and is erased
    // below with its null picture, which leaves the caller to read it.
    read_.wait(lock, [&] { return find(path)->state != State::reading; });
    entry = find(path);
    QImage picture = std::move(entry->picture);
    // The entry is found again after the wait for the same reason.
    entries_.erase(entries_.begin() + (entry - entries_.data()));
    return picture;
}

QStringList ReadAhead::untaken()
{
    const std::lock_guard lock(mutex_);
    QStringList paths;
    for (const Entry& e : entries_)
        paths.append(e.path);
    return paths;
}

void ReadAhead::waitUntilRead()
{
    if (thread_.joinable())
        thread_.join();
}

void ReadAhead::finish()
{
    {
        // The thread ends after the picture it is reading.
        const std::lock_guard lock(mutex_);
        // With no waiting entries left, run finds nothing after its current picture and returns,
        // so the join below ends.
        std::erase_if(entries_, [](const Entry& e) { return e.state == State::waiting; });
    }
    waitUntilRead();
    const std::lock_guard lock(mutex_);
    entries_.clear();
}

} // namespace tarvo::ui
