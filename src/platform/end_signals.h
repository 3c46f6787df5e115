// The signals with which a desktop session, a terminal or `kill` asks a
// program to end (SIGTERM at logout, shutdown or `kill`, SIGINT for Ctrl+C,
// SIGHUP for a closed terminal) become a request in the GUI thread's event
// loop, so the program can end as its window's close ends it, with what the
// user did saved. The handler itself only writes the signal's number into a
// pipe the loop watches. A second signal, while the first is still being
// acted on, ends the process at once by the signal's default action: a user
// who insists is not kept waiting. A signal ignored when the program started
// stays ignored: whoever started it so (`nohup`, a shell's background job)
// asked for it to go on through that signal. POSIX only; elsewhere nothing
// is caught.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace platform {

class EndSignals final : public QObject {
    Q_OBJECT

public:
    // Catches the three signals (those not ignored) from now on; one object
    // per process, made on the GUI thread.
    explicit EndSignals(QObject* parent = nullptr);
    // The default actions of the caught signals come back.
    ~EndSignals() override;
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

Q_SIGNALS:
    // The first of the signals arrived: the program should end now.
    void endRequested(int signal_number);

private:
    void on_readable();

    QSocketNotifier* notifier_ = nullptr;
    bool requested_ = false;
    // Which of the signals are caught, as bits by their numbers.
    unsigned long long caught_ = 0;
};

}  // namespace platform
