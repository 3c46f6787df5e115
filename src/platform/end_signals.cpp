#include "platform/end_signals.h"

#include <QSocketNotifier>

#include <utility>

#if !defined(_WIN32)
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {

#if !defined(_WIN32)
namespace {

constexpr int END_SIGNALS[] = {SIGTERM, SIGINT, SIGHUP};

// Read by the handler: the pipe's write end, and whether a signal came before.
volatile std::sig_atomic_t write_fd = -1;
volatile std::sig_atomic_t signalled = 0;
int read_fd = -1;

void set_handler(int sig, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Calls the other threads are in go on rather than fail with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(sig, &action, nullptr);
}

void on_end_signal(int sig) {
    if (signalled != 0) {
        // Asked again while the first request is being acted on.
        set_handler(sig, SIG_DFL);
        ::raise(sig);
        return;
    }
    signalled = 1;
    const int saved_errno = errno;
    const unsigned char number = static_cast<unsigned char>(sig);
    if (write_fd >= 0) (void)!::write(write_fd, &number, 1);
    errno = saved_errno;
}

}  // namespace

EndSignals::EndSignals(QObject* parent) : QObject(parent) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    read_fd = fds[0];
    write_fd = fds[1];
    signalled = 0;
    notifier_ = new QSocketNotifier(read_fd, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndSignals::on_readable);
    for (int sig : END_SIGNALS) {
        struct sigaction before {};
        if (::sigaction(sig, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
        set_handler(sig, on_end_signal);
        caught_ |= 1ULL << sig;
    }
}

EndSignals::~EndSignals() {
    if (notifier_ == nullptr) return;
    for (int sig : END_SIGNALS)
        if ((caught_ & (1ULL << sig)) != 0) set_handler(sig, SIG_DFL);
    notifier_->setEnabled(false);
    const int fd = write_fd;
    write_fd = -1;
    ::close(fd);
    ::close(read_fd);
    read_fd = -1;
}

void EndSignals::on_readable() {
    unsigned char number = 0;
    int first = 0;
    while (::read(read_fd, &number, 1) == 1)
        if (first == 0) first = number;
    if (first == 0 || std::exchange(requested_, true)) return;
    Q_EMIT endRequested(first);
}

#else

EndSignals::EndSignals(QObject* parent) : QObject(parent) {}
EndSignals::~EndSignals() = default;
void EndSignals::on_readable() {}

#endif

}  // namespace platform
