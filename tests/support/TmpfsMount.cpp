/*
 * Mounts a tmpfs of limited size over a temporary folder for a test and unmounts it when the
 * object is destroyed. The constructor either mounts or stores in m_reason why it could not,
 * either because there is no temporary folder or because of the errno text from mount. fill and
 * makeReadOnly then act on the mounted file system.
 */
#include "TmpfsMount.h"

#include <QFile>

#include <errno.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

TmpfsMount::TmpfsMount(qint64 bytes)
{
    if (!m_folder.isValid()) {
        m_reason = QStringLiteral("no temporary folder");
        return;
    }
    // size caps the file system at the requested byte count; mode=0777 lets every user write to
    // the mount's root.
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0777";
    m_mounted = ::mount("tmpfs", QFile::encodeName(path()).constData(), "tmpfs", 0,
                        options.constData()) == 0;
    if (!m_mounted)
        m_reason = QStringLiteral("mounting a tmpfs was refused (%1); it needs root")
                       .arg(qt_error_string(errno));
}

TmpfsMount::~TmpfsMount()
{
    // Detached even while something still holds a file open in it.
    if (m_mounted && ::umount2(QFile::encodeName(path()).constData(), MNT_DETACH) != 0)
        qWarning("cannot unmount %s: %s", qPrintable(path()), qPrintable(qt_error_string(errno)));
}

void TmpfsMount::fill()
{
    const int fd = ::open(QFile::encodeName(filePath(QStringLiteral("filler"))).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    const QByteArray block(4096, 'x');
    // The write size starts at 4096 bytes and is halved down to 1. Each size is written until a
    // write comes back short, so the last few free bytes are used up as well as the large blocks.
    for (qsizetype piece = block.size(); piece > 0; piece /= 2) {
        while (::write(fd, block.constData(), size_t(piece)) == piece) {
        }
    }
    ::close(fd);
}

bool TmpfsMount::makeReadOnly()
{
    return ::mount("tmpfs", QFile::encodeName(path()).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY,
                   nullptr) == 0;
}
