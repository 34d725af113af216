#pragma once

#include <QObject>
#include <QString>
#include <QThread>
#include <QTimer>

class Module1;

// Keeps the copy of the open schedule (UnsavedCopy) while it has unsaved changes: written
// within two seconds of a change, removed once nothing is unsaved. The copy is written on a
// thread of its own, from a shared copy of the store, so that the window's thread only
// hands it over; a copy that cannot be written never holds up editing.
class UnsavedCopyWriter : public QObject
{
    Q_OBJECT

public:
    static constexpr int Delay = 1000; // ms from a change to its copy

    explicit UnsavedCopyWriter(Module1 &m, QObject *parent = nullptr);
    // Waits for the copy being written or removed.
    ~UnsavedCopyWriter() override;

    // Hands the changes not yet copied to the thread; what the timer runs.
    void startCopy();
    // Copies the changes not yet copied at once and waits for the copy to be written.
    void writeNow();
    // The user gave up the changes: the copy goes, until the next change.
    void discard();
    // The schedule was restored from copy, which now is its copy.
    void adopt(const QString &copy);
    // Waits for the work handed to the thread.
    void wait();

Q_SIGNALS:
    // The first failure after a copy that was written, with the file and the reason.
    void failed(const QString &error);

private:
    void remove();
    void finished(const QString &error);

    Module1 &m;
    QThread m_thread;
    QObject m_worker; // lives on m_thread: its queued calls run there, in order
    QTimer m_timer;
    QString m_written; // the copy this run keeps, if any
    bool m_dirty = false;
    bool m_failing = false;
};
