#pragma once

#include <QBuffer>
#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

// Replaces a file only by a whole new one. Writes go to a temporary file
// beside it, unbuffered, so that each failed write is seen where it happens;
// commit() syncs the file, checks that everything reached it and only then
// renames it over the old one. Any failure leaves the old file byte for byte.
// Where the folder takes no new file, the file may instead be rewritten in
// place, after a copy of it is kept in the state folder (RecoveryCopy).
//
// Errors are the system's reason ("No space left on device"), without the
// path: the caller names the file. Nothing here shows UI; one object belongs
// to one thread at a time, and separate objects may run on any threads.
class SafeSave
{
public:
    enum class InPlace {
        Refuse,           // the folder must take the temporary file
        WithRecoveryCopy, // else a writable file is rewritten in place
    };

    // Who may read a file that a save creates; a file that exists keeps its mode.
    enum class Access {
        Shared,    // as the user's umask allows
        OwnerOnly, // 0600: a copy of the user's schedules, a state of theirs
    };

    explicit SafeSave(const QString &path, InPlace inPlace = InPlace::Refuse,
                      Access access = Access::Shared);
    // An uncommitted save is cancelled: the old file stays as it was.
    ~SafeSave();
    SafeSave(const SafeSave &) = delete;
    SafeSave &operator=(const SafeSave &) = delete;

    [[nodiscard]] QString open();
    // Where the new bytes go once open() succeeded. A failed write is kept
    // and fails commit(), whether or not the writer looked at it.
    QIODevice &device();
    [[nodiscard]] QString commit();
    void cancel();

    // open(), the whole of bytes, commit().
    [[nodiscard]] static QString write(const QString &path, QByteArrayView bytes,
                                       InPlace inPlace = InPlace::Refuse,
                                       Access access = Access::Shared);
    // Makes a folder and its parents, with the system's reason when it cannot.
    [[nodiscard]] static QString makeFolder(const QString &path);
    // Makes a folder of the program's own and the parents it lacks 0700, as the
    // XDG base directories are made; the folder itself, where an older
    // version made it open to others, is closed to them.
    [[nodiscard]] static QString makePrivateFolder(const QString &path);
    // The bytes of the regular file at path; an error when there is none or it
    // cannot be read.
    [[nodiscard]] static QString readWhole(const QString &path, QByteArray &bytes);

    // For tests that stop a save part way: called with the name of each step
    // as it is reached. Set it before any save starts.
    using StepHook = void (*)(const char *step);
    static void setStepHook(StepHook hook);
    static void step(const char *step);

private:
    // Passes writes on whole, retrying short ones; keeps the first failure.
    class CheckedWrites : public QIODevice
    {
    public:
        void start(QIODevice &to);
        bool isSequential() const override { return true; }
        QString error() const { return m_error; }

    protected:
        qint64 readData(char *, qint64) override { return -1; }
        qint64 writeData(const char *data, qint64 size) override;

    private:
        QIODevice *m_to = nullptr;
        QString m_error;
    };

    [[nodiscard]] QString commitInPlace();

    QString m_path;
    InPlace m_inPlace;
    Access m_access;
    QSaveFile m_file;
    QBuffer m_text; // the new text, when written in place
    CheckedWrites m_writes;
    QIODevice *m_target = nullptr; // m_file or m_text while open
};
