/*
 * Turns an export's counts into a message for the user, and runs a writer into a safely saved
 * file, putting the path in front of any error.
 */
#include "ExportResult.h"

#include "SafeSave.h"

#include <QCoreApplication>

QString countOf(qsizetype n, const char *one, const char *many)
{
    // n is passed so that translation picks the right plural form: 3 gives "3 appointments". One
    // has its own text so that a language can word it apart.
    return n == 1 ? QCoreApplication::translate("Count", one)
                  : QCoreApplication::translate("Count", many, nullptr, int(n));
}

QString ExportResult::summary(const QString &destination) const
{
    const char *const one = QT_TRANSLATE_NOOP("Count", "1 appointment");
    const char *const many = QT_TRANSLATE_N_NOOP("Count", "%n appointments");
    QString text = tr("Exported %1 to \"%2\".").arg(countOf(written, one, many), destination);
    if (skipped > 0)
        text +=
            QLatin1Char(' ') +
            tr("Left out %1 whose time is not a date and time.").arg(countOf(skipped, one, many));
    return text;
}

ExportResult ExportResult::toFile(const QString &path,
                                  const std::function<ExportResult(QIODevice &)> &write)
{
    SafeSave file(path);
    ExportResult result;
    result.error = file.open();
    if (result.error.isEmpty()) {
        // The writer's result replaces the open's result whole, so its counts and its error are
        // the ones returned.
        result = write(file.device());
        if (result.error.isEmpty())
            result.error = file.commit();
    }
    if (!result.error.isEmpty())
        result.error = tr("Cannot export to \"%1\": %2.").arg(path, result.error);
    return result;
}
