/*
 * Keeps a copy of the open schedule's unsaved changes on disk. Each change sets a flag and starts
 * a single-shot timer. When the timer fires, a snapshot of the file name, schedule name and
 * appointments is handed to a worker object on its own thread, which makes the folder, locks the
 * copy and writes it after its note. What is on disk lives in a shared Disk, which only calls
 * queued on the worker change. Results go back through a shared Owner behind a mutex. keepAnywhere
 * falls back to other places, writing each on a detached thread.
 */
#include "UnsavedCopyWriter.h"

#include "Module1.h"
#include "SafeSave.h"
#include "ScheduleFile.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QSemaphore>
#include <QThread>

#include <future>
#include <mutex>
#include <thread>

// Shared by the writer and every queued call, so a call that runs after the writer is destroyed
// still finds a live mutex and a null writer.
struct UnsavedCopyWriter::Owner {
    mutable std::mutex mutex;
    UnsavedCopyWriter *writer;
    QString lastError; // of the last copy written
    QString kept;      // the copy that holds the changes, once one does
};

struct UnsavedCopyWriter::Disk {
    QString copy;
    std::shared_ptr<QLockFile> lock;
    // Stays true while the same copy is kept, so the note is written once per copy; Disk() resets
    // it when the copy path changes.
    bool noted = false; // the note beside it names its schedule
};

namespace {

QString cannotSave(const QString &copy, const QString &error)
{
    return UnsavedCopyWriter::tr("Cannot save \"%1\": %2.").arg(copy, error);
}

// The schedule, written 0600 as the copy at path, its note first, so that every copy
// names its schedule.
QString writeCopy(const QString &copy, const QString &file, const QString &name,
                  const AppointmentStore &appointments, bool &noted)
{
    // A failed note leaves noted false, so the next attempt writes the note again before any data.
    if (!noted) {
        if (QString error = UnsavedCopy::writeNote(copy, file); !error.isEmpty())
            return cannotSave(copy, error);
        noted = true;
    }
    SafeSave out(copy, SafeSave::InPlace::Refuse, SafeSave::Access::OwnerOnly);
    QString error = out.open();
    // Each step runs only if the one before succeeded; the first error gets the copy's path, and
    // success returns empty text.
    if (error.isEmpty())
        error = ScheduleFile::write(out.device(), name, appointments);
    if (error.isEmpty())
        error = out.commit();
    return error.isEmpty() ? error : cannotSave(copy, error);
}

} // namespace

UnsavedCopyWriter::UnsavedCopyWriter(Module1 &m, QObject *parent)
    : QObject(parent)
    , m(m)
    , m_ownerName(UnsavedCopy::newOwner())
    , m_thread(new QThread)
    , m_worker(new QObject)
    , m_owner(std::make_shared<Owner>())
    , m_disk(std::make_shared<Disk>())
    , m_gate([](const QString &) {})
{
    m_owner->writer = this;
    // Queued calls on the worker run on m_thread in the order queued, which wait() relies on to
    // know that earlier work has ended.
    m_worker->moveToThread(m_thread);
    m_thread->start();
    m_timer.setSingleShot(true);
    m_timer.setInterval(Delay);
    connect(&m_timer, &QTimer::timeout, this, &UnsavedCopyWriter::startCopy);
    // Not restarted by each change: steady editing still gets copied.
    connect(&m.edits(), &ScheduleEdits::scheduleChanged, this, [this] {
        // With Delay 1000, a change at 0 ms and another at 600 ms both go into the copy started at
        // 1000 ms.
        m_dirty = true;
        if (!m_timer.isActive())
            m_timer.start();
    });
    connect(&m, &Module1::saveCommandsUpdated, this, [this](bool modified) {
        // Once nothing is unsaved, the pending copy is cancelled and the copy on disk removed.
        if (!modified) {
            m_timer.stop();
            remove();
        }
    });
}

UnsavedCopyWriter::~UnsavedCopyWriter()
{
    // Waiting first lets work already queued report while writer is still set; clearing writer
    // under the mutex then keeps later reports from reaching a destroyed object.
    const bool ended = wait();
    {
        const std::lock_guard<std::mutex> lock(m_owner->mutex);
        m_owner->writer = nullptr;
    }
    m_thread->quit();
    // If either wait timed out, the worker and thread are left alive instead of being deleted
    // under a running call.
    if (ended && m_thread->wait(QDeadlineTimer(m_waitLimit))) {
        delete m_worker;
        delete m_thread;
    }
}

