#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

class QLockFile;

// A copy of a file kept in the state folder ($XDG_STATE_HOME/moxtrel) while
// the file is rewritten in place, so that a save cut short by a kill or a
// power cut loses nothing: the next start offers the copy back. Each copy
// ("inplace-*.copy") has a sidecar ("inplace-*.json") naming the file it
// belongs to; the sidecar is written after the copy is whole and removed
// before it, so a sidecar always has a whole copy. A lock file keeps another
// running program from taking a copy that is still in use.
class RecoveryCopy
{
public:
    // The state folder of the program.
    static QString folder();

    // Keeps old, the bytes of the file at path now, before the file is
    // rewritten with newBytes; both synced to disk before it returns.
    [[nodiscard]] static QString keep(const QString &path, const QByteArray &old,
                                      QByteArrayView newBytes, RecoveryCopy &copy);
    // Copies left by saves that were cut short, oldest first. Copies whose file
    // is whole (it holds the old or the new text) and pieces of unfinished
    // copies are removed on the way: they have nothing to give back.
    static QList<RecoveryCopy> leftovers();

    QString path() const { return m_path; }     // the file the copy belongs to
    QDateTime began() const { return m_began; } // when the save began

    // Puts the copy's bytes back in place of the file, then removes the copy;
    // on failure the copy stays.
    [[nodiscard]] QString restore();
    void discard();

private:
    QString m_stem; // the folder and the name without extension
    QString m_path;
    QDateTime m_began;
    QByteArray m_newHash;
    std::shared_ptr<QLockFile> m_lock;
};
