#pragma once

#include <QObject>
#include <QStringList>
#include <memory>
#include <vector>

namespace tarvo::ui {

// The pads' device files (/dev/input/event*, /dev/hidraw*), each opened
// read-only beside SDL's own: the kernel gives every reader of a device its
// own copy of what the pad sends, so what is read here is not taken from
// SDL. A file becomes readable when its pad has something to say, which wakes
// the pads' reading only then, where a timer would wake the game every few
// milliseconds for nothing.
class PadEventFiles : public QObject {
    Q_OBJECT
public:
    explicit PadEventFiles(QObject* parent = nullptr);
    ~PadEventFiles() override;
    PadEventFiles(const PadEventFiles&) = delete;
    PadEventFiles& operator=(const PadEventFiles&) = delete;

    // Watches these files and no others: opens those not open yet and closes
    // those no longer listed. Empty names are passed over; so is a file that
    // cannot be opened, and one lost (below) while it stays listed.
    void follow(const QStringList& paths);
    bool watches(const QString& path) const;

    // Watches `fd` as well, a descriptor its caller keeps open while it is
    // watched (-1: none): a stand-in for a pad's file where there is no real
    // pad, for the benchmark and the tests.
    void watchStandIn(int fd);
    bool hasStandIn() const;

    // Stops and starts listening to every file watched (their pads' sends
    // wait in the kernel meanwhile); they are listened to from the start.
    void listen(bool on);

signals:
    // A file had something to read, all of which has been read.
    void spoke();
    // A file gave its end or an error (its pad has gone): it is no longer
    // watched.
    void lost();

private:
    struct Watched;
    void watch(int fd, const QString& path, bool owned);
    void readable(Watched* file);
    void forget(Watched* file);

    std::vector<std::unique_ptr<Watched>> files_;
    QStringList lost_;
    bool listening_ = true;
};

} // namespace tarvo::ui
