/*
 * The constructor makes a non-blocking pipe whose read end a QSocketNotifier watches, then
 * installs onSignal for the three signals and saves their earlier actions. The destructor puts
 * those actions back before closing the pipe. The pipe ends and saved actions live at file level,
 * shared by the one live object.
 */
#include "QuitSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>

namespace {

int pipeEnds[2] = {-1, -1};
constexpr int Handled[] = {SIGTERM, SIGHUP, SIGINT};
struct sigaction earlier[std::size(Handled)];

void onSignal(int signal)
{
    // The interrupted code may read errno, which write can change.
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // A full pipe already holds a signal to act on.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[1], &number, 1);
    errno = saved;
}

} // namespace

QuitSignals::QuitSignals(QObject *parent)
    : QObject(parent)
{
    // Non-blocking: the handler never waits on a full pipe, and the reading loop ends once the
    // pipe is empty.
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        qWarning("Cannot watch for SIGTERM: %s", strerror(errno));
        return;
    }
    m_notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        unsigned char number;
        while (::read(pipeEnds[0], &number, 1) == 1)
            Q_EMIT received(number);
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls resume instead of failing.
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(Handled); ++i)
        ::sigaction(Handled[i], &action, &earlier[i]);
}

QuitSignals::~QuitSignals()
{
    // Without a pipe no handlers were installed.
    if (!m_notifier)
        return;
    // Handlers go back before the pipe closes, so none writes to a closed end.
    for (size_t i = 0; i < std::size(Handled); ++i)
        ::sigaction(Handled[i], &earlier[i], nullptr);
    delete m_notifier;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}
