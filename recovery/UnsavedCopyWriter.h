#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

class Module1;
class QThread;

// Keeps the copy of the open schedule (UnsavedCopy) while it has unsaved changes: written
// within two seconds of a change, removed once nothing is unsaved. The copy is written on a
// thread of its own, from a shared copy of the store, so that the window's thread only
// hands it over; a copy that cannot be written never holds up editing, and a folder that
// does not answer holds up no wait for longer than WaitLimit.
class UnsavedCopyWriter : public QObject
{
    Q_OBJECT

public:
    static constexpr int Delay = 1000; // ms from a change to its copy
    static constexpr std::chrono::milliseconds WaitLimit{3000};

    explicit UnsavedCopyWriter(Module1 &m, QObject *parent = nullptr);
    // Waits for the copy being written or removed, at most the wait limit.
    ~UnsavedCopyWriter() override;

    // Hands the changes not yet copied to the thread; what the timer runs.
    void startCopy();
    // Copies the changes not yet copied at once and waits for the copy to be written;
    // false when the wait limit passed first.
    bool writeNow();
    // The user gave up the changes: the copy goes, until the next change.
    void discard();
    // Removes a copy offered back and given up, on the thread.
    void drop(const QString &copy);
    // The schedule was restored from copy, which now is its copy.
    void adopt(const QString &copy);
    // Waits for the work handed to the thread, at most the wait limit; false when it
    // did not end in time, which is said on standard error.
    bool wait();

    // Where the thread waits: it calls the gate with the path of the copy before it
    // touches its folder. Tests hold it up there as a folder that stops answering would.
    void setFolderGate(std::function<void(const QString &path)> gate);
    const std::function<void(const QString &path)> &folderGate() const { return m_gate; }
    void setWaitLimit(std::chrono::milliseconds limit) { m_waitLimit = limit; }
    std::chrono::milliseconds waitLimit() const { return m_waitLimit; }

Q_SIGNALS:
    // The first failure after a copy that was written, with the file and the reason.
    void failed(const QString &error);

private:
    void remove();
    void finished(const QString &error);

    // What the thread's work reports to: nobody once the writer is gone.
    struct Owner;

    Module1 &m;
    // A thread that does not end in time is left to end with the program, with its worker.
    QThread *m_thread;
    QObject *m_worker; // lives on m_thread: its queued calls run there, in order
    std::shared_ptr<Owner> m_owner;
    std::function<void(const QString &path)> m_gate;
    std::chrono::milliseconds m_waitLimit = WaitLimit;
    QTimer m_timer;
    QString m_written; // the copy this run keeps, if any
    bool m_dirty = false;
    bool m_failing = false;
};
