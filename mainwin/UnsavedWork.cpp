#include "UnsavedWork.h"

#include "DisplayText.h"
#include "MessageBoxes.h"
#include "ScheduleDocument.h"
#include "ScheduleFile.h"
#include "TimeLimit.h"
#include "UnsavedCopy.h"
#include "UnsavedCopyWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <memory>

namespace {

// A copy left behind, read.
struct Found {
    UnsavedCopy::Leftover left;
    QString error; // it cannot be read, and was set aside as aside
    QString aside;
    Schedule schedule;
    FileStamp stamp; // of its file, as it is now
};

QString absolute(const QString &file)
{
    return file.isEmpty() ? file : QDir::cleanPath(QFileInfo(file).absoluteFilePath());
}

QString question(const Found &found, const QString &opening)
{
    const QString when = QLocale().toString(found.left.time, QLocale::ShortFormat);
    const QString schedule = DisplayText::cut(found.schedule.name);
    QString text =
        found.left.file.isEmpty() || found.left.file == opening
            ? QCoreApplication::translate("UnsavedWork",
                                          "%1 was closed without saving the changes to "
                                          "\"%2\" made at %3.  Restore them?",
                                          "%1 is the program, %2 the schedule, %3 a date and time")
                  .arg(AppTitle, schedule, when)
            : QCoreApplication::translate(
                  "UnsavedWork",
                  "%1 was closed without saving the changes to \"%2\" in \"%3\" made at %4.  "
                  "Restore them?",
                  "%1 is the program, %2 the schedule, %3 its file, %4 a date and time")
                  .arg(AppTitle, schedule, DisplayText::cut(found.left.file), when);
    if (found.left.olderThanFile())
        text += QLatin1Char(' ') +
                QCoreApplication::translate(
                    "UnsavedWork",
                    "They are older than the file, which was changed since, at %1: Save "
                    "asks before it replaces the file.",
                    "%1 a date and time")
                    .arg(QLocale().toString(found.left.fileTime, QLocale::ShortFormat));
    return text;
}

// Offers the copies left in the folders of copies and beside the files, those of opening
// first; with onlyOpening, no others.
bool offer(const QString &opening, bool onlyOpening, ScheduleDocument &document,
           UnsavedCopyWriter &writer, MessageBoxes &messages, QWidget *window)
{
    // A state folder on a network home that no longer answers would hold the window up.
    auto found = std::make_shared<QList<Found>>();
    const auto look = [found, opening, onlyOpening, gate = writer.folderGate()] {
        gate(UnsavedCopy::folder());
        for (UnsavedCopy::Leftover &left : UnsavedCopy::leftovers({opening})) {
            if (onlyOpening && left.file != opening)
                continue;
            Found f;
            f.left = std::move(left);
            f.error = ScheduleFile::read(f.left.copy, f.schedule);
            if (!f.error.isEmpty())
                f.aside = UnsavedCopy::setAside(f.left.copy);
            else if (!f.left.file.isEmpty() && !f.left.olderThanFile())
                f.stamp = FileStamp::of(f.left.file);
            found->append(std::move(f));
        }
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
    // The schedule being opened first; else the newest first, as found.
    std::stable_partition(found->begin(), found->end(), [&opening](const Found &f) {
        return !opening.isEmpty() && f.left.file == opening;
    });
    for (Found &f : *found) {
        if (!f.error.isEmpty()) {
            messages.showError(
                window, QCoreApplication::translate(
                            "UnsavedWork", "%1 The unsaved changes in it are kept as \"%2\".",
                            "%1 is the message why the copy cannot be read; %2 a file")
                            .arg(f.error, f.aside));
            continue;
        }
        const Answer answer = messages.msgBox(window, {AppTitle, question(f, opening),
                                                       MessageRequest::YesNo, Answer::Yes,
                                                       MessageRequest::NoIcon});
        // Only a deliberate No gives the changes up; a question ended by a
        // signal or a logout keeps the copy for the next start.
        if (answer == Answer::No)
            writer.drop(f.left);
        if (answer != Answer::Yes)
            continue;
        // One schedule is open at a time: the copies not asked about yet stay for the
        // next start, or for when their file is opened.
        document.restoreUnsaved(f.left.file, f.schedule, f.stamp);
        writer.adopt(f.left);
        return true;
    }
    return false;
}

} // namespace

void offerUnsavedCopies(const QString &path, ScheduleDocument &document, UnsavedCopyWriter &writer,
                        MessageBoxes &messages, QWidget *window)
{
    offer(absolute(path), false, document, writer, messages, window);
}

bool offerUnsavedCopy(const QString &file, ScheduleDocument &document, UnsavedCopyWriter &writer,
                      MessageBoxes &messages, QWidget *window)
{
    return offer(absolute(file), true, document, writer, messages, window);
}
