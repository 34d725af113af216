/*
 * Reads and fills the NUL-ended text fields of a file dialog record.
 */
#include "DialogPlatform.h"

QString DialogPlatform::upToNul(const QString &text)
{
    // With no NUL, indexOf gives -1 and left(-1) keeps the whole text.
    return text.left(text.indexOf(QChar(0)));
}

QString DialogPlatform::initialFile(const OpenFileNameRecord &record)
{
    QString name = upToNul(record.file);
    // The dialog, not the name, owns the room after it.
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name;
}

void DialogPlatform::returnFile(OpenFileNameRecord &record, const QString &path)
{
    record.file = path + QChar(0);
    record.fileOffset = int(path.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // "/a/b.txt" gives offset 3 and extension 5; for "/a.d/b" the dot lies before offset 5, so
    // extension is 6, where the NUL sits.
    record.fileExtension = dot >= record.fileOffset ? int(dot + 1) : int(path.size());
}
