// Reminders through a real notification service: a small one written here,
// registered on a session bus that this test program starts for itself.
#include "AppointmentStore.h"
#include "DBusReminderNotifier.h"
#include "ManualReminderClock.h"
#include "ReminderScheduler.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QSignalSpy>
#include <QtTest>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace {

const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");

struct NotifyCall {
    QString appName;
    uint replacesId;
    QString icon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int timeout;
};

// The desktop's side of org.freedesktop.Notifications, keeping every Notify.
// It gives notification k (from 0) the id k + 41.
class NotificationsAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    NotificationsAdaptor(QObject *parent, const QStringList &capabilities)
        : QDBusAbstractAdaptor(parent)
        , m_capabilities(capabilities)
    {}

    std::vector<NotifyCall> calls;

public Q_SLOTS:
    QStringList GetCapabilities() { return m_capabilities; }
    uint Notify(const QString &appName, uint replacesId, const QString &icon,
                const QString &summary, const QString &body, const QStringList &actions,
                const QVariantMap &hints, int timeout)
    {
        calls.push_back({appName, replacesId, icon, summary, body, actions, hints, timeout});
        return uint(calls.size()) + 40;
    }
    void CloseNotification(uint) {}
    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion)
    {
        vendor = QStringLiteral("Moxtrel tests");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("test");
    }

Q_SIGNALS:
    void ActionInvoked(uint id, const QString &actionKey);
    void NotificationClosed(uint id, uint reason);

private:
    QStringList m_capabilities;
};

// The service on a bus connection of its own, so that the program's calls and
// the service's signals travel through the bus.
class NotificationService
{
public:
    explicit NotificationService(const QStringList &capabilities = {QStringLiteral("actions"),
                                                                    QStringLiteral("body")})
        : m_name(QStringLiteral("service%1").arg(++s_services))
        , m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, m_name))
        , adaptor(new NotificationsAdaptor(&m_object, capabilities))
    {}
    ~NotificationService()
    {
        // Released at once, not when the bus notices the connection closed.
        m_bus.unregisterService(Service);
        QDBusConnection::disconnectFromBus(m_name);
    }

    bool start() { return m_bus.registerObject(Path, &m_object) && m_bus.registerService(Service); }
    static uint idOf(size_t k) { return uint(k) + 41; }

private:
    static inline int s_services = 0;
    QString m_name;
    QDBusConnection m_bus;
    QObject m_object;

public:
    NotificationsAdaptor *adaptor;
};

// The scheduler on the real notifier, at 9:00 on July 15, 2003.
struct Reminders {
    Reminders()
        : clock(QDateTime(QDate(2003, 7, 15), QTime(9, 0)))
        , scheduler(clock, notifier)
    {}
    void open(const AppointmentStore &store)
    {
        scheduler.replacedAll(store);
        clock.advanceTo(clock.now());
    }

    ManualReminderClock clock;
    DBusReminderNotifier notifier;
    ReminderScheduler scheduler;
};

ReminderNotice noticeFor(const QString &client)
{
    ReminderNotice notice;
    notice.appName = QStringLiteral("Moxtrel");
    notice.summary = QStringLiteral("9:00 AM ") + client;
    return notice;
}

} // namespace

class NotificationsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void notifyCarriesTheReminder_data();
    void notifyCarriesTheReminder();
    void actionOpensTheDayOfItsReminder();
    void missingServiceIsReportedOnce();
};

void NotificationsTest::notifyCarriesTheReminder_data()
{
    QTest::addColumn<QStringList>("capabilities");
    QTest::addColumn<QString>("body");

    QTest::newRow("service of plain text")
        << QStringList{"actions", "body"} << QStringLiteral("Paid <b>half</b> & more");
    QTest::newRow("service that reads markup: the note escaped")
        << QStringList{"actions", "body", "body-markup"}
        << QStringLiteral("Paid &lt;b&gt;half&lt;/b&gt; &amp; more");
}

void NotificationsTest::notifyCarriesTheReminder()
{
    QFETCH(QStringList, capabilities);
    QFETCH(QString, body);

    NotificationService service(capabilities);
    QVERIFY(service.start());
    Reminders r;
    AppointmentStore store;
    store.append(QStringLiteral("Ann Smith"), QStringLiteral("Paid <b>half</b> & more"),
                 QStringLiteral("07/15/2003 09:10"));
    r.open(store);

    QTRY_COMPARE(service.adaptor->calls.size(), size_t(1));
    const NotifyCall &call = service.adaptor->calls[0];
    QCOMPARE(call.appName, QStringLiteral("Moxtrel"));
    QCOMPARE(call.replacesId, 0u);
    QCOMPARE(call.icon, QStringLiteral("org.moxtrel.Moxtrel"));
    QCOMPARE(call.summary, QStringLiteral("9:10 AM Ann Smith"));
    QCOMPARE(call.body, body);
    QCOMPARE(call.actions, (QStringList{"default", "Open", "open", "Open"}));
    QCOMPARE(call.hints.value(QStringLiteral("desktop-entry")).toString(),
             QStringLiteral("org.moxtrel.Moxtrel"));
    QCOMPARE(call.timeout, -1);
}

