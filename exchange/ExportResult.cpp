#include "ExportResult.h"

#include "SafeSave.h"

QString countOf(qsizetype n, const char *singular, const char *plural)
{
    return QStringLiteral("%1 %2").arg(n).arg(QLatin1String(n == 1 ? singular : plural));
}

QString ExportResult::summary(const QString &destination) const
{
    QString text = QStringLiteral("Exported %1 to \"%2\".")
                       .arg(countOf(written, "appointment", "appointments"), destination);
    if (skipped > 0)
        text += QStringLiteral(" Left out %1 whose time is not a date and time.")
                    .arg(countOf(skipped, "appointment", "appointments"));
    return text;
}

ExportResult ExportResult::toFile(const QString &path,
                                  const std::function<ExportResult(QIODevice &)> &write)
{
    SafeSave file(path);
    ExportResult result;
    result.error = file.open();
    if (result.error.isEmpty()) {
        result = write(file.device());
        if (result.error.isEmpty())
            result.error = file.commit();
    }
    if (!result.error.isEmpty())
        result.error = QStringLiteral("Cannot export to \"%1\": %2.").arg(path, result.error);
    return result;
}
