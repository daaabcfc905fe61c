#include "platform/termination_signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> Signals = {SIGTERM, SIGINT, SIGHUP};

// Where the handler writes; a handler can reach nothing but a global.
volatile int writeSocket = -1;

// A signal handler may call hardly anything: it only notes the signal's number
// where the UI thread will find it. The socket never blocks; a full one drops
// the note, and the notes already there end the program all the same.
extern "C" void noteSignal(int signalNumber)
{
    const int savedErrno = errno;
    const auto note = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(writeSocket, &note, 1);
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent)
    : QObject(parent)
{
    Q_ASSERT(writeSocket == -1);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, sockets_.data()) != 0)
        return;
    writeSocket = sockets_[0];
    notifier_ = new QSocketNotifier(sockets_[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readSignals);

    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Signals.size(); ++i) {
        if (::sigaction(Signals[i], nullptr, &previous_[i]) != 0 || previous_[i].sa_handler == SIG_IGN)
            continue;
        handled_[i] = ::sigaction(Signals[i], &action, nullptr) == 0;
    }
}

TerminationSignals::~TerminationSignals()
{
    for (std::size_t i = 0; i < Signals.size(); ++i) {
        if (handled_[i])
            ::sigaction(Signals[i], &previous_[i], nullptr);
    }
    writeSocket = -1;
    for (int socket : sockets_) {
        if (socket != -1)
            ::close(socket);
    }
}

void TerminationSignals::readSignals()
{
    // Several signals may have come at once: one ending is enough.
    unsigned char notes[64];
    int first = 0;
    ssize_t count = 0;
    while ((count = ::read(sockets_[1], notes, sizeof notes)) > 0) {
        if (first == 0)
            first = notes[0];
    }
    if (first != 0)
        emit received(first);
}
