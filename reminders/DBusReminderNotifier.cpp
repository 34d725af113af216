/*
 * Shows reminders through asynchronous calls on the session bus. The first show asks
 * GetCapabilities, and notices that arrive meanwhile wait in m_waiting. Once answered, all are
 * sent, with the body escaped if the service lists body-markup. Each Notify reply's id maps to its
 * notice until NotificationClosed, so an ActionInvoked for default or open emits opened. Failures
 * reach unavailable at most once per notifier.
 */
#include "DBusReminderNotifier.h"

#include "AppInfo.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <cstddef>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");

// Clicking the bubble and its "Open" button both open the day.
const QString DefaultAction = QStringLiteral("default");
const QString OpenAction = QStringLiteral("open");

QDBusConnection bus()
{
    return QDBusConnection::sessionBus();
}

QDBusMessage notificationsCall(const QString &method)
{
    return QDBusMessage::createMethodCall(Service, Path, Interface, method);
}

} // namespace

DBusReminderNotifier::DBusReminderNotifier(QObject *parent)
    : ReminderNotifier(parent)
{
    // Without a session bus these fail, and so does the first reminder, which
    // then says so.
    QDBusConnection b = bus();
    b.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
              SLOT(actionInvoked(uint, QString)));
    b.connect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
              SLOT(notificationClosed(uint, uint)));
}

void DBusReminderNotifier::show(const ReminderNotice &notice)
{
    // Without a session bus a call never answers, not even with an error.
    if (const QDBusConnection b = bus(); !b.isConnected()) {
        failed(b.lastError());
        return;
    }
    if (m_capabilities == Capabilities::Known) {
        send(notice);
        return;
    }
    // While the question is out, new notices only wait; they go out with the rest when it is
    // answered.
    m_waiting.push_back(notice);
    if (m_capabilities == Capabilities::Unknown)
        askCapabilities();
}

void DBusReminderNotifier::askCapabilities()
{
    m_capabilities = Capabilities::Asked;
    // Counts the notices present when asked: with 2 waiting and 1 more arriving, an error drops
    // the first 2, and the third asks again with m_askedFor 1.
    m_askedFor = m_waiting.size();
    auto *call = new QDBusPendingCallWatcher(
        bus().asyncCall(notificationsCall(QStringLiteral("GetCapabilities"))), this);
    connect(call, &QDBusPendingCallWatcher::finished, this,
            &DBusReminderNotifier::capabilitiesAnswered);
}

void DBusReminderNotifier::capabilitiesAnswered(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    const QDBusPendingReply<QStringList> reply = *call;
    if (reply.isError()) {
        // The reminders asked for cannot be shown. Those that came while the
        // question was out ask again, as the service may have started by
        // then; so does the next one.
        m_waiting.erase(m_waiting.begin(), m_waiting.begin() + std::ptrdiff_t(m_askedFor));
        m_capabilities = Capabilities::Unknown;
        failed(reply.error());
        if (!m_waiting.empty())
            askCapabilities();
        return;
    }
    std::vector<ReminderNotice> waiting;
    waiting.swap(m_waiting);
    m_capabilities = Capabilities::Known;
    // Fixed for the rest of the run once the capabilities are Known.
    m_bodyMarkup = reply.value().contains(QStringLiteral("body-markup"));
    for (const ReminderNotice &notice : waiting)
        send(notice);
}

void DBusReminderNotifier::send(const ReminderNotice &notice)
{
    QDBusMessage message = notificationsCall(QStringLiteral("Notify"));
    // A service that reads markup would take "<" or "&" in a note for a tag.
    const QString body = m_bodyMarkup ? notice.body.toHtmlEscaped() : notice.body;
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QString::fromLatin1(AppInfo::Id)}};
    const QString open = tr("Open", "The button in a reminder's bubble that opens its day");
    // Notify takes app name, replaces-id 0 for a new bubble, icon, summary, body, actions as
    // key/label pairs, hints, and expire timeout -1 for the service's default.
    message << notice.appName << uint(0) << notice.iconName << notice.summary << body
            << QStringList{DefaultAction, open, OpenAction, open} << hints << qint32(-1);
    auto *watcher = new QDBusPendingCallWatcher(bus().asyncCall(message), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, notice](QDBusPendingCallWatcher *call) {
                call->deleteLater();
                const QDBusPendingReply<uint> reply = *call;
                if (reply.isError())
                    failed(reply.error());
                else
                    m_shown.insert(reply.value(), notice);
            });
}

void DBusReminderNotifier::failed(const QDBusError &error)
{
    // Never reset, so later failures stay silent.
    if (m_failureReported)
        return;
    m_failureReported = true;
    Q_EMIT unavailable(tr("Reminders cannot be shown: the desktop's notification "
                          "service does not answer (%1).")
                           .arg(error.message()));
}

void DBusReminderNotifier::actionInvoked(uint id, const QString &action)
{
    if (action != DefaultAction && action != OpenAction)
        return;
    // Ids this notifier did not record, or already closed, are ignored.
    const auto shown = m_shown.constFind(id);
    if (shown != m_shown.constEnd())
        Q_EMIT opened(*shown);
}

void DBusReminderNotifier::notificationClosed(uint id, uint)
{
    // The close reason is ignored; the id goes whatever the reason.
    m_shown.remove(id);
}
