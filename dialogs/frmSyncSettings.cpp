/*
 * Edits how a schedule syncs with a CalDAV server: the address, user name, password, calendar and
 * time zone. OK runs accept(), which either settles the settings or starts a search for calendars
 * through m_client and leaves the dialog open. found() fills the list from the answer and accepts
 * at once when exactly one calendar comes back. m_search numbers the searches, so the answer to an
 * older search is dropped. Editing the address, user name or password calls forgetCalendars, which
 * aborts the search and empties the list.
 */
#include "frmSyncSettings.h"

#include "ScheduleZone.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimeZone>
#include <QVBoxLayout>

namespace {

QLineEdit *field(const char *name, const QString &text, QWidget *parent)
{
    auto *control = new QLineEdit(text, parent);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

} // namespace

frmSyncSettings::frmSyncSettings(const SyncSettings &settings, const QString &password,
                                 QWidget *parent, QNetworkAccessManager *network)
    : QDialog(parent)
    , txtServer(field("txtServer", settings.server, this))
    , txtUser(field("txtUser", settings.user, this))
    , txtPassword(field("txtPassword", password, this))
    , lstCalendars(new QListWidget(this))
    , cmbTimeZone(new QComboBox(this))
    , lblLastSync(new QLabel(this))
    , lblMessage(new QLabel(this))
    , m_buttons(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this))
    , m_client(network)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("frmSyncSettings"));
    setWindowTitle(tr("Sync Settings"));
    txtServer->setPlaceholderText(QStringLiteral("https://dav.example.com/"));
    txtServer->setMinimumWidth(320);
    txtPassword->setEchoMode(QLineEdit::Password);
    lstCalendars->setObjectName(QStringLiteral("lstCalendars"));
    // Room for a few calendars; more scroll.
    lstCalendars->setMaximumHeight(lstCalendars->fontMetrics().height() * 6);
    cmbTimeZone->setObjectName(QStringLiteral("cmbTimeZone"));
    // The first entry is no zone of its own: the schedule then follows this
    // computer, as every schedule did before it named one.
    cmbTimeZone->addItem(tr("This computer's (%1)", "A time zone")
                             .arg(QString::fromUtf8(ScheduleZone::systemId())),
                         QByteArray());
    // After that entry comes each zone id the system knows, with the id as both its text and its
    // data.
    for (const QByteArray &id : QTimeZone::availableTimeZoneIds())
        cmbTimeZone->addItem(QString::fromUtf8(id), id);
    lblLastSync->setObjectName(QStringLiteral("lblLastSync"));
    lblLastSync->setWordWrap(true);
    lblLastSync->setTextFormat(Qt::PlainText);
    lblLastSync->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblLastSync->hide();
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    lblMessage->setTextFormat(Qt::PlainText);
    m_buttons->setObjectName(QStringLiteral("cmdButtons"));

    auto *form = new QFormLayout;
    form->addRow(tr("&Address:"), txtServer);
    form->addRow(tr("&User name:"), txtUser);
    form->addRow(tr("&Password:"), txtPassword);
    form->addRow(tr("&Calendar:", "A calendar on the CalDAV server"), lstCalendars);
    form->addRow(tr("&Time zone:", "The zone the schedule's times are meant in"), cmbTimeZone);
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("The address of a CalDAV server, or of one calendar "
                                "on it. Leave it empty to stop syncing this "
                                "schedule."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    layout->addLayout(form);
    layout->addWidget(lblLastSync);
    layout->addWidget(lblMessage);
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &frmSyncSettings::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &frmSyncSettings::reject);

    // Saved settings show their calendar name as the only row, with no url data; accept() uses
    // that missing data to tell this row apart from one found by a search.
    if (settings.isSetUp())
        lstCalendars->addItem(settings.calendarName);
    lstCalendars->setCurrentRow(0);
    // Another address or account has other calendars.
    for (QLineEdit *edit : {txtServer, txtUser, txtPassword})
        connect(edit, &QLineEdit::textEdited, this, &frmSyncSettings::forgetCalendars);
}