void NotificationsTest::actionOpensTheDayOfItsReminder()
{
    NotificationService service;
    QVERIFY(service.start());
    Reminders r;
    AppointmentStore store;
    store.append(QStringLiteral("Ann"), QStringLiteral("Paid"), QStringLiteral("07/15/2003 09:10"));
    store.append(QStringLiteral("Bob"), QString(), QStringLiteral("07/15/2003 09:05"));
    r.open(store);
    QTRY_COMPARE(service.adaptor->calls.size(), size_t(2));
    QCOMPARE(service.adaptor->calls[0].summary, QStringLiteral("9:05 AM Bob"));
    QCOMPARE(service.adaptor->calls[1].summary, QStringLiteral("9:10 AM Ann"));
    const uint bob = NotificationService::idOf(0);
    const uint ann = NotificationService::idOf(1);

    QSignalSpy open(&r.scheduler, &ReminderScheduler::openDayRequested);
    Q_EMIT service.adaptor->ActionInvoked(ann, QStringLiteral("open"));
    QTRY_COMPARE(open.count(), 1);
    QCOMPARE(open[0][0].value<QDate>(), QDate(2003, 7, 15));
    const AppointmentValues annValues{QStringLiteral("Ann"), QStringLiteral("Paid"),
                                      QStringLiteral("07/15/2003 09:10")};
    QVERIFY(open[0][1].value<AppointmentValues>() == annValues);

    // A closed reminder, someone else's and an action of another name open
    // nothing; clicking the bubble opens like the button.
    Q_EMIT service.adaptor->NotificationClosed(bob, 2);
    Q_EMIT service.adaptor->ActionInvoked(bob, QStringLiteral("open"));
    Q_EMIT service.adaptor->ActionInvoked(99, QStringLiteral("open"));
    Q_EMIT service.adaptor->ActionInvoked(ann, QStringLiteral("snooze"));
    Q_EMIT service.adaptor->ActionInvoked(ann, QStringLiteral("default"));
    QTRY_COMPARE(open.count(), 2);
    QVERIFY(open[1][1].value<AppointmentValues>() == annValues);
}

void NotificationsTest::missingServiceIsReportedOnce()
{
    DBusReminderNotifier notifier;
    QSignalSpy unavailable(&notifier, &ReminderNotifier::unavailable);
    QSignalSpy opened(&notifier, &ReminderNotifier::opened);
    notifier.show(noticeFor(QStringLiteral("A")));
    QTRY_COMPARE(unavailable.count(), 1);
    QVERIFY(unavailable[0][0].toString().startsWith(
        QStringLiteral("Reminders cannot be shown: the desktop's notification service")));

    // B asks again while the service is missing. It starts before B's failure
    // is in (no event is handled in between), and C comes meanwhile: C waits
    // for that failure and must then ask again rather than be given up with B.
    notifier.show(noticeFor(QStringLiteral("B")));
    NotificationService service;
    QVERIFY(service.start());
    notifier.show(noticeFor(QStringLiteral("C")));
    QTRY_COMPARE(service.adaptor->calls.size(), size_t(1));
    QCOMPARE(service.adaptor->calls[0].summary, QStringLiteral("9:00 AM C"));
    // B's failure came in before C was asked for, and was not told again.
    QCOMPARE(unavailable.count(), 1);
    Q_EMIT service.adaptor->ActionInvoked(NotificationService::idOf(0), QStringLiteral("open"));
    QTRY_COMPARE(opened.count(), 1);
    QCOMPARE(service.adaptor->calls.size(), size_t(1));
}

int main(int argc, char **argv)
{
    // Each run on a session bus of its own: no test reaches the desktop's bus
    // or its notification service, and every service there is the test's.
    if (qgetenv("MOXTREL_TEST_BUS") != "own") {
        qputenv("MOXTREL_TEST_BUS", "own");
        QByteArray config = "--config-file=" MOXTREL_TEST_DATA "/session-bus.conf";
        std::vector<char *> args{const_cast<char *>("dbus-run-session"), config.data(),
                                 const_cast<char *>("--")};
        args.insert(args.end(), argv, argv + argc);
        args.push_back(nullptr);
        execvp(args[0], args.data());
        std::fprintf(stderr, "Cannot run dbus-run-session: %s. scripts/deps.sh installs it.\n",
                     std::strerror(errno));
        return 1;
    }
    QCoreApplication app(argc, argv);
    NotificationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_notifications.moc"
