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

// Creates the missing parent folders first, since a fresh share folder has none of them. The
// result is true only when the file opened and every byte of data was written, so a short write
// also counts as a failure.
bool write(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Makes the folders first, as write does; the format is named explicitly rather than taken from
// the file name's extension.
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
    // Exit codes: 2 for wrong usage, 1 when any file was not written, 0 when all were.
    if (argc != 2) {
        std::fprintf(stderr, "usage: desktopfiles FOLDER\n");
        return 2;
    }
    const QString share = QFile::decodeName(argv[1]);
    QStringList failed;
    // Every failed path is collected and the writes go on, so one run reports all the files it
    // could not write.
    auto check = [&failed](bool written, const QString &path) {
        if (!written)
            failed << path;
    };

    // With share "/usr/share", the package goes to "/usr/share/mime/packages/" followed by the
    // program id and ".xml".
    const QString package = share + QStringLiteral("/mime/packages/%1.xml").arg(AppInfo::Id);
    check(write(package, FileAssociation::mimePackage(RegistrationValues::Extension,
                                                      RegistrationValues::TypeKey,
                                                      RegistrationValues::TypeName)),
          package);

    // Each entry pairs a hicolor context folder with the icon's name, the function that draws it
    // at a given size in pixels, and the path of its SVG.
    const struct {
        const char *context;
        QString name;
        QImage (*image)(int pixels);
        QString svg;
    } icons[] = {
        {"apps", QLatin1String(AppInfo::Id), programIconImage, ProgramIconFile},
        {"mimetypes", FileAssociation::iconName(RegistrationValues::TypeKey), documentIconImage,
         DocumentIconFile},
    };
    const QString hicolor = share + QStringLiteral("/icons/hicolor/");
    for (const auto &icon : icons) {
        // Each of the eight sizes is drawn by calling the icon's own function with that size.
        for (int pixels : {16, 22, 24, 32, 48, 64, 128, 256}) {
            // The repeated %1 fills in both sides of the size: for 48 and "apps" this gives
            // hicolor + "48x48/apps/" + name + ".png".
            const QString path = hicolor + QStringLiteral("%1x%1/%2/%3.png")
                                               .arg(pixels)
                                               .arg(QLatin1String(icon.context), icon.name);
            check(writeImage(path, icon.image(pixels)), path);
        }
        // Besides the bitmaps, the SVG read by resource is copied into the scalable folder.
        const QString path =
            hicolor +
            QStringLiteral("scalable/%1/%2.svg").arg(QLatin1String(icon.context), icon.name);
        check(write(path, resource(icon.svg)), path);
    }

    for (const QString &path : failed)
        std::fprintf(stderr, "desktopfiles: cannot write %s\n", qPrintable(path));
    return failed.isEmpty() ? 0 : 1;
}
