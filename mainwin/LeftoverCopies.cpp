/*
 * Takes the leftover copies one at a time and asks about each. No discards the copy. Yes restores
 * it, and a restore that fails shows its error and leaves the copy where it is.
 */
#include "LeftoverCopies.h"

#include "MessageBoxes.h"
#include "RecoveryCopy.h"

#include <QCoreApplication>
#include <QLocale>

void offerLeftoverCopies(QWidget *window, MessageBoxes &messages)
{
    for (RecoveryCopy &copy : RecoveryCopy::leftovers()) {
        const QString when = QLocale().toString(copy.began().toLocalTime(), QLocale::ShortFormat);
        if (!messages.askYesNo(
                window, AppTitle,
                QCoreApplication::translate(
                    "LeftoverCopies",
                    "Saving \"%1\" was cut short on %2, so the file may be incomplete. "
                    "A copy of the file as it was before that save is kept.\n\n"
                    "Put the copy back in place of the file?  No deletes the copy.")
                    .arg(copy.path(), when))) {
            // A declined copy is discarded and never restored.
            copy.discard();
            continue;
        }
        // The error names the copy's folder, so the user can find the copy before it is offered
        // again.
        if (const QString error = copy.restore(); !error.isEmpty())
            messages.showError(window,
                               QCoreApplication::translate(
                                   "LeftoverCopies",
                                   "Cannot put back the copy of \"%1\": %2. The copy stays in "
                                   "\"%3\" and is offered again at the next start.")
                                   .arg(copy.path(), error, RecoveryCopy::folder()));
    }
}
