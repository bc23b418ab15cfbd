#include "ui/pad/pad_event_files.h"

#include <QFile>
#include <QSocketNotifier>
#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace tarvo::ui {

struct PadEventFiles::Watched {
    int fd = -1;
    QString path; // empty for the stand-in
    bool owned = false;
    QSocketNotifier* notifier = nullptr;
};

namespace {

// Reads what the file holds, a bounded amount at a time: a file with more
// wakes again at once. False when the file has ended or failed (ENODEV: its
// device was unplugged).
bool drain(int fd)
{
    // Room for 170 of evdev's events, or several reports of any pad.
    std::array<char, 4096> buffer{};
    for (int reads = 0; reads < 16; ++reads) {
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got > 0 || (got < 0 && errno == EINTR))
            continue;
        return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
    }
    return true;
}

} // namespace

PadEventFiles::PadEventFiles(QObject* parent) : QObject(parent) {}

PadEventFiles::~PadEventFiles()
{
    while (!files_.empty())
        forget(files_.back().get());
}

void PadEventFiles::follow(const QStringList& paths)
{
    lost_.removeIf([&paths](const QString& path) { return !paths.contains(path); });
    std::vector<Watched*> gone;
    for (const std::unique_ptr<Watched>& file : files_) {
        if (!file->path.isEmpty() && !paths.contains(file->path))
            gone.push_back(file.get());
    }
    for (Watched* file : gone)
        forget(file);
    for (const QString& path : paths) {
        if (path.isEmpty() || watches(path) || lost_.contains(path))
            continue;
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            watch(fd, path, true);
    }
}

bool PadEventFiles::watches(const QString& path) const
{
    return std::any_of(files_.begin(), files_.end(),
                       [&path](const std::unique_ptr<Watched>& file) { return file->path == path; });
}

void PadEventFiles::watchStandIn(int fd)
{
    for (const std::unique_ptr<Watched>& file : files_) {
        if (file->path.isEmpty()) {
            forget(file.get());
            break;
        }
    }
    if (fd >= 0)
        watch(fd, QString(), false);
}

bool PadEventFiles::hasStandIn() const
{
    return watches(QString());
}

void PadEventFiles::listen(bool on)
{
    listening_ = on;
    for (const std::unique_ptr<Watched>& file : files_)
        file->notifier->setEnabled(on);
}

void PadEventFiles::watch(int fd, const QString& path, bool owned)
{
    auto file = std::make_unique<Watched>();
    file->fd = fd;
    file->path = path;
    file->owned = owned;
    file->notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    file->notifier->setEnabled(listening_);
    Watched* watched = file.get();
    connect(file->notifier, &QSocketNotifier::activated, this, [this, watched] { readable(watched); });
    files_.push_back(std::move(file));
}

void PadEventFiles::readable(Watched* file)
{
    if (drain(file->fd)) {
        emit spoke();
        return;
    }
    // An ended file stays readable: it would wake the game without end.
    if (!file->path.isEmpty())
        lost_.append(file->path);
    forget(file);
    emit lost();
}

void PadEventFiles::forget(Watched* file)
{
    const auto it = std::find_if(files_.begin(), files_.end(),
                                 [file](const std::unique_ptr<Watched>& f) { return f.get() == file; });
    if (it == files_.end())
        return;
    // The notifier may be the one whose signal is being delivered.
    file->notifier->setEnabled(false);
    file->notifier->deleteLater();
    if (file->owned)
        ::close(file->fd);
    files_.erase(it);
}

} // namespace tarvo::ui