QString frmSyncSettings::password() const
{
    return txtPassword->text();
}

// Matches by data. An id that is not in the list is appended and chosen, so timeZone() gives it
// back unchanged.
void frmSyncSettings::setTimeZone(const QByteArray &zone)
{
    int row = cmbTimeZone->findData(zone);
    if (row < 0) {
        // A zone this computer does not know stays as the file names it.
        cmbTimeZone->addItem(QString::fromUtf8(zone), zone);
        row = cmbTimeZone->count() - 1;
    }
    cmbTimeZone->setCurrentIndex(row);
}

QByteArray frmSyncSettings::timeZone() const
{
    return cmbTimeZone->currentData().toByteArray();
}

void frmSyncSettings::setLastSync(const QString &summary)
{
    lblLastSync->setText(tr("Last sync: %1").arg(summary));
    // An empty summary hides the whole line.
    lblLastSync->setVisible(!summary.isEmpty());
}

// Raising m_search first means the callback of any search still running no longer matches, so its
// answer is never shown. setBusy(false) enables OK again.
void frmSyncSettings::forgetCalendars()
{
    ++m_search;
    m_client.abort();
    setBusy(false);
    lstCalendars->clear();
    lblMessage->clear();
}

// Decides in order: an empty address resets the settings to a default SyncSettings and closes; a
// calendar chosen from a search is taken; a saved calendar is kept; otherwise a search starts and
// the dialog stays open.
void frmSyncSettings::accept()
{
    const QString server = txtServer->text().trimmed();
    if (server.isEmpty()) {
        m_settings = SyncSettings();
        QDialog::accept();
        return;
    }
    // Only rows from a search carry a url under Qt::UserRole. The url is stored as text, and the
    // row's name is stored as the calendar name.
    if (lstCalendars->currentItem() && lstCalendars->currentItem()->data(Qt::UserRole).isValid()) {
        m_settings = {server, txtUser->text(),
                      lstCalendars->currentItem()->data(Qt::UserRole).toUrl().toString(),
                      lstCalendars->currentItem()->text()};
        QDialog::accept();
        return;
    }
    // The calendar kept from before, while nothing that finds it changed.
    if (lstCalendars->currentItem() && m_settings.isSetUp()) {
        QDialog::accept();
        return;
    }
    // fromUserInput also accepts an address typed without a scheme.
    const QUrl address = QUrl::fromUserInput(server);
    setBusy(true);
    lblMessage->setText(
        tr("Looking for calendars at %1...").arg(CalDavClient::serverName(address)));
    m_client.setCredentials(txtUser->text(), txtPassword->text());
    // The number is captured with this. If forgetCalendars or another OK raises m_search before
    // the answer comes, the answer is ignored and found() is not called.
    const quint64 search = ++m_search;
    discoverCalendars(m_client, address,
                      [this, search](const QList<CalendarInfo> &calendars, const QString &error) {
                          if (search == m_search)
                              found(calendars, error);
                      });
}

// On an error the list stays empty and the message shows, with OK enabled again so the user can
// retry. With exactly one calendar, accept() finds a url on row 0 and closes the dialog.
void frmSyncSettings::found(const QList<CalendarInfo> &calendars, const QString &error)
{
    setBusy(false);
    lstCalendars->clear();
    if (!error.isEmpty()) {
        lblMessage->setText(error);
        return;
    }
    for (const CalendarInfo &calendar : calendars) {
        auto *item = new QListWidgetItem(calendar.displayName, lstCalendars);
        item->setData(Qt::UserRole, calendar.url);
        item->setToolTip(calendar.url.toDisplayString());
    }
    lstCalendars->setCurrentRow(0);
    if (calendars.size() == 1) {
        accept();
        return;
    }
    lblMessage->setText(tr("Choose the calendar to keep in step with this schedule."));
    lstCalendars->setFocus();
}

// Only OK is disabled while a search runs; Cancel and the fields stay usable, and editing a field
// ends the search.
void frmSyncSettings::setBusy(bool busy)
{
    m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!busy);
    setCursor(busy ? Qt::BusyCursor : Qt::ArrowCursor);
}
