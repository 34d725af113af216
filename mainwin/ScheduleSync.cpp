/*
 * Syncs the open schedule with a calendar server through a SyncEngine that is built on this
 * object. A sync starts from a repeating timer, from a single-shot timer after each save, from the
 * user, and after a whole schedule is read in. Each start first finds a password: from the
 * keyring, from a per-session file when there is no keyring, or by asking. The counter m_starts
 * lets only the latest start go on to run. Progress and results go to the document's status line
 * as notices, and each change of an appointment is recorded for the next sync to send.
 * appointments, timeZone, apply, save and confirmRemovals give the engine its view of the
 * schedule.
 */
#include "ScheduleSync.h"

#include "EditHistory.h"
#include "MessageBoxes.h"
#include "Module1.h"
#include "Preferences.h"
#include "ScheduleDocument.h"
#include "SettingsStore.h"
#include "SyncBase.h"
#include "ValueKey.h"
#include "frmSyncSettings.h"

#include "SafeSave.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFileInfo>
#include <QPointer>

namespace {

// Stands in where the program was given no keyring: the password is then
// asked once per start.
class NoKeyring : public Keyring
{
public:
    // Each call answers at once with Status::NoKeyring and no password; start then looks in the
    // session file before it asks.
    void readPassword(const QString &, Done done) override { done(none()); }
    void writePassword(const QString &, const QString &, Done done) override { done(none()); }
    void deletePassword(const QString &, Done done) override { done(none()); }

private:
    static Answer none() { return {Status::NoKeyring, {}, QStringLiteral("no keyring")}; }
};

// Passwords the user chose to keep for the login session where there is no
// keyring: in the session's own folder, which only the user may enter and
// which the desktop empties at logout; nowhere when there is none.
namespace SessionPasswords {

// Empty when XDG_RUNTIME_DIR is unset; find then finds nothing and keep refuses.
QString path()
{
    const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    return folder.isEmpty() ? QString()
                            : QFile::decodeName(folder) + QStringLiteral("/moxtrel/passwords.json");
}

// Gives an empty object when there is no session folder, when the file is missing or unreadable,
// or when it holds no JSON object.
QJsonObject all()
{
    QFile file(path());
    return !path().isEmpty() && file.open(QIODevice::ReadOnly)
               ? QJsonDocument::fromJson(file.readAll()).object()
               : QJsonObject();
}

// Empty text when the key is absent or its value is not a string.
QString find(const QString &key)
{
    return all().value(key).toString();
}

// Empty text when kept, else why not.
QString keep(const QString &key, const QString &password)
{
    // Reads the whole map, adds or replaces the key, and writes all of it back. The folder is made
    // first and the permissions narrowed after the write, and the first step that fails gives the
    // text returned.
    if (path().isEmpty())
        return QStringLiteral("no session folder");
    QJsonObject passwords = all();
    passwords.insert(key, password);
    QString error = SafeSave::makeFolder(QFileInfo(path()).path());
    if (error.isEmpty())
        error = SafeSave::write(path(), QJsonDocument(passwords).toJson(QJsonDocument::Compact));
    if (error.isEmpty() && !QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner))
        error = QStringLiteral("cannot keep it to its owner");
    return error;
}

} // namespace SessionPasswords

// The password question's title and the step that Undo takes back.
QString syncWord()
{
    // The third argument tells translators which sense of the word is meant.
    return QCoreApplication::translate(
        "ScheduleSync", "Sync", "The noun: a window's title and the step that Undo takes back");
}

// Two schedules with the same user and server get the same key, so they share a known password and
// a declined one.
QString accountKeyOf(const SyncSettings &settings)
{
    return SyncPasswords::accountKey(settings.user, QUrl::fromUserInput(settings.server));
}

} // namespace

