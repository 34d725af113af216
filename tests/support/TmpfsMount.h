#pragma once

#include <QString>
#include <QTemporaryDir>

// A small real file system for as long as the object lives: a tmpfs mounted
// in a temporary folder, where the machine lets the test mount one (as root).
// Where it does not, mounted() is false and skipReason() says why. The
// destructor unmounts it, also after a failed test.
class TmpfsMount
{
public:
    explicit TmpfsMount(qint64 bytes);
    ~TmpfsMount();
    TmpfsMount(const TmpfsMount &) = delete;
    TmpfsMount &operator=(const TmpfsMount &) = delete;

    bool mounted() const { return m_mounted; }
    QString skipReason() const { return m_reason; }
    QString path() const { return m_folder.path(); }
    QString filePath(const QString &name) const { return m_folder.filePath(name); }

    // Takes every byte that is left, so that no file can grow.
    void fill();
    // Makes the file system read-only; false when it cannot.
    bool makeReadOnly();

private:
    QTemporaryDir m_folder;
    QString m_reason;
    bool m_mounted = false;
};

// Skips the test, saying why, where no tmpfs can be mounted.
#define REQUIRE_TMPFS(disk)                                                                        \
    do {                                                                                           \
        if (!(disk).mounted())                                                                     \
            QSKIP(qPrintable(QStringLiteral("Skipped: no real file system to fill: ") +            \
                             (disk).skipReason()));                                                \
    } while (false)
