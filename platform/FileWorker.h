#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

// Runs file work off the user-interface thread, each piece on a thread of its
// own, and hands what it found back to the thread that owns the worker. A
// folder on a network that stops answering then blocks only that thread:
// nothing ever waits for it to end, not even the program's exit, and a result
// that comes after the worker is gone is dropped. Work must therefore own
// everything it touches.
class FileWorker : public QObject
{
public:
    // Runs on the work's own thread; returns what to do with the result,
    // which then runs on the owner's thread.
    using Work = std::function<std::function<void()>()>;

    explicit FileWorker(QObject *parent = nullptr);
    ~FileWorker() override;

    // Waits up to wait for the work, so that a file that answers at once is
    // dealt with before Run returns true. Otherwise returns false, and the
    // result is dealt with later, from the event loop.
    bool run(Work work, std::chrono::milliseconds wait);
    // How many pieces of work have not been dealt with yet.
    int running() const { return m_running; }

private:
    struct Owner;
    std::shared_ptr<Owner> m_owner;
    int m_running = 0;
};
