#include "UnsavedWork.h"

#include "Calendar.h"
#include "DisplayText.h"
#include "MessageBoxes.h"
#include "ScheduleDocument.h"
#include "ScheduleFile.h"
#include "TimeLimit.h"
#include "UnsavedCopy.h"
#include "UnsavedCopyWriter.h"

#include <QCoreApplication>
#include <QLocale>

#include <memory>

namespace {

// What the copies' folder holds for a schedule file.
struct Found {
    QString copy; // empty: nothing to offer
    QString error;
    Schedule schedule;
    QDateTime time;
};

} // namespace

void offerUnsavedCopies(const QString &path, ScheduleDocument &document, UnsavedCopyWriter &writer,
                        MessageBoxes &messages, QWidget *window)
{
    const QStringList files = path.isEmpty() ? QStringList{QString()} : QStringList{path, {}};
    for (const QString &file : files) {
        if (offerUnsavedCopy(file, document, writer, messages, window))
            return;
    }
}

bool offerUnsavedCopy(const QString &file, ScheduleDocument &document, UnsavedCopyWriter &writer,
                      MessageBoxes &messages, QWidget *window)
{
    // A state folder on a network home that no longer answers would hold the window up.
    auto found = std::make_shared<Found>();
    const auto look = [found, file, gate = writer.folderGate()] {
        gate(UnsavedCopy::pathFor(file));
        const QString copy = UnsavedCopy::newerCopyOf(file);
        if (copy.isEmpty())
            return;
        found->error = ScheduleFile::read(copy, found->schedule);
        found->copy = found->error.isEmpty() ? copy : UnsavedCopy::setAside(copy);
        found->time = UnsavedCopy::timeOf(copy);
    };
    // The writer's work first: the copy of changes just given up may still be on
    // its way out, and is not to be offered as left by a crash.
    if (!writer.wait() || !finishesWithin(look, writer.waitLimit())) {
        messages.showError(
            window,
            QCoreApplication::translate("UnsavedWork",
                                        "The folder \"%1\" did not answer within %2 seconds: "
                                        "unsaved changes that %3 kept there are not offered now.",
                                        "%1 is a folder, %3 the program")
                .arg(UnsavedCopy::folder())
                .arg(std::chrono::duration_cast<std::chrono::seconds>(writer.waitLimit()).count())
                .arg(AppTitle));
        return false;
    }
    if (found->copy.isEmpty())
        return false;
    if (!found->error.isEmpty()) {
        messages.showError(window,
                           QCoreApplication::translate(
                               "UnsavedWork", "%1 The unsaved changes in it are kept as \"%2\".",
                               "%1 is the message why the copy cannot be read; %2 a file")
                               .arg(found->error, found->copy));
        return false;
    }
    // As the program writes every date: the C locale read as English.
    const QString when = Calendar::locale().toString(found->time, QLocale::ShortFormat);
    const Answer answer = messages.msgBox(
        window,
        {AppTitle,
         QCoreApplication::translate("UnsavedWork",
                                     "%1 was closed without saving the changes to "
                                     "\"%2\" made at %3.  Restore them?",
                                     "%1 is the program, %2 the schedule, %3 a date and time")
             .arg(AppTitle, DisplayText::cut(found->schedule.name), when),
         MessageRequest::YesNo, Answer::Yes, MessageRequest::NoIcon});
    // Only a deliberate No gives the changes up; a question ended by a
    // signal or a logout keeps the copy for the next start.
    if (answer == Answer::No)
        writer.drop(found->copy);
    if (answer != Answer::Yes)
        return false;
    document.restoreUnsaved(file, found->schedule);
    writer.adopt(found->copy);
    return true;
}