// m_passwords dereferences m_noKeyring when the desktop has no keyring, so m_noKeyring must be
// declared before it.
ScheduleSync::ScheduleSync(Module1 &m, EditHistory &history, ScheduleDocument &document,
                           const Desktop &desktop, const Preferences &preferences, QWidget *window)
    : m(m)
    , m_history(history)
    , m_document(document)
    , m_desktop(desktop)
    , m_preferences(preferences)
    , m_window(window)
    , m_noKeyring(desktop.keyring ? nullptr : std::make_unique<NoKeyring>())
    , m_passwords(desktop.keyring ? *desktop.keyring : *m_noKeyring)
    , m_engine(*this)
{
    // Each save restarts the timer, so a burst of saves gives one sync AfterSave after the last of
    // them.
    m_afterSave.setSingleShot(true);
    m_afterSave.setInterval(AfterSave);
    connect(&m_afterSave, &QTimer::timeout, this, [this] { start(Trigger::Automatic); });
    m_every.setInterval(Every);
    connect(&m_every, &QTimer::timeout, this, [this] { start(Trigger::Automatic); });
    m_every.start();
    // Clears a finished sync's summary a minute after it is shown, unless another notice replaced
    // it first.
    m_noticeEnds.setSingleShot(true);
    m_noticeEnds.setInterval(std::chrono::minutes(1));
    connect(&m_noticeEnds, &QTimer::timeout, this, [this] { m_document.showNotice({}); });

    connect(&m_engine, &SyncEngine::progress, this,
            [this](const QString &what, qsizetype done, qsizetype total) {
                // For example "Syncing: Reading events (3 of 10)..."; a total of 0 leaves out the
                // count.
                showNotice(total > 0 ? tr("Syncing: %1 (%2 of %3)...",
                                          "%1 is what the sync does, such as Reading events")
                                           .arg(what)
                                           .arg(done)
                                           .arg(total)
                                     : tr("Syncing: %1...").arg(what));
            });
    connect(&m_engine, &SyncEngine::finished, this, [this](const SyncResult &result) {
        // m_path is cleared before anything else so that it names only a sync under way. The
        // calendar's name is stored only when the file still has set-up settings and the name
        // differs.
        const QString path = m_path;
        m_path.clear();
        if (result.ok) {
            SyncSettings settings = SyncSettings::load(*m_desktop.settings, path);
            if (settings.isSetUp() && settings.calendarName != result.calendarName) {
                settings.calendarName = result.calendarName;
                // Only the name the summary shows: a failure here changes nothing else.
                (void)settings.save(*m_desktop.settings, path);
            }
        }
        // Kept for the settings dialog, which shows the last sync.
        m_lastSummary = result.summary();
        showNotice(m_lastSummary);
        m_noticeEnds.start();
        Q_EMIT synced(result);
    });
    // What each change of an appointment was, for the sync that sends it.
    connect(&m.edits(), &ScheduleEdits::scheduleChanged, this,
            [this](const ScheduleChange &change) {
                // Only edits of one appointment are recorded, and only for a saved file with
                // set-up settings. The record pairs the keys of the appointment before and after
                // the edit.
                if (change.kind != ScheduleChange::Changed)
                    return;
                const QString path = settingsPath();
                if (path.isEmpty() || !SyncSettings::load(*m_desktop.settings, path).isSetUp())
                    return;
                const AppointmentStore &store = this->m.appointments;
                const Appointment after = store.at(store.count());
                const auto key = [](const Appointment &a) {
                    return valueKey(a.clientName.toUtf8(), a.note.toUtf8(), a.apptTime.toUtf8());
                };
                if (const QString error =
                        SyncBaseFile(path).recordChange({key(change.before), key(after)});
                    !error.isEmpty())
                    showNotice(error);
            });
    // A schedule opened, or read again, is synced; one that replaces the
    // schedule of a sync under way stops that sync first.
    connect(&m.edits(), &ScheduleEdits::scheduleChanged, this,
            [this](const ScheduleChange &change) {
                // Cancelling and bumping m_starts drops any password lookup from an earlier start.
                // The zero-delay timer starts the new sync once the current signal has been
                // handled.
                if (!change.wholeStore())
                    return;
                m_engine.cancel();
                ++m_starts;
                QTimer::singleShot(0, this, [this] { start(Trigger::Automatic); });
            });
}

ScheduleSync::~ScheduleSync()
{
    // Callbacks that come later check their QPointer guard and do nothing once this object is
    // gone.
    m_engine.cancel();
}

QString ScheduleSync::settingsPath() const
{
    // The absolute path, so every name of the same file finds the same settings; empty while the
    // schedule was never saved.
    return m.strScheduleFile.isEmpty() ? QString()
                                       : QFileInfo(m.strScheduleFile).absoluteFilePath();
}

