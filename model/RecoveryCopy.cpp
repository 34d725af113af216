/*
 * Keeps a private copy of a file's old bytes while the file is rewritten in place, so an
 * interrupted save can be undone on a later run. keep writes the copy, then a JSON sidecar with
 * the file's path, start time and the SHA-256 of the new bytes, all under a stem held by a lock
 * file. leftovers gathers the stems whose lock nobody holds, discards those that are intact or
 * incomplete, and returns the rest. restore writes the copy back; discard removes the pieces and
 * drops the lock.
 */
#include "RecoveryCopy.h"

#include "AppInfo.h"
#include "SafeSave.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QRandomGenerator>


namespace {

QByteArray hashOf(QByteArrayView bytes)
{
    // Hex text, so the hash can be stored in the sidecar and compared with what it holds.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QString copyFile(const QString &stem)
{
    return stem + QStringLiteral(".copy");
}

QString sidecar(const QString &stem)
{
    return stem + QStringLiteral(".json");
}

// Every file of a copy but its lock: the copy, the sidecar and the temporary
// files of either that a kill left behind.
void removePieces(const QString &stem)
{
    const QFileInfo info(stem);
    QDir folder = info.dir();
    QFile::remove(sidecar(stem));
    for (const QString &name : folder.entryList({info.fileName() + QStringLiteral(".*")},
                                                QDir::Files | QDir::Hidden | QDir::System)) {
        // The lock file stays; discard drops the lock itself afterwards.
        if (!name.endsWith(QLatin1String(".lock")))
            folder.remove(name);
    }
}

} // namespace

QString RecoveryCopy::folder()
{
    // The XDG base directories: a relative XDG_STATE_HOME is to be ignored.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // For example, XDG_STATE_HOME set to state/app is ignored, and ~/.local/state is used.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + u'/' + QString::fromLatin1(AppInfo::Name).toLower();
}

QString RecoveryCopy::keep(const QString &path, const QByteArray &old, QByteArrayView newBytes,
                           RecoveryCopy &copy)
{
    const QString folder = RecoveryCopy::folder();
    // Copies of the user's files are the user's alone.
    if (QString error = SafeSave::makePrivateFolder(folder); !error.isEmpty())
        return error;

    const QDateTime began = QDateTime::currentDateTimeUtc();
    // The stem joins the UTC start time, to the millisecond, with eight random hex digits, so two
    // saves in one millisecond still get different stems.
    const QString stem =
        folder + QStringLiteral("/inplace-%1-%2")
                     .arg(began.toString(QStringLiteral("yyyyMMddThhmmsszzz")))
                     .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    auto lock = std::make_shared<QLockFile>(stem + QStringLiteral(".lock"));
    // A timeout of 0 tries once without waiting; a lock that is already held means the stem is in
    // use.
    if (!lock->tryLock(0))
        return QCoreApplication::translate("Files", "its lock file could not be made");
    if (QString error = SafeSave::write(copyFile(stem), old, SafeSave::InPlace::Refuse,
                                        SafeSave::Access::OwnerOnly);
        !error.isEmpty())
        return error;
    // Written only once the copy is whole: a sidecar always has its copy.
    const QJsonObject side{{QStringLiteral("path"), QFileInfo(path).absoluteFilePath()},
                           {QStringLiteral("began"), began.toString(Qt::ISODateWithMs)},
                           {QStringLiteral("newSha256"), QString::fromLatin1(hashOf(newBytes))}};
    if (QString error = SafeSave::write(sidecar(stem), QJsonDocument(side).toJson(),
                                        SafeSave::InPlace::Refuse, SafeSave::Access::OwnerOnly);
        !error.isEmpty()) {
        removePieces(stem);
        return error;
    }
    // copy is filled only on success, so a failed keep leaves it as it was.
    copy.m_stem = stem;
    copy.m_path = path;
    copy.m_began = began;
    copy.m_newHash = hashOf(newBytes);
    copy.m_lock = std::move(lock);
    return QString();
}

QList<RecoveryCopy> RecoveryCopy::leftovers()
{
    const QDir folder(RecoveryCopy::folder());
    QStringList stems;
    for (const QString &name :
         folder.entryList({QStringLiteral("inplace-*")}, QDir::Files | QDir::Hidden | QDir::System,
                          QDir::Name)) {
        // The text before the first dot is the stem, so the copy, the sidecar and the lock of one
        // save give one stem.
        const QString stem = folder.filePath(name.section(u'.', 0, 0));
        if (!stems.contains(stem))
            stems << stem;
    }
    QList<RecoveryCopy> found;
    for (const QString &stem : std::as_const(stems)) {
        auto lock = std::make_shared<QLockFile>(stem + QStringLiteral(".lock"));
        if (!lock->tryLock(0))
            continue; // a save of a running program
        QByteArray text;
        QByteArray old;
        const bool whole = SafeSave::readWhole(sidecar(stem), text).isEmpty() &&
                           SafeSave::readWhole(copyFile(stem), old).isEmpty();
        // A sidecar that does not parse gives an empty object, so the path is empty and the copy
        // is discarded below.
        const QJsonObject side = QJsonDocument::fromJson(text).object();
        RecoveryCopy copy;
        copy.m_stem = stem;
        copy.m_path = side.value(QStringLiteral("path")).toString();
        copy.m_began = QDateTime::fromString(side.value(QStringLiteral("began")).toString(),
                                             Qt::ISODateWithMs);
        copy.m_newHash = side.value(QStringLiteral("newSha256")).toString().toLatin1();
        copy.m_lock = std::move(lock);
        // Cut short before the file was touched, or after it was written whole.
        QByteArray now;
        // A file that is missing or cannot be read is not whole, so its copy is offered for
        // restoring.
        const bool fileWhole = SafeSave::readWhole(copy.m_path, now).isEmpty() &&
                               (now == old || hashOf(now) == copy.m_newHash);
        if (!whole || copy.m_path.isEmpty() || fileWhole)
            copy.discard();
        else
            found << copy;
    }
    return found;
}

QString RecoveryCopy::restore()
{
    QByteArray old;
    if (QString error = SafeSave::readWhole(copyFile(m_stem), old); !error.isEmpty())
        return error;
    // The write back asks for its own recovery copy, so an interrupted restore can be recovered
    // too.
    if (QString error = SafeSave::write(m_path, old, SafeSave::InPlace::WithRecoveryCopy);
        !error.isEmpty())
        return error;
    // The pieces are removed only after the write has succeeded.
    discard();
    return QString();
}

void RecoveryCopy::discard()
{
    if (!m_stem.isEmpty())
        removePieces(m_stem);
    // This copy's share of the lock goes only after its pieces are gone.
    m_lock.reset();
}
