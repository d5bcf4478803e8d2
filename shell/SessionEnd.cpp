#include "SessionEnd.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <stdexcept>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// The signal handler may only write to a descriptor; the message loop reads
// the other end and quits from there.
int SignalSockets[2] = {-1, -1};

constexpr std::array<int, 3> EndSignals{SIGTERM, SIGHUP, SIGINT};

// The handler may interrupt code between a failing call and its read of
// errno, and its own write fails once the socket is full of unread signals,
// so it puts errno back as it found it.
extern "C" void WriteSignal(int /*signal*/)
{
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(SignalSockets[0], &byte, 1);
    errno = savedErrno;
}

}  // namespace

TSessionEnd::TSessionEnd(QObject* parent) : QObject(parent)
{
    if (SignalSockets[0] != -1)
        throw std::logic_error("only one session end watch may exist");
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, SignalSockets) != 0)
        throw std::runtime_error("cannot watch for the end of the session");
    FNotifier = new QSocketNotifier(SignalSockets[1], QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, &TSessionEnd::Receive);

    struct sigaction action = {};
    action.sa_handler = WriteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : EndSignals)
        ::sigaction(signal, &action, nullptr);
}

TSessionEnd::~TSessionEnd()
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int signal : EndSignals)
        ::sigaction(signal, &action, nullptr);
    delete FNotifier;
    ::close(SignalSockets[0]);
    ::close(SignalSockets[1]);
    SignalSockets[0] = SignalSockets[1] = -1;
}

void TSessionEnd::Receive()
{
    char bytes[16];
    while (::read(SignalSockets[1], bytes, sizeof bytes) > 0) {
    }
    FAsked = true;
    // Unlike quit(), this also ends the loops of windows shown modally before
    // the message loop runs, such as a message during the start.
    QCoreApplication::exit(0);
}
