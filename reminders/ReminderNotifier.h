#pragma once

#include "ReminderNotice.h"

#include <QObject>

// Where reminders are shown: the desktop's notification service, or a stand-in
// that records. Showing never fails for the caller; a notifier that cannot
// show sends unavailable() once for the whole run.
class ReminderNotifier : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void show(const ReminderNotice &notice) = 0;

Q_SIGNALS:
    // The user chose "Open" on a shown reminder.
    void opened(const ReminderNotice &notice);
    // A sentence for the status line: reminders cannot be shown, and why.
    void unavailable(const QString &message);
};
