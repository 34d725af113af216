#include "PrintToFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PrintToFile::PrintToFile(const QString &path)
    : m_file(path)
    , m_name(QFileInfo(path).fileName())
{}

PrintToFile::~PrintToFile()
{
    (void)finish(false);
}

QString PrintToFile::pipePath() const
{
    // The same name, so that the printer picks the same output format.
    return m_folder.filePath(m_name);
}

QString PrintToFile::start()
{
    if (QString error = m_file.open(); !error.isEmpty())
        return error;
    if (!m_folder.isValid())
        return QCoreApplication::translate("Files", "no temporary folder: %1")
            .arg(m_folder.errorString());
    const QByteArray pipe = QFile::encodeName(pipePath());
    if (::mkfifo(pipe.constData(), 0600) != 0)
        return qt_error_string(errno);
    // Opened without waiting for a writer, then made to wait for data.
    m_read = ::open(pipe.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_read < 0)
        return qt_error_string(errno);
    m_spare = ::open(pipe.constData(), O_WRONLY | O_CLOEXEC);
    if (m_spare < 0 || ::fcntl(m_read, F_SETFL, 0) != 0)
        return qt_error_string(errno);
    QIODevice &out = m_file.device();
    m_reader = std::thread([this, &out] {
        QByteArray buffer(64 * 1024, Qt::Uninitialized);
        for (;;) {
            const ssize_t n = ::read(m_read, buffer.data(), size_t(buffer.size()));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                m_readError = errno;
            if (n <= 0)
                return;
            // A failed write is kept by the file; the pipe is read to its end
            // all the same, so that the printer never waits for it.
            out.write(buffer.constData(), n);
        }
    });
    return QString();
}

void PrintToFile::closeSpare()
{
    if (m_spare >= 0)
        ::close(m_spare);
    m_spare = -1;
}

QString PrintToFile::finish(bool keep)
{
    closeSpare();
    if (m_reader.joinable())
        m_reader.join();
    if (m_read >= 0)
        ::close(m_read);
    m_read = -1;
    if (!keep || m_readError) {
        m_file.cancel();
        return keep ? qt_error_string(m_readError) : QString();
    }
    return m_file.commit();
}
