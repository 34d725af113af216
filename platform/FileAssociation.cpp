#include "FileAssociation.h"

#include "ProgramIcon.h"
#include "RaisedError.h"
#include "Shell.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

const QString kDefaultGroup = QStringLiteral("[Default Applications]");

QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QString mimeFolder()
{
    return dataFolder() + QStringLiteral("/mime");
}

QString applicationsFolder()
{
    return dataFolder() + QStringLiteral("/applications");
}

QString mimeAppsList()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/mimeapps.list");
}

// Lower-case letters and digits kept, everything else a dash: safe in a MIME type name
// and in a file name, whatever the caller's key or verb holds.
QString sanitized(const QString &text)
{
    QString out;
    for (const QChar c : text.toLower())
        out += (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ? c : u'-';
    return out;
}

// The freedesktop icon name of a MIME type, also the stem of the files written for it.
QString iconName(const QString &sAppKeyName)
{
    return FileAssociation::MimeTypeName(sAppKeyName).replace(u'/', u'-');
}

QString packagePath(const QString &sAppKeyName)
{
    return mimeFolder() + QStringLiteral("/packages/") + iconName(sAppKeyName) +
           QStringLiteral(".xml");
}

QString iconPath(const QString &sAppKeyName)
{
    return dataFolder() + QStringLiteral("/icons/hicolor/32x32/mimetypes/") +
           iconName(sAppKeyName) + QStringLiteral(".png");
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True when the file changed; a file that already holds the data is left alone, so its
// time stamp and the desktop's caches stay as they are.
bool writeIfChanged(const QString &path, const QByteArray &data)
{
    if (QFileInfo::exists(path) && readFile(path) == data)
        return false;
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
}

// The string escape of the desktop entry format, applied last to every string value.
QString escapeString(const QString &value)
{
    QString out;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        default:
            out += c;
        }
    }
    if (out.startsWith(u' '))
        out.replace(0, 1, QStringLiteral("\\s"));
    return out;
}

// One Exec argument: '%' doubled so it is never read as a field code, then quoted with
// the four characters special inside quotes escaped, whenever it holds a reserved
// character (or is empty).
QString quoteArgument(QString argument)
{
    static const QString reserved = QStringLiteral(" \t\n\r\"'\\><~|&;$*?#()`");
    argument.replace(u'%', QStringLiteral("%%"));
    const bool needsQuotes =
        argument.isEmpty() || std::any_of(argument.cbegin(), argument.cend(),
                                          [](QChar c) { return reserved.contains(c); });
    if (!needsQuotes)
        return argument;
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    return quoted + u'"';
}

