// Writes the files an install gives the desktop, drawn and written by the same code the
// program registers its file type with: the MIME package, and the program and schedule
// file icons in the hicolor theme's sizes. Usage: desktopfiles FOLDER (the share folder).
#include "AppInfo.h"
#include "FileAssociation.h"
#include "ProgramIcon.h"
#include "RegistrationValues.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <cstdio>

namespace {

// Creates the missing parent folders before opening the file. The result is true only when it
// opened and all of data was written.
bool write(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Makes the folders first, then saves in PNG, whatever the file name's extension.
bool writeImage(const QString &path, const QImage &image)
{
    QDir().mkpath(QFileInfo(path).path());
    return image.save(path, "PNG");
}

// Gives the whole contents of the file at path, or an empty array when it cannot be opened.
QByteArray resource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int main(int argc, char **argv)
{
    // Exit codes: 2 for wrong usage, 1 when any write failed, 0 otherwise.
    if (argc != 2) {
        std::fprintf(stderr, "usage: desktopfiles FOLDER\n");
        return 2;
    }
    const QString share = QFile::decodeName(argv[1]);
    // id and typeIcon are each used for two kinds of file: a PNG at every size and one SVG.
    const QString id = QLatin1String(AppInfo::Id);
    const QString typeIcon = FileAssociation::IconName(RegistrationValues::TypeKey);
    const QString icons = share + QStringLiteral("/icons/hicolor/");

    // ok only ever goes from true to false; no later step is skipped because an earlier one
    // failed.
    bool ok = write(share + QStringLiteral("/mime/packages/") + id + QStringLiteral(".xml"),
                    FileAssociation::MimePackage(RegistrationValues::Extension,
                                                 RegistrationValues::TypeKey,
                                                 RegistrationValues::TypeName));
    // For 32 pixels, folder is icons + "32x32/"; under it, apps/ and mimetypes/ each get one PNG.
    for (int pixels : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString folder = icons + QStringLiteral("%1x%1/").arg(pixels);
        // The write stands on the left of &&, so it still runs once ok is false; swapping the
        // sides would let short-circuiting skip it.
        ok = writeImage(folder + QStringLiteral("apps/") + id + QStringLiteral(".png"),
                        ProgramIconImage(pixels)) &&
             ok;
        ok = writeImage(folder + QStringLiteral("mimetypes/") + typeIcon + QStringLiteral(".png"),
                        DocumentIconImage(pixels)) &&
             ok;
    }
    // The scalable SVGs are copied from the icon files as read by resource.
    ok = write(icons + QStringLiteral("scalable/apps/") + id + QStringLiteral(".svg"),
               resource(ProgramIconFile)) &&
         ok;
    ok = write(icons + QStringLiteral("scalable/mimetypes/") + typeIcon + QStringLiteral(".svg"),
               resource(DocumentIconFile)) &&
         ok;
    // Only the folder is named here, not which of the files failed.
    if (!ok)
        std::fprintf(stderr, "desktopfiles: cannot write the files under %s\n", argv[1]);
    return ok ? 0 : 1;
}
