#pragma once

#include "Desktop.h"
#include "Keyring.h"
#include "SyncEngine.h"
#include "SyncLocalSide.h"
#include "SyncPasswords.h"
#include "SyncSettings.h"

#include <QObject>
#include <QSet>
#include <QTimer>

#include <chrono>
#include <memory>

class EditHistory;
class Module1;
class QNetworkAccessManager;
class QWidget;
class ScheduleDocument;
struct Preferences;

// The window's sync of the open schedule with a CalDAV calendar: Sync
// Settings, Sync Now, and the syncs that run by themselves after a schedule
// is opened, a few seconds after each Save and every 15 minutes while the
// schedule is set up. A sync never blocks the window: it runs on Qt
// Network's own asynchrony, and its progress and result show on the status
// line. The password comes from the keyring, else it is asked once per start.
// Each change of an appointment is recorded for the next sync, which then
// changes the server's event in place, even from the command line.
class ScheduleSync : public QObject, private SyncLocalSide
{
    Q_OBJECT

public:
    // An event sent gets the appointment length of preferences.
    ScheduleSync(Module1 &m, EditHistory &history, ScheduleDocument &document,
                 const Desktop &desktop, const Preferences &preferences, QWidget *window);
    ~ScheduleSync() override;

    static constexpr std::chrono::seconds AfterSave{5};
    static constexpr std::chrono::minutes Every{15};

    // The settings dialog; a schedule never saved is saved first, as its
    // settings belong to its file.
    void showSettings();
    // Syncs now; where the schedule is not set up yet, shows the settings.
    void syncNow();
    // A save by the user: a sync follows a few seconds later.
    void scheduleSaved();

    bool isRunning() const { return m_engine.isRunning(); }
    // Tests shorten the waits.
    void setAfterSave(std::chrono::milliseconds wait) { m_afterSave.setInterval(wait); }

Q_SIGNALS:
    // Each sync's end, with what the status line shows.
    void synced(const SyncResult &result);

private:
    enum class Trigger { User, Automatic };

    void start(Trigger trigger);
    void run(const SyncSettings &settings, const QString &password);
    void report(const QString &error);
    void showNotice(const QString &text);
    QString settingsPath() const;

    // The open schedule as the local side of a sync.
    QString schedulePath() const override { return m_path; }
    const AppointmentStore &appointments() const override;
    QByteArray timeZone() const override;
    void apply(const SyncBatch &batch) override;
    void save(std::function<void(const QString &error)> done) override;
    // Asks the user before a sync removes most of the schedule.
    void confirmRemovals(qsizetype removed, qsizetype synced,
                         std::function<void(bool yes)> answer) override;

    Module1 &m;
    EditHistory &m_history;
    ScheduleDocument &m_document;
    Desktop m_desktop;
    const Preferences &m_preferences;
    QWidget *m_window;
    std::unique_ptr<Keyring> m_noKeyring; // where the program was given none
    SyncPasswords m_passwords;
    SyncEngine m_engine;
    QString m_path;          // the schedule file of the sync under way
    quint64 m_starts = 0;    // a password answer for an older start is dropped
    QSet<QString> m_refused; // accounts whose password the user would not give
    bool m_asking = false;   // the password question is open
    QTimer m_afterSave;
    QTimer m_every;
    QTimer m_noticeEnds;
    QString m_lastSummary; // of the last sync's end, shown in Sync Settings
};
