#include "UnsavedWork.h"

#include "DisplayText.h"
#include "MessageBoxes.h"
#include "ScheduleDocument.h"
#include "ScheduleFile.h"
#include "UnsavedCopy.h"
#include "UnsavedCopyWriter.h"

#include <QFile>
#include <QLocale>

void offerUnsavedCopies(const QString &path, ScheduleDocument &document, UnsavedCopyWriter &writer,
                        MessageBoxes &messages, QWidget *window)
{
    const QStringList files = path.isEmpty() ? QStringList{QString()} : QStringList{path, {}};
    for (const QString &file : files) {
        const QString copy = UnsavedCopy::newerCopyOf(file);
        if (copy.isEmpty())
            continue;
        Schedule schedule;
        if (const QString error = ScheduleFile::read(copy, schedule); !error.isEmpty()) {
            messages.showError(window,
                               QStringLiteral("%1 The unsaved changes in it are kept as \"%2\".")
                                   .arg(error, UnsavedCopy::setAside(copy)));
            continue;
        }
        const QString when = QLocale().toString(UnsavedCopy::timeOf(copy), QLocale::ShortFormat);
        const Answer answer =
            messages.msgBox(window, {AppTitle,
                                     QStringLiteral("%1 was closed without saving the changes to "
                                                    "\"%2\" made at %3.  Restore them?")
                                         .arg(AppTitle, DisplayText::cut(schedule.name), when),
                                     MessageRequest::YesNo, Answer::Yes, MessageRequest::NoIcon});
        // Only a deliberate No gives the changes up; a question ended by a
        // signal or a logout keeps the copy for the next start.
        if (answer == Answer::No)
            QFile::remove(copy);
        if (answer != Answer::Yes)
            continue;
        document.restoreUnsaved(file, schedule);
        writer.adopt(copy);
        return;
    }
}
