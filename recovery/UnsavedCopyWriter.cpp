#include "UnsavedCopyWriter.h"

#include "Module1.h"
#include "SafeSave.h"
#include "ScheduleFile.h"
#include "UnsavedCopy.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QThread>

#include <mutex>

#include <errno.h>
#include <sys/stat.h>

namespace {

// The copies are the user's schedules: the folder is the user's alone.
QString makeFolder(const QString &folder)
{
    if (QString error = SafeSave::makeFolder(QFileInfo(folder).path()); !error.isEmpty())
        return error;
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
        return qt_error_string(errno);
    return QString();
}

} // namespace

struct UnsavedCopyWriter::Owner {
    std::mutex mutex;
    UnsavedCopyWriter *writer;
};

UnsavedCopyWriter::UnsavedCopyWriter(Module1 &m, QObject *parent)
    : QObject(parent)
    , m(m)
    , m_thread(new QThread)
    , m_worker(new QObject)
    , m_owner(std::make_shared<Owner>())
    , m_gate([](const QString &) {})
{
    m_owner->writer = this;
    m_worker->moveToThread(m_thread);
    m_thread->start();
    m_timer.setSingleShot(true);
    m_timer.setInterval(Delay);
    connect(&m_timer, &QTimer::timeout, this, &UnsavedCopyWriter::startCopy);
    // Not restarted by each change: steady editing still gets copied.
    connect(&m.edits(), &ScheduleEdits::scheduleChanged, this, [this] {
        m_dirty = true;
        if (!m_timer.isActive())
            m_timer.start();
    });
    connect(&m, &Module1::saveCommandsUpdated, this, [this](bool modified) {
        if (!modified) {
            m_timer.stop();
            remove();
        }
    });
}

UnsavedCopyWriter::~UnsavedCopyWriter()
{
    const bool ended = wait();
    {
        const std::lock_guard<std::mutex> lock(m_owner->mutex);
        m_owner->writer = nullptr;
    }
    m_thread->quit();
    if (ended && m_thread->wait(QDeadlineTimer(m_waitLimit))) {
        delete m_worker;
        delete m_thread;
    }
}

bool UnsavedCopyWriter::wait()
{
    auto done = std::make_shared<QSemaphore>();
    QMetaObject::invokeMethod(
        m_worker, [done] { done->release(); }, Qt::QueuedConnection);
    if (done->tryAcquire(1, int(m_waitLimit.count())))
        return true;
    qWarning("The copy of unsaved changes in \"%s\" did not end within %.1f seconds; going on "
             "without it.",
             qPrintable(UnsavedCopy::folder()), double(m_waitLimit.count()) / 1000);
    return false;
}

void UnsavedCopyWriter::setFolderGate(std::function<void(const QString &)> gate)
{
    m_gate = gate ? std::move(gate) : [](const QString &) {};
}

void UnsavedCopyWriter::startCopy()
{
    m_timer.stop();
    if (!m.blnModified || !m_dirty)
        return;
    m_dirty = false;
    const QString copy = UnsavedCopy::pathFor(m.strScheduleFile);
    const QString old = std::exchange(m_written, copy);
    // The store is shared, not copied, until the window's thread changes it.
    QMetaObject::invokeMethod(
        m_worker,
        [owner = m_owner, gate = m_gate, copy, old, name = m.strScheduleName,
         appointments = m.appointments] {
            gate(copy);
            if (!old.isEmpty() && old != copy)
                QFile::remove(old); // the schedule was saved under another name since
            QString error = makeFolder(QFileInfo(copy).path());
            if (error.isEmpty())
                error = ScheduleFile::write(copy, name, appointments);
            else
                error = tr("Cannot save \"%1\": %2.").arg(copy, error);
            const std::lock_guard<std::mutex> lock(owner->mutex);
            if (UnsavedCopyWriter *writer = owner->writer)
                QMetaObject::invokeMethod(writer, [writer, error] { writer->finished(error); });
        },
        Qt::QueuedConnection);
}

void UnsavedCopyWriter::finished(const QString &error)
{
    if (error.isEmpty())
        m_failing = false;
    else if (!std::exchange(m_failing, true))
        Q_EMIT failed(error);
}

bool UnsavedCopyWriter::writeNow()
{
    startCopy();
    return wait();
}

void UnsavedCopyWriter::discard()
{
    m_timer.stop();
    m_dirty = false;
    remove();
}

void UnsavedCopyWriter::adopt(const QString &copy)
{
    m_written = copy;
    m_dirty = false;
}

void UnsavedCopyWriter::remove()
{
    if (!m_written.isEmpty())
        drop(std::exchange(m_written, QString()));
}

void UnsavedCopyWriter::drop(const QString &copy)
{
    QMetaObject::invokeMethod(
        m_worker,
        [gate = m_gate, copy] {
            gate(copy);
            QFile::remove(copy);
        },
        Qt::QueuedConnection);
}
