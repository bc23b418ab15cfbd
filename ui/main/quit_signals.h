#pragma once

#include <QObject>

class QSocketNotifier;

namespace tarvo::ui {

// SIGTERM, SIGHUP and SIGINT (Ctrl+C in a terminal) ask the program to end.
// The system's handler only writes the signal's number into a pipe; the
// event loop reads it and emits arrived(), so that the program ends as its
// own quitting does, on its one thread. A second signal while the first is
// handled ends the program at once, as the system's default would.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

signals:
    void arrived(int signal);

private:
    void readSignal();

    QSocketNotifier* notifier_ = nullptr;
};

} // namespace tarvo::ui
