#pragma once

#include "ReminderNotifier.h"

#include <QHash>

#include <vector>

class QDBusError;
class QDBusPendingCallWatcher;

// Reminders through the desktop's notification service,
// org.freedesktop.Notifications on the session bus. Every call is
// asynchronous, so a service that hangs cannot freeze the window. The service's
// capabilities are asked before the first reminder: a note goes as markup,
// escaped, only to a service that reads the body as markup.
class DBusReminderNotifier : public ReminderNotifier
{
    Q_OBJECT

public:
    explicit DBusReminderNotifier(QObject *parent = nullptr);

    void show(const ReminderNotice &notice) override;

private Q_SLOTS:
    void actionInvoked(uint id, const QString &action);
    void notificationClosed(uint id, uint reason);

private:
    void askCapabilities();
    void capabilitiesAnswered(QDBusPendingCallWatcher *call);
    void send(const ReminderNotice &notice);
    void failed(const QDBusError &error);

    enum class Capabilities { Unknown, Asked, Known };
    Capabilities m_capabilities = Capabilities::Unknown;
    bool m_bodyMarkup = false;
    bool m_failureReported = false;
    std::vector<ReminderNotice> m_waiting; // until the capabilities are known
    size_t m_askedFor = 0;               // the first of m_waiting, there when the question went out
    QHash<uint, ReminderNotice> m_shown; // by the service's id, until closed
};