void ScheduleSync::showNotice(const QString &text)
{
    // Stopping the timer keeps an earlier result's minute from clearing this notice.
    m_noticeEnds.stop();
    m_document.showNotice(text);
}

void ScheduleSync::showSettings()
{
    // Settings are kept per file, so a schedule that was never saved must be saved first; a Save
    // As that gives false stops here.
    if (m.strScheduleFile.isEmpty() && !m_document.fileSaveAs())
        return;
    const QString path = settingsPath();
    const SyncSettings before = SyncSettings::load(*m_desktop.settings, path);
    const auto showDialog = [this, path, before,
                             guard = QPointer<ScheduleSync>(this)](const Keyring::Answer &answer) {
        // The keyring may answer after this object is gone.
        if (!guard)
            return;
        frmSyncSettings dialog(before, answer.password, m_window);
        dialog.setTimeZone(m.edits().timeZone());
        dialog.setLastSync(m_lastSummary);
        // A different schedule file than when the dialog opened means the settings would belong to
        // another file, so they are dropped.
        if (dialog.exec() != QDialog::Accepted || path != settingsPath())
            return;
        // The time zone is an undoable step pushed before the settings are saved, so it stays even
        // when saving the settings fails.
        if (dialog.timeZone() != m.edits().timeZone())
            m_history.push(tr("Change Time Zone", "The step that Undo takes back"),
                           [zone = dialog.timeZone()](ScheduleEdits &e) { e.setTimeZone(zone); });
        const SyncSettings after = dialog.settings();
        if (const QString error = after.save(*m_desktop.settings, path); !error.isEmpty()) {
            m_desktop.messages->showError(m_window, error);
            return;
        }
        // Settings that are not set up are saved, but no password is kept and no sync runs.
        if (!after.isSetUp())
            return;
        const QString key = accountKeyOf(after);
        // The account is no longer treated as declined, so automatic syncs may ask for its
        // password again.
        m_refused.remove(key);
        m_passwords.remember(key, dialog.password(), [this](const QString &error) {
            // Kept for this run all the same; the next start asks again.
            if (!error.isEmpty())
                m_document.showNote(tr("The keyring did not take the password: %1").arg(error));
        });
        start(Trigger::User);
    };
    // The dialog shows the password known this run, or the keyring's.
    if (before.isSetUp())
        m_passwords.find(accountKeyOf(before), showDialog);
    else
        showDialog({});
}

void ScheduleSync::syncNow()
{
    start(Trigger::User);
}

void ScheduleSync::scheduleSaved()
{
    m_afterSave.start();
}

