#include "SafeSave.h"
#include "ReadRegularFile.h"

#include "FileStamp.h"
#include "RecoveryCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <atomic>

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<SafeSave::StepHook> stepHook{nullptr};

// A file rewritten in place is written in pieces of this size.
constexpr qsizetype InPlacePiece = 64 * 1024;

QString reasonOf(const QIODevice &device)
{
    const QString reason = device.errorString();
    return reason.isEmpty() || reason == QLatin1String("Unknown error")
               ? QCoreApplication::translate("Files", "the file could not be written")
               : reason;
}

bool mayWrite(const QString &path, int mode)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), mode, AT_EACCESS) == 0;
}

// Makes what was renamed into the folder last through a power cut; where the
// file system cannot sync a folder, the file itself is synced all the same.
void syncFolder(const QString &path)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes bytes over the file at path from its start, ending it after them.
// The room for them is taken first, so that a full disk leaves the file whole.
QString rewrite(const QString &path, QByteArrayView bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return qt_error_string(errno);
    auto fail = [fd](int reason) {
        ::close(fd);
        return qt_error_string(reason);
    };
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return fail(errno);
    // Reserved beyond the end without growing the file, which stays as it was.
    if (bytes.size() > st.st_size &&
        ::fallocate(fd, FALLOC_FL_KEEP_SIZE, st.st_size, bytes.size() - st.st_size) != 0) {
        const int reason = errno;
        // A file system that cannot reserve room is written all the same.
        if (reason == ENOSPC || reason == EDQUOT || reason == EFBIG) {
            (void)::ftruncate(fd, st.st_size);
            return fail(reason);
        }
    }
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done,
                                   size_t(qMin(InPlacePiece, bytes.size() - done)), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return fail(n < 0 ? errno : EIO);
        done += n;
        if (done < bytes.size())
            SafeSave::step("part written in place");
    }
    if (::ftruncate(fd, bytes.size()) != 0 || ::fsync(fd) != 0)
        return fail(errno);
    if (::close(fd) != 0)
        return qt_error_string(errno);
    return QString();
}

} // namespace

SafeSave::SafeSave(const QString &path, InPlace inPlace, Access access)
    : m_path(path)
    , m_inPlace(inPlace)
    , m_access(access)
    , m_file(path)
{}

SafeSave::~SafeSave()
{
    cancel();
}

QString SafeSave::open()
{
    // Unbuffered, a write that fails says so at once and with its reason.
    // Buffered, a small file's only write to disk is the flush inside
    // QSaveFile::commit(), whose failure it does not heed: the empty
    // temporary file would be renamed over the old one.
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        // Closed to others before the first byte of the new file is written.
        if (m_access == Access::OwnerOnly && ::fchmod(m_file.handle(), 0600) != 0) {
            const QString error = qt_error_string(errno);
            m_file.cancelWriting();
            (void)m_file.commit(); // takes the temporary file away
            return error;
        }
        m_target = &m_file;
        m_writes.start(m_file);
        return QString();
    }
    const QString refused = m_file.errorString();
    if (m_inPlace == InPlace::Refuse)
        return refused;
    const QFileInfo info(m_path);
    if (info.isFile() && !mayWrite(m_path, W_OK))
        return errno == EACCES ? QCoreApplication::translate("Files", "the file is read-only")
                               : qt_error_string(errno);
    const bool folderWritable = mayWrite(info.absolutePath(), W_OK | X_OK);
    const int reason = errno;
    if (folderWritable || (reason != EACCES && reason != EROFS))
        return refused;
    if (!info.exists())
        return reason == EROFS ? qt_error_string(reason)
                               : QCoreApplication::translate("Files", "the folder is not writable");
    if (!info.isFile())
        return refused;
    m_text.setData(QByteArray());
    m_text.open(QIODevice::WriteOnly);
    m_target = &m_text;
    m_writes.start(m_text);
    return QString();
}

QIODevice &SafeSave::device()
{
    Q_ASSERT(m_target);
    return m_writes;
}