QString UnsavedCopyWriter::copyPath() const
{
    // The path follows the current schedule file, so saving under a new name yields a new path,
    // which startCopy compares with Disk's copy.
    return UnsavedCopy::pathFor(m.strScheduleFile, m_ownerName);
}

bool UnsavedCopyWriter::wait()
{
    auto done = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(
        m_worker, [done] { done->release(); }, Qt::QueuedConnection);
    // The release runs only after all earlier queued work. With the 3000 ms limit, a gate that
    // holds the worker for 5 s makes this return false after 3 s; the shared semaphore outlives
    // the late release.
    if (done->tryAcquire(1, int(m_waitLimit.count())))
        return true;
    qWarning("The copy of unsaved changes in \"%s\" did not end within %.1f seconds; going on "
             "without it.",
             qPrintable(UnsavedCopy::folder()), double(m_waitLimit.count()) / 1000);
    return false;
}

void UnsavedCopyWriter::setFolderGate(std::function<void(const QString &)> gate)
{
    // An empty function becomes a no-op, so the work never checks the gate.
    m_gate = gate ? std::move(gate) : [](const QString &) {};
}

void UnsavedCopyWriter::startCopy()
{
    m_timer.stop();
    // A copy that failed is tried again: the changes are in none yet.
    if (!m.blnModified || !(m_dirty || m_failing))
        return;
    m_dirty = false;
    // Set before the write runs, so remove() queues a removal even if this write fails or is still
    // pending.
    m_hasCopy = true;
    // The store is shared, not copied, until the window's thread changes it.
    QMetaObject::invokeMethod(
        m_worker,
        [owner = m_owner, disk = m_disk, gate = m_gate, copy = copyPath(),
         file = m.strScheduleFile, name = m.strScheduleName, appointments = m.appointments] {
            gate(copy);
            Disk &d = *disk;
            if (d.copy != copy) {
                // The schedule was saved under another name since, or this program's
                // copy takes the place of one restored.
                if (!d.copy.isEmpty())
                    UnsavedCopy::remove(d.copy, d.lock);
                // Dropping the old Disk releases its lock and resets noted, so the new copy gets
                // its own note.
                d = Disk();
            }
            QString error = UnsavedCopy::makeFolderFor(copy);
            if (!error.isEmpty()) {
                error = cannotSave(copy, error);
            } else if (!d.lock) {
                std::shared_ptr<QLockFile> lock = UnsavedCopy::lockFor(copy);
                // A lock is taken once per copy and kept in Disk; tryLock(0) does not wait, so a
                // lock held by another program fails at once.
                if (lock->tryLock(0)) {
                    d.copy = copy;
                    d.lock = std::move(lock);
                } else {
                    error = cannotSave(copy, tr("its lock file could not be made"));
                }
            }
            if (error.isEmpty()) {
                error = writeCopy(copy, file, name, appointments, d.noted);
            }
            // kept is not cleared on failure, so it still names the last copy written when a later
            // one fails.
            const std::lock_guard<std::mutex> lock(owner->mutex);
            owner->lastError = error;
            if (error.isEmpty())
                owner->kept = copy;
            // Checking and posting under the mutex keeps the destructor from clearing writer in
            // between.
            if (UnsavedCopyWriter *writer = owner->writer)
                QMetaObject::invokeMethod(writer, [writer, error] { writer->finished(error); });
        },
        Qt::QueuedConnection);
}

void UnsavedCopyWriter::finished(const QString &error)
{
    // failed is emitted only when copies turn from succeeding to failing: three failures in a row
    // emit once, and a success re-arms it.
    if (error.isEmpty())
        m_failing = false;
    else if (!std::exchange(m_failing, true))
        Q_EMIT failed(error);
}

QString UnsavedCopyWriter::lastError(QString *kept) const
{
    const std::lock_guard<std::mutex> lock(m_owner->mutex);
    if (kept)
        *kept = m_owner->kept;
    return m_owner->lastError;
}

bool UnsavedCopyWriter::writeNow()
{
    startCopy();
    return wait();
}