QByteArray mimePackage(const QString &sExtension, const QString &sAppKeyName,
                       const QString &sFileTypeName)
{
    QByteArray data;
    QXmlStreamWriter xml(&data);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeDefaultNamespace(
        QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info"));
    xml.writeStartElement(QStringLiteral("mime-info"));
    xml.writeStartElement(QStringLiteral("mime-type"));
    xml.writeAttribute(QStringLiteral("type"), FileAssociation::MimeTypeName(sAppKeyName));
    xml.writeTextElement(QStringLiteral("comment"), sFileTypeName);
    xml.writeEmptyElement(QStringLiteral("icon"));
    xml.writeAttribute(QStringLiteral("name"), iconName(sAppKeyName));
    xml.writeEmptyElement(QStringLiteral("glob"));
    xml.writeAttribute(QStringLiteral("pattern"), u'*' + sExtension);
    xml.writeEndDocument();
    return data;
}

bool packageHasGlob(const QString &path, const QString &pattern)
{
    QXmlStreamReader xml(readFile(path));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"glob" &&
            xml.attributes()
                    .value(QStringLiteral("pattern"))
                    .compare(pattern, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QByteArray iconPng()
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    DocumentIconImage(32).save(&buffer, "PNG");
    return png;
}

bool isDefaultLine(const QString &line, const QString &mimeType)
{
    return line.section(u'=', 0, 0).trimmed() == mimeType;
}

QString defaultValue(const QString &line)
{
    QString value = line.section(u'=', 1).trimmed();
    if (value.endsWith(u';'))
        value.chop(1);
    return value;
}

// The mimeapps.list text with the default application of mimeType set to entry; every
// other line stays as it stands.
QByteArray withDefault(const QByteArray &text, const QString &mimeType, const QString &entry)
{
    QStringList lines = QString::fromUtf8(text).split(u'\n');
    const QString line = mimeType + u'=' + entry;
    const auto group = lines.indexOf(kDefaultGroup);
    if (group < 0) {
        // Keep the file's last line intact and end the text with a newline.
        if (lines.last().isEmpty())
            lines.removeLast();
        lines << kDefaultGroup << line << QString();
        return lines.join(u'\n').toUtf8();
    }
    for (auto i = group + 1; i < lines.size() && !lines[i].startsWith(u'['); ++i) {
        if (isDefaultLine(lines[i], mimeType)) {
            lines[i] = line;
            return lines.join(u'\n').toUtf8();
        }
    }
    lines.insert(group + 1, line);
    return lines.join(u'\n').toUtf8();
}

// The mimeapps.list text without the default of mimeType when that default is entry; a
// default the user chose for another program is kept.
QByteArray withoutDefault(const QByteArray &text, const QString &mimeType, const QString &entry)
{
    QStringList lines = QString::fromUtf8(text).split(u'\n');
    const auto group = lines.indexOf(kDefaultGroup);
    if (group < 0)
        return text;
    for (auto i = group + 1; i < lines.size() && !lines[i].startsWith(u'['); ++i) {
        if (isDefaultLine(lines[i], mimeType) && defaultValue(lines[i]) == entry) {
            lines.removeAt(i);
            break;
        }
    }
    return lines.join(u'\n').toUtf8();
}

void removeDefault(const QString &mimeType, const QString &entry)
{
    const QByteArray text = readFile(mimeAppsList());
    const QByteArray changed = withoutDefault(text, mimeType, entry);
    // Compared here so that a missing list is not created empty.
    if (changed != text)
        writeIfChanged(mimeAppsList(), changed);
}

[[noreturn]] void raiseKeyDoesntExist()
{
    throw RaisedError(255, QStringLiteral("FileAssociation.Delete"),
                      QStringLiteral("Key Doesn't Exist"));
}

} // namespace

FileAssociation::FileAssociation(Shell &shell)
    : m_shell(shell)
{}

void FileAssociation::Create(const QString &sExtension, const QString &sAppKeyName,
                             const QString &sFileTypeName, const QString &sIconPath,
                             qint16 intIconIndex)
{
    // A Linux executable holds no icons, so the icon that sIconPath and intIconIndex
    // name on other desktops is always the program's own.
    Q_UNUSED(sIconPath);
    Q_UNUSED(intIconIndex);
    writeIfChanged(iconPath(sAppKeyName), iconPng());
    if (writeIfChanged(packagePath(sAppKeyName),
                       mimePackage(sExtension, sAppKeyName, sFileTypeName)))
        RunTool(QStringLiteral("update-mime-database"), mimeFolder());
}

void FileAssociation::AddVerb(const QString &sAppKeyName, const QString &sVerb,
                              const QString &sPath)
{
    const QString mimeType = MimeTypeName(sAppKeyName);
    const QString entry = DesktopEntryName(sAppKeyName, sVerb);
    const bool isOpen = sVerb.compare(QStringLiteral("open"), Qt::CaseInsensitive) == 0;
    QString name = QFileInfo(QProcess::splitCommand(sPath).value(0)).fileName();
    if (!isOpen)
        name += QStringLiteral(" (%1)").arg(sVerb);
    const QString text =
        QStringLiteral("[Desktop Entry]\n"
                       "Type=Application\n"
                       "Name=%1\n"
                       "Exec=%2\n"
                       "Icon=%3\n"
                       "MimeType=%4;\n"
                       "NoDisplay=true\n")
            .arg(escapeString(name), DesktopExec(sPath), iconName(sAppKeyName), mimeType);
    if (writeIfChanged(applicationsFolder() + u'/' + entry, text.toUtf8()))
        RunTool(QStringLiteral("update-desktop-database"), applicationsFolder());

    if (isOpen)
        writeIfChanged(mimeAppsList(), withDefault(readFile(mimeAppsList()), mimeType, entry));
}

void FileAssociation::Delete(const QString &sExtension, const QString &sAppKeyName,
                             const QString &sVerb)
{
    const QString mimeType = MimeTypeName(sAppKeyName);
    if (!sVerb.isEmpty()) {
        const QString entry = DesktopEntryName(sAppKeyName, sVerb);
        if (!QFile::remove(applicationsFolder() + u'/' + entry))
            raiseKeyDoesntExist();
        removeDefault(mimeType, entry);
        RunTool(QStringLiteral("update-desktop-database"), applicationsFolder());
        return;
    }

    const QString package = packagePath(sAppKeyName);
    if (!packageHasGlob(package, u'*' + sExtension) || !QFile::remove(package))
        raiseKeyDoesntExist();
    RunTool(QStringLiteral("update-mime-database"), mimeFolder());

    // The type goes with its icon and every verb added to it.
    QFile::remove(iconPath(sAppKeyName));
    const QString marker = QStringLiteral("\nMimeType=%1;\n").arg(mimeType);
    QDir applications(applicationsFolder());
    bool removed = false;
    for (const QString &entry : applications.entryList(
             {iconName(sAppKeyName) + QStringLiteral("-*.desktop")}, QDir::Files)) {
        const QString path = applications.filePath(entry);
        if (QString::fromUtf8(readFile(path)).contains(marker) && QFile::remove(path)) {
            removeDefault(mimeType, entry);
            removed = true;
        }
    }
    if (removed)
        RunTool(QStringLiteral("update-desktop-database"), applicationsFolder());
}

QString FileAssociation::MimeTypeName(const QString &sAppKeyName)
{
    return QStringLiteral("application/x-") + sanitized(sAppKeyName);
}

QString FileAssociation::DesktopEntryName(const QString &sAppKeyName, const QString &sVerb)
{
    return iconName(sAppKeyName) + u'-' + sanitized(sVerb) + QStringLiteral(".desktop");
}

QString FileAssociation::DesktopExec(const QString &sPath)
{
    QStringList arguments;
    for (const QString &argument : QProcess::splitCommand(sPath))
        arguments << (argument == u"%1" ? QStringLiteral("%f") : quoteArgument(argument));
    return escapeString(arguments.join(u' '));
}

void FileAssociation::RunTool(const QString &name, const QString &folder)
{
    const QString program = m_shell.FindExecutable(name);
    if (!program.isEmpty())
        m_shell.Run(program, {folder});
}