void SafeSave::CheckedWrites::start(QIODevice &to)
{
    m_to = &to;
    m_error.clear();
    if (!isOpen())
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

// A file device may write part of what it is given and report no error.
qint64 SafeSave::CheckedWrites::writeData(const char *data, qint64 size)
{
    for (qint64 done = 0; m_error.isEmpty() && done < size;) {
        const qint64 n = m_to->write(data + done, size - done);
        if (n <= 0) {
            m_error = reasonOf(*m_to);
            setErrorString(m_error);
        }
        done += n;
    }
    return m_error.isEmpty() ? size : -1;
}

QString SafeSave::commit()
{
    QIODevice *const device = std::exchange(m_target, nullptr);
    if (!device)
        return QCoreApplication::translate("Files", "the file is not open");
    if (device == &m_text)
        return commitInPlace();
    QString error = m_writes.error();
    if (error.isEmpty() && (m_file.error() != QFileDevice::NoError || !m_file.flush()))
        error = reasonOf(m_file);
    else if (::fsync(m_file.handle()) != 0)
        error = qt_error_string(errno);
    if (!error.isEmpty()) {
        m_file.cancelWriting();
        (void)m_file.commit(); // takes the temporary file away
        return error;
    }
    step("temporary file synced");
    if (!m_file.commit())
        return reasonOf(m_file);
    syncFolder(m_path);
    return QString();
}

// The new text is complete in memory, so the file stands incomplete only as
// long as writing it takes; a copy of the old text is on disk meanwhile.
QString SafeSave::commitInPlace()
{
    const QByteArray text = m_text.data();
    m_text.close();
    QByteArray old;
    if (QString error = readWhole(m_path, old); !error.isEmpty())
        return error;
    RecoveryCopy copy;
    if (QString error = RecoveryCopy::keep(m_path, old, text, copy); !error.isEmpty())
        return QCoreApplication::translate("Files",
                                           "no copy of the file could be kept in \"%1\" first: %2")
            .arg(RecoveryCopy::folder(), error);
    step("recovery copy kept");
    QString error = rewrite(m_path, text);
    if (error.isEmpty()) {
        step("written in place");
        copy.discard();
        return error;
    }
    // The file may be cut short: the old text goes back while the copy stays.
    if (rewrite(m_path, old).isEmpty())
        copy.discard();
    else
        error +=
            QCoreApplication::translate("Files", "; a copy of the file as it was is kept in \"%1\"")
                .arg(RecoveryCopy::folder());
    return error;
}

void SafeSave::cancel()
{
    if (std::exchange(m_target, nullptr) == &m_file) {
        m_file.cancelWriting();
        (void)m_file.commit();
    }
    m_text.close();
}

QString SafeSave::write(const QString &path, QByteArrayView bytes, InPlace inPlace,
                        Access access)
{
    SafeSave file(path, inPlace, access);
    if (QString error = file.open(); !error.isEmpty())
        return error;
    // A failed write is kept and reported by commit().
    file.device().write(bytes.data(), bytes.size());
    return file.commit();
}

namespace {

QString makeFolders(const QString &path, mode_t mode)
{
    QStringList missing;
    for (QString at = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
         !QFileInfo(at).isDir();) {
        missing.prepend(at);
        const QString up = QFileInfo(at).path();
        if (up == at)
            break;
        at = up;
    }
    for (const QString &folder : std::as_const(missing)) {
        if (::mkdir(QFile::encodeName(folder).constData(), mode) != 0 && errno != EEXIST)
            return qt_error_string(errno);
    }
    return QFileInfo(path).isDir() ? QString() : qt_error_string(ENOTDIR);
}

} // namespace

QString SafeSave::makeFolder(const QString &path)
{
    return makeFolders(path, 0777);
}

QString SafeSave::makePrivateFolder(const QString &path)
{
    if (QString error = makeFolders(path, 0700); !error.isEmpty())
        return error;
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (::stat(name.constData(), &st) != 0)
        return qt_error_string(errno);
    // Only a folder of the user's own is changed; a shared one is theirs to set.
    if ((st.st_mode & 077) && st.st_uid == ::geteuid() && ::chmod(name.constData(), 0700) != 0)
        return qt_error_string(errno);
    return QString();
}

QString SafeSave::readWhole(const QString &path, QByteArray &bytes)
{
    QByteArray all;
    const QString error = readRegularFile(path, [&all](QByteArrayView piece) {
        all.append(piece);
        return true;
    });
    if (error.isEmpty())
        bytes = std::move(all);
    return error;
}

void SafeSave::setStepHook(StepHook hook)
{
    stepHook = hook;
}

void SafeSave::step(const char *step)
{
    if (const StepHook hook = stepHook)
        hook(step);
}