void ScheduleSync::start(Trigger trigger)
{
    // One sync at a time, and one question for its password.
    if (m_engine.isRunning() || m_asking)
        return;
    // An open editor or chooser holds store positions a sync would move: the
    // timers' syncs wait for the next turn.
    if (trigger == Trigger::Automatic && QApplication::activeModalWidget())
        return;
    // Without a file or set-up settings, a user's start opens the settings and an automatic one
    // does nothing.
    const QString path = settingsPath();
    const SyncSettings settings =
        path.isEmpty() ? SyncSettings() : SyncSettings::load(*m_desktop.settings, path);
    if (!settings.isSetUp()) {
        if (trigger == Trigger::User)
            showSettings();
        return;
    }
    const QString key = accountKeyOf(settings);
    const quint64 started = ++m_starts;
    m_passwords.find(key, [=, guard = QPointer<ScheduleSync>(this)](const Keyring::Answer &answer) {
        // Drops the answer when this object is gone, when a later start or a whole new schedule
        // bumped m_starts, or when a sync already runs.
        if (!guard || started != m_starts || m_engine.isRunning())
            return;
        // The session file is read only when there is no keyring, and a password found there wins
        // over the keyring's status.
        const bool noKeyring = answer.status == Keyring::Status::NoKeyring;
        if (const QString kept = noKeyring ? SessionPasswords::find(key) : QString();
            !kept.isEmpty()) {
            run(settings, kept);
            return;
        }
        switch (answer.status) {
        case Keyring::Status::Ok:
            run(settings, answer.password);
            return;
        case Keyring::Status::Failed:
            report(tr("the keyring refused the password for %1: %2").arg(key, answer.error));
            return;
        // Any other status, NoKeyring among them, goes on to ask the user.
        default:
            break;
        }
        // Asked once per start; a sync that runs by itself does not ask again
        // once the user declined.
        if (trigger == Trigger::Automatic && m_refused.contains(key))
            return;
        // While the question is open, further starts return at once.
        m_asking = true;
        bool remember = false;
        const QString password = m_desktop.messages->inputBox(
            m_window,
            {tr("Password of %1 on %2:", "%1 is the user name, %2 the server")
                 .arg(settings.user,
                      CalDavClient::serverName(QUrl::fromUserInput(settings.server))),
             syncWord(), QString(), true,
             noKeyring && !SessionPasswords::path().isEmpty()
                 ? tr("&Remember for this session", "Until the user logs out")
                 : QString(),
             &remember});
        m_asking = false;
        if (remember) {
            if (const QString error = SessionPasswords::keep(key, password); !error.isEmpty())
                showNotice(tr("The password is kept for this run only: %1").arg(error));
        }
        // A later start or a new schedule while the question was open makes this answer stale; a
        // password kept for the session stays kept.
        if (!guard || started != m_starts)
            return;
        // An empty password counts as declined: automatic syncs will not ask for this key until
        // the user types one or saves the settings.
        if (password.isEmpty()) {
            m_refused.insert(key);
            report(tr("no password was given for %1").arg(key));
            return;
        }
        m_refused.remove(key);
        // A keyring that does not take it is ignored here; the password is still used for this
        // sync.
        m_passwords.remember(key, password, [](const QString &) {});
        run(settings, password);
    });
}

void ScheduleSync::run(const SyncSettings &settings, const QString &password)
{
    // Records which file's settings this sync belongs to, for finished and confirmRemovals.
    m_path = settingsPath();
    m_engine.start({QUrl(settings.calendar), settings.calendarName, settings.user, password},
                   {m_preferences.appointmentLength, {}, m_preferences.reminderLead});
}

void ScheduleSync::report(const QString &error)
{
    // A failure before the engine ran is reported like a finished sync, so listeners of synced see
    // it too.
    SyncResult result;
    result.error = error;
    result.saved = !m.blnModified;
    showNotice(result.summary());
    m_noticeEnds.start();
    Q_EMIT synced(result);
}

const AppointmentStore &ScheduleSync::appointments() const
{
    return m.appointments;
}

QByteArray ScheduleSync::timeZone() const
{
    return m.edits().timeZone();
}

// Everything a sync changes in the schedule comes through here at once: one
// step for the user to take back.
void ScheduleSync::apply(const SyncBatch &batch)
{
    // The whole batch becomes one step named Sync that a single Undo takes back.
    m_history.push(syncWord(), [&](ScheduleEdits &edits) { batch.applyTo(edits); });
}

void ScheduleSync::save(std::function<void(const QString &error)> done)
{
    // Nothing unsaved means nothing to write, and the engine goes on at once without an error.
    if (!m.blnModified) {
        done({});
        return;
    }
    // A save that waits for its folder goes on by itself; the sync does not
    // wait for it.
    if (m_document.fileSave())
        done({});
    else
        done(tr("Cannot save \"%1\"").arg(m.strScheduleFile));
}

void ScheduleSync::confirmRemovals(qsizetype removed, qsizetype synced,
                                   std::function<void(bool yes)> answer)
{
    // Example: with 2 of 10 synced appointments gone, the text says the calendar no longer holds 2
    // of the 10.
    const QString calendar = SyncSettings::load(*m_desktop.settings, m_path).calendarName;
    const QString text =
        tr("The calendar %1 no longer holds %2 of the %3 appointments synced with it.\n\n"
           "Remove them from this schedule too? No changes nothing, and the next sync asks "
           "again.")
            .arg(calendar)
            .arg(removed)
            .arg(synced);
    // Only Yes removes anything; No is the default answer.
    answer(m_desktop.messages->msgBox(m_window, {syncWord(), text, MessageRequest::YesNo,
                                                 Answer::No, MessageRequest::Warning}) ==
           Answer::Yes);
}
