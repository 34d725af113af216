/*
 * Keeps a schedule's sync base as compact JSON plus an append-only journal, both named by the
 * SHA-1 of the schedule's absolute path in the user's data folder. load reads the JSON and then
 * replays the journal in order. save writes the whole base through SafeSave and then deletes the
 * journal. recordEvent and recordRemoval append one line each in between. Each valueKey is stored
 * as an array of UTF-8 strings, split at its separator byte.
 */
#include "SyncBase.h"

#include "SafeSave.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace {

// A valueKey's three values, as JSON: ["client", "note", "time"].
QJsonArray valuesOf(const QByteArray &key)
{
    // A key "a", separator, "b" becomes ["a","b"]. A key without separators becomes one value, and
    // an empty key becomes [""].
    QJsonArray values;
    for (const QByteArray &value : key.split(char(0xFF)))
        values << QString::fromUtf8(value);
    return values;
}

QByteArray keyOf(const QJsonArray &values)
{
    // Joins the values back with the separator. A value that is not a string adds nothing but
    // still gets its separator.
    QByteArray key;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            key += char(0xFF);
        key += values[i].toString().toUtf8();
    }
    return key;
}

QJsonObject eventJson(const BaseEvent &event)
{
    QJsonArray appointments;
    for (const QByteArray &key : event.appointments)
        appointments << valuesOf(key);
    return {{QStringLiteral("href"), event.href},
            {QStringLiteral("etag"), QString::fromUtf8(event.etag)},
            {QStringLiteral("appointments"), appointments}};
}

BaseEvent eventOf(const QJsonObject &json)
{
    // Missing fields read as empty.
    BaseEvent event{json.value(QStringLiteral("href")).toString(),
                    json.value(QStringLiteral("etag")).toString().toUtf8(),
                    {}};
    for (const QJsonValue &values : json.value(QStringLiteral("appointments")).toArray())
        event.appointments << keyOf(values.toArray());
    return event;
}

} // namespace

SyncBaseFile::SyncBaseFile(const QString &schedulePath)
    : m_schedule(QFileInfo(schedulePath).absoluteFilePath())
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/moxtrel/sync/");
    // Always 40 hex characters. A schedule moved to another path finds no base and syncs as new.
    const QByteArray name =
        QCryptographicHash::hash(QFile::encodeName(m_schedule), QCryptographicHash::Sha1).toHex();
    m_path = folder + QString::fromLatin1(name) + QStringLiteral(".json");
    m_journalPath = folder + QString::fromLatin1(name) + QStringLiteral(".journal");
}

QString SyncBaseFile::load(SyncBase &base)
{
    // Reset first, so every error return leaves base empty.
    base = SyncBase();
    if (QFileInfo::exists(m_path)) {
        QByteArray bytes;
        if (const QString error = SafeSave::readWhole(m_path, bytes); !error.isEmpty())
            return QCoreApplication::translate("SyncBase", "Cannot read \"%1\": %2.")
                .arg(m_path, error);
        QJsonParseError parsed;
        const QJsonObject json = QJsonDocument::fromJson(bytes, &parsed).object();
        // The stored schedule path must match, which rejects a file of another schedule as well as
        // bad JSON.
        if (parsed.error != QJsonParseError::NoError ||
            json.value(QStringLiteral("schedule")).toString() != m_schedule)
            return QCoreApplication::translate(
                       "SyncBase", "Cannot read \"%1\": it is not the sync state of \"%2\".")
                .arg(m_path, m_schedule);
        base.calendar = json.value(QStringLiteral("calendar")).toString();
        base.calendarName = json.value(QStringLiteral("calendarName")).toString();
        base.syncToken = json.value(QStringLiteral("syncToken")).toString();
        // Missing reads as true, so an old file still tries sync-collection.
        base.syncCollection = json.value(QStringLiteral("syncCollection")).toBool(true);
        for (const QJsonValue &value : json.value(QStringLiteral("events")).toArray()) {
            BaseEvent event = eventOf(value.toObject());
            base.events.insert(event.href, std::move(event));
        }
    }
    // Read even when no JSON exists, so changes recorded before the first save still count.
    QFile journal(m_journalPath);
    if (!journal.exists())
        return {};
    if (!journal.open(QIODevice::ReadOnly)) {
        base = SyncBase();
        return QCoreApplication::translate("SyncBase", "Cannot read \"%1\": %2.")
            .arg(m_journalPath, journal.errorString());
    }
    // Later lines win. The blank lines that each append writes around its change parse to empty
    // objects and are skipped.
    for (const QByteArray &line : journal.readAll().split('\n')) {
        const QJsonObject change = QJsonDocument::fromJson(line).object();
        if (change.contains(QStringLiteral("removed"))) {
            base.events.remove(change.value(QStringLiteral("removed")).toString());
        } else if (change.contains(QStringLiteral("href"))) {
            BaseEvent event = eventOf(change);
            base.events.insert(event.href, std::move(event));
        }
        // Anything else is a line a crash cut short.
    }
    return {};
}

QString SyncBaseFile::save(const SyncBase &base)
{
    QJsonArray events;
    for (const BaseEvent &event : base.events)
        events << eventJson(event);
    const QJsonObject json{{QStringLiteral("schedule"), m_schedule},
                           {QStringLiteral("calendar"), base.calendar},
                           {QStringLiteral("calendarName"), base.calendarName},
                           {QStringLiteral("syncToken"), base.syncToken},
                           {QStringLiteral("syncCollection"), base.syncCollection},
                           {QStringLiteral("events"), events}};
    QString error = SafeSave::makePrivateFolder(QFileInfo(m_path).path());
    if (error.isEmpty())
        error = SafeSave::write(m_path, QJsonDocument(json).toJson(QJsonDocument::Compact));
    if (!error.isEmpty())
        return QCoreApplication::translate("SyncBase", "Cannot save \"%1\": %2.")
            .arg(m_path, error);
    // The journal's changes are in the base now.
    m_journal.close();
    if (QFile::exists(m_journalPath) && !QFile::remove(m_journalPath))
        return QCoreApplication::translate("SyncBase", "Cannot remove \"%1\".").arg(m_journalPath);
    return {};
}

QString SyncBaseFile::recordEvent(const BaseEvent &event)
{
    return append(QJsonDocument(eventJson(event)).toJson(QJsonDocument::Compact));
}

QString SyncBaseFile::recordRemoval(const QString &href)
{
    return append(QJsonDocument(QJsonObject{{QStringLiteral("removed"), href}})
                      .toJson(QJsonDocument::Compact));
}

QString SyncBaseFile::append(const QByteArray &line)
{
    // Opened lazily, for appending and unbuffered, so each change reaches the file as it is
    // written.
    if (!m_journal.isOpen()) {
        if (QString error = SafeSave::makePrivateFolder(QFileInfo(m_journalPath).path());
            !error.isEmpty())
            return QCoreApplication::translate("SyncBase", "Cannot save \"%1\": %2.")
                .arg(m_journalPath, error);
        m_journal.setFileName(m_journalPath);
        if (!m_journal.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return QCoreApplication::translate("SyncBase", "Cannot save \"%1\": %2.")
                .arg(m_journalPath, m_journal.errorString());
    }
    // A line a failed write left cut short ends here, so the next one reads.
    const QByteArray bytes = '\n' + line + '\n';
    // A partial write closes the file, and the next append reopens it.
    if (m_journal.write(bytes) != bytes.size()) {
        const QString error = m_journal.errorString();
        m_journal.close();
        return QCoreApplication::translate("SyncBase", "Cannot save \"%1\": %2.")
            .arg(m_journalPath, error);
    }
    return {};
}
