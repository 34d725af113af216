#include "UnsavedCopyWriter.h"

#include "Module1.h"
#include "SafeSave.h"
#include "ScheduleFile.h"
#include "UnsavedCopy.h"

#include <QFile>
#include <QFileInfo>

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

UnsavedCopyWriter::UnsavedCopyWriter(Module1 &m, QObject *parent)
    : QObject(parent)
    , m(m)
{
    m_worker.moveToThread(&m_thread);
    m_thread.start();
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
    wait();
    m_thread.quit();
    m_thread.wait();
}

void UnsavedCopyWriter::wait()
{
    QMetaObject::invokeMethod(
        &m_worker, [] {}, Qt::BlockingQueuedConnection);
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
        &m_worker,
        [this, copy, old, name = m.strScheduleName, appointments = m.appointments] {
            if (!old.isEmpty() && old != copy)
                QFile::remove(old); // the schedule was saved under another name since
            QString error = makeFolder(QFileInfo(copy).path());
            if (error.isEmpty())
                error = ScheduleFile::write(copy, name, appointments);
            else
                error = QStringLiteral("Cannot save \"%1\": %2.").arg(copy, error);
            QMetaObject::invokeMethod(this, [this, error] { finished(error); });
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

void UnsavedCopyWriter::writeNow()
{
    startCopy();
    wait();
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
    if (m_written.isEmpty())
        return;
    QMetaObject::invokeMethod(
        &m_worker, [copy = std::exchange(m_written, QString())] { QFile::remove(copy); },
        Qt::QueuedConnection);
}
