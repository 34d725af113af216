#pragma once

#include "UnsavedCopy.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>

class Module1;
class QThread;

// Keeps the copy of the open schedule (UnsavedCopy) while it has unsaved changes: written
// within two seconds of a change, removed once nothing is unsaved. The copy is this
// program's own, locked to it while it runs, so that another program on the same schedule
// neither removes nor offers it. It is written on a thread of its own, from a shared copy
// of the store, so that the window's thread only hands it over; a copy that cannot be
// written never holds up editing, and a folder that does not answer holds up no wait for
// longer than WaitLimit.
class UnsavedCopyWriter : public QObject
{
    Q_OBJECT

public:
    static constexpr int Delay = 1000; // ms from a change to its copy
    static constexpr std::chrono::milliseconds WaitLimit{3000};

    explicit UnsavedCopyWriter(Module1 &m, QObject *parent = nullptr);
    // Waits for the copy being written or removed, at most the wait limit.
    ~UnsavedCopyWriter() override;

    // This program's part of its copies' names.
    QString owner() const { return m_ownerName; }
    // Where the copy of the open schedule goes in the state folder.
    QString copyPath() const;

    // Hands the changes not yet copied to the thread; what the timer runs.
    void startCopy();
    // Copies the changes not yet copied at once and waits for the copy to be written;
    // false when the wait limit passed first.
    bool writeNow();
    // At the end of a run: copies the unsaved changes into the state folder, else beside
    // the schedule, else into the runtime folder; where tells which it took. Empty text
    // when they are kept, or nothing is unsaved; else what each place answered.
    [[nodiscard]] QString keepAnywhere(QString *where = nullptr);
    // The user gave up the changes: the copy goes, until the next change.
    void discard();
    // Removes a copy offered back and given up, on the thread.
    void drop(const UnsavedCopy::Leftover &copy);
    // The schedule was restored from copy, which now is this program's copy.
    void adopt(const UnsavedCopy::Leftover &copy);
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
    // The last copy's error; kept, the copy that holds the changes, if any.
    QString lastError(QString *kept = nullptr) const;

    // What the thread's work reports to: nobody once the writer is gone.
    struct Owner;
    // The copy on disk, touched only by the thread's work.
    struct Disk;

    Module1 &m;
    const QString m_ownerName;
    // A thread that does not end in time is left to end with the program, with its worker.
    QThread *m_thread;
    QObject *m_worker; // lives on m_thread: its queued calls run there, in order
    std::shared_ptr<Owner> m_owner;
    std::shared_ptr<Disk> m_disk;
    std::function<void(const QString &path)> m_gate;
    std::chrono::milliseconds m_waitLimit = WaitLimit;
    QTimer m_timer;
    bool m_hasCopy = false; // a copy of this run may be on disk
    bool m_dirty = false;
    bool m_failing = false; // the last copy failed: the changes are in none
};
