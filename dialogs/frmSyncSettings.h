#pragma once

#include "CalDavClient.h"
#include "CalendarDiscovery.h"
#include "SyncSettings.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QNetworkAccessManager;

// Sync Settings: a server's or a calendar's address, a user name and a
// password. OK looks for the calendars behind the address without blocking
// the window; where there are several it lists them by name to pick one, and
// it closes once one calendar is known. An empty address turns sync off.
// It also shows and changes the schedule's time zone, and shows the last
// sync's whole summary.
class frmSyncSettings : public QDialog
{
    Q_OBJECT

public:
    // network, when given, is used and not owned.
    frmSyncSettings(const SyncSettings &settings, const QString &password, QWidget *parent,
                    QNetworkAccessManager *network = nullptr);

    // After OK: the settings, with the calendar found; empty for sync off.
    SyncSettings settings() const { return m_settings; }
    QString password() const;
    // The schedule's zone as an IANA id; empty: this computer's.
    void setTimeZone(const QByteArray &zone);
    QByteArray timeZone() const;
    // The summary of the last sync, shown whole; empty: none this run.
    void setLastSync(const QString &summary);

public Q_SLOTS:
    void accept() override;

private:
    void found(const QList<CalendarInfo> &calendars, const QString &error);
    void forgetCalendars();
    void setBusy(bool busy);

    QLineEdit *txtServer;
    QLineEdit *txtUser;
    QLineEdit *txtPassword;
    QListWidget *lstCalendars;
    QComboBox *cmbTimeZone;
    QLabel *lblLastSync;
    QLabel *lblMessage;
    QDialogButtonBox *m_buttons;
    CalDavClient m_client;
    SyncSettings m_settings;
    quint64 m_search = 0; // which search an answer belongs to
};