QString UnsavedCopyWriter::keepAnywhere(QString *where)
{
    if (!m.blnModified)
        return QString();
    // Without this flag, startCopy would skip the write when no change arrived since this run's
    // copy was removed.
    if (!m_hasCopy)
        m_dirty = true; // changes that no copy of this run holds yet
    const bool ended = writeNow();
    QString kept;
    // A timed-out wait gives an error of its own; the state folder's copy counts only with no
    // error and a kept path.
    QString error = ended ? lastError(&kept)
                          : tr("the folder \"%1\" did not answer within %2 seconds")
                                .arg(UnsavedCopy::folder())
                                .arg(double(m_waitLimit.count()) / 1000);
    if (error.isEmpty() && !kept.isEmpty()) {
        if (where)
            *where = kept;
        return error;
    }
    // Fallbacks in order: beside the schedule, only when it has a file, then the runtime folder,
    // when the session has one; with neither, the state folder's error is returned.
    QStringList places;
    if (!m.strScheduleFile.isEmpty())
        places << UnsavedCopy::besidePathFor(m.strScheduleFile, m_ownerName);
    if (const QString runtime = UnsavedCopy::runtimeFolder(); !runtime.isEmpty())
        places << UnsavedCopy::pathIn(runtime, m.strScheduleFile, m_ownerName);
    for (const QString &copy : std::as_const(places)) {
        // On a thread of its own: the writer's may be held up by the state folder, and
        // this place may not answer either. The copy needs no lock: the program ends.
        auto result = std::make_shared<std::promise<QString>>();
        std::future<QString> written = result->get_future();
        std::thread([result, gate = m_gate, copy, file = m.strScheduleFile,
                     name = m.strScheduleName, appointments = m.appointments] {
            gate(copy);
            bool noted = false;
            const QString error = UnsavedCopy::makeFolderFor(copy);
            result->set_value(error.isEmpty() ? writeCopy(copy, file, name, appointments, noted)
                                              : cannotSave(copy, error));
        }).detach();
        // Each place gets the full limit: with 3000 ms, the first wait plus two places can take up
        // to about 9 s.
        const QString answer =
            written.wait_for(m_waitLimit) == std::future_status::ready
                ? written.get()
                : cannotSave(copy, tr("the folder \"%1\" did not answer within %2 seconds")
                                       .arg(QFileInfo(copy).path())
                                       .arg(double(m_waitLimit.count()) / 1000));
        if (answer.isEmpty()) {
            if (where)
                *where = copy;
            return answer;
        }
        // Each place that fails adds its answer, so the result holds the state folder's error
        // followed by every fallback's.
        error += QLatin1Char(' ') + answer;
    }
    return error;
}

void UnsavedCopyWriter::discard()
{
    // With the flags cleared, no copy is written until the next change sets m_dirty.
    m_timer.stop();
    m_dirty = false;
    m_failing = false;
    remove();
}

void UnsavedCopyWriter::adopt(const UnsavedCopy::Leftover &copy)
{
    // Set so that a later remove() or discard() deletes the adopted copy.
    m_hasCopy = true;
    m_dirty = false;
    m_failing = false;
    QMetaObject::invokeMethod(
        m_worker,
        [owner = m_owner, disk = m_disk, copy] {
            // A different copy held by this program is removed; for the same path, the leftover's
            // lock replaces the old one.
            if (!disk->copy.isEmpty() && disk->copy != copy.copy)
                UnsavedCopy::remove(disk->copy, disk->lock);
            *disk = Disk{copy.copy, copy.lock, true};
            const std::lock_guard<std::mutex> lock(owner->mutex);
            owner->lastError.clear();
            owner->kept = copy.copy;
        },
        Qt::QueuedConnection);
}

void UnsavedCopyWriter::remove()
{
    // The exchange clears the flag, so repeated calls queue only one removal.
    if (!std::exchange(m_hasCopy, false))
        return;
    QMetaObject::invokeMethod(
        m_worker,
        [owner = m_owner, disk = m_disk, gate = m_gate] {
            Disk &d = *disk;
            // Empty when every write failed before the copy was locked.
            if (d.copy.isEmpty())
                return;
            gate(d.copy);
            UnsavedCopy::remove(d.copy, d.lock);
            d = Disk();
            const std::lock_guard<std::mutex> lock(owner->mutex);
            owner->kept.clear();
        },
        Qt::QueuedConnection);
}

void UnsavedCopyWriter::drop(const UnsavedCopy::Leftover &copy)
{
    // Queued on the worker, so it runs after earlier work and passes the same gate; this writer's
    // own Disk is left alone.
    QMetaObject::invokeMethod(
        m_worker,
        [gate = m_gate, copy] {
            gate(copy.copy);
            UnsavedCopy::remove(copy.copy, copy.lock);
        },
        Qt::QueuedConnection);
}
