#include "FileAssociation.h"

#include "AppInfo.h"
#include "ProgramIcon.h"
#include "RaisedError.h"
#include "SafeSave.h"
#include "Shell.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

#include <cstdio>

#include <errno.h>

namespace {

const QString kDefaultGroup = QStringLiteral("[Default Applications]");
const QString kAddedGroup = QStringLiteral("[Added Associations]");

// How long start-up waits for each of the desktop's update tools: a hung one is stopped
// and the registration goes on without it.
constexpr int kToolMsecs = 5000;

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

QString packagePath(const QString &sAppKeyName)
{
    return mimeFolder() + QStringLiteral("/packages/") + FileAssociation::iconName(sAppKeyName) +
           QStringLiteral(".xml");
}

QString iconPath(const QString &sAppKeyName)
{
    return dataFolder() + QStringLiteral("/icons/hicolor/32x32/mimetypes/") +
           FileAssociation::iconName(sAppKeyName) + QStringLiteral(".png");
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString cannotSave(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("Files", "Cannot save \"%1\": %2.").arg(path, reason);
}

// True when the file changed; a file that already holds the data is left alone, so its
// time stamp and the desktop's caches stay as they are. A link at the path is replaced by
// a file of our own, never written through: it could lead anywhere the user may write.
// The link goes only when its replacement is whole. The first failure is kept in error.
bool writeIfChanged(const QString &path, const QByteArray &data, QString &error)
{
    const QFileInfo info(path);
    const bool link = info.isSymLink();
    if (!link && info.exists() && readFile(path) == data)
        return false;
    QString reason = SafeSave::makeFolder(info.path());
    // SafeSave would write through a link: the new file is made beside it.
    const QString written = link ? path + QStringLiteral(".new") : path;
    if (link)
        QFile::remove(written); // nor through one left there
    if (reason.isEmpty())
        reason = SafeSave::write(written, data);
    if (reason.isEmpty() && link &&
        ::rename(QFile::encodeName(written).constData(), QFile::encodeName(path).constData()) != 0)
        reason = qt_error_string(errno);
    if (link && !reason.isEmpty())
        QFile::remove(written);
    if (!reason.isEmpty() && error.isEmpty())
        error = cannotSave(path, reason);
    return reason.isEmpty();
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
    documentIconImage(32).save(&buffer, "PNG");
    return png;
}

// A mimeapps.list as lines, edited one value at a time: comments, other groups and the
// file's own line ends (LF or CR LF) stay as they are.
class MimeAppsList
{
public:
    explicit MimeAppsList(const QByteArray &text)
    {
        const QString all = QString::fromUtf8(text);
        m_end =
            all.contains(QStringLiteral("\r\n")) ? QStringLiteral("\r\n") : QStringLiteral("\n");
        m_lines = all.split(u'\n');
        for (QString &line : m_lines) {
            if (line.endsWith(u'\r'))
                line.chop(1);
        }
    }

    QByteArray text() const { return m_lines.join(m_end).toUtf8(); }

    // The desktop entries listed for a MIME type in a group, in their order.
    QStringList entries(const QString &group, const QString &mimeType) const
    {
        const auto line = find(group, mimeType);
        return line < 0 ? QStringList()
                        : m_lines[line].section(u'=', 1).split(u';', Qt::SkipEmptyParts);
    }

    // Sets the list of a MIME type in a group, adding the group at the end of the file
    // and the line under the group's header where they are missing; an empty list
    // removes the line. Lists in [Added Associations] end with a semicolon.
    void setEntries(const QString &group, const QString &mimeType, const QStringList &list)
    {
        auto line = find(group, mimeType);
        if (list.isEmpty()) {
            if (line >= 0)
                m_lines.removeAt(line);
            return;
        }
        QString text = mimeType + u'=' + list.join(u';');
        if (group == kAddedGroup)
            text += u';';
        if (line >= 0) {
            m_lines[line] = text;
            return;
        }
        auto header = indexOfGroup(group);
        if (header < 0) {
            // The file's last line stays whole and the text ends with a line end.
            if (m_lines.last().isEmpty())
                m_lines.removeLast();
            m_lines << group << text << QString();
            return;
        }
        m_lines.insert(header + 1, text);
    }

private:
    qsizetype indexOfGroup(const QString &group) const
    {
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            if (m_lines[i].trimmed() == group)
                return i;
        }
        return -1;
    }

    qsizetype find(const QString &group, const QString &mimeType) const
    {
        const auto header = indexOfGroup(group);
        if (header < 0)
            return -1;
        for (auto i = header + 1; i < m_lines.size() && !m_lines[i].startsWith(u'['); ++i) {
            if (m_lines[i].section(u'=', 0, 0).trimmed() == mimeType)
                return i;
        }
        return -1;
    }

    QStringList m_lines;
    QString m_end;
};

// The user's mimeapps.list, empty when there is none yet. A list that exists but
// cannot be read is never written: the user's other choices would be lost.
bool readMimeApps(QByteArray &text, QString &error)
{
    const QString path = mimeAppsList();
    const QString reason = SafeSave::readWhole(path, text);
    if (reason.isEmpty() || !QFileInfo::exists(path))
        return true;
    if (error.isEmpty())
        error = QCoreApplication::translate("Files", "Cannot read \"%1\": %2.").arg(path, reason);
    return false;
}

// Lists entry for mimeType under [Added Associations], and makes it the default unless
// the user chose another program: only no default, or one of ours, gives way.
void addToMimeApps(const QString &mimeType, const QString &entry, QString &error)
{
    QByteArray text;
    if (!readMimeApps(text, error))
        return;
    MimeAppsList list(text);
    QStringList added = list.entries(kAddedGroup, mimeType);
    if (!added.contains(entry))
        list.setEntries(kAddedGroup, mimeType, added << entry);
    QStringList defaults = list.entries(kDefaultGroup, mimeType);
    const QString installed = QLatin1String(AppInfo::Id) + QStringLiteral(".desktop");
    if (defaults.isEmpty() || defaults.first() == entry || defaults.first() == installed) {
        if (!defaults.isEmpty())
            defaults.removeFirst();
        defaults.removeAll(entry);
        list.setEntries(kDefaultGroup, mimeType, QStringList(entry) + defaults);
    }
    writeIfChanged(mimeAppsList(), list.text(), error);
}

// Takes entry out of both lists of mimeType; everything the user chose stays.
void removeFromMimeApps(const QString &mimeType, const QString &entry, QString &error)
{
    QByteArray text;
    if (!readMimeApps(text, error))
        return;
    MimeAppsList list(text);
    for (const QString &group : {kAddedGroup, kDefaultGroup}) {
        QStringList entries = list.entries(group, mimeType);
        if (entries.removeAll(entry) > 0)
            list.setEntries(group, mimeType, entries);
    }
    // Compared here so that a missing list is not created empty.
    if (list.text() != text)
        writeIfChanged(mimeAppsList(), list.text(), error);
}

[[noreturn]] void raiseKeyDoesntExist()
{
    throw RaisedError(255, QStringLiteral("FileAssociation.Delete"),
                      QStringLiteral("Key Doesn't Exist"));
}

} // namespace

QByteArray FileAssociation::mimePackage(const QString &sExtension, const QString &sAppKeyName,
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
    xml.writeAttribute(QStringLiteral("type"), mimeTypeName(sAppKeyName));
    xml.writeTextElement(QStringLiteral("comment"), sFileTypeName);
    xml.writeEmptyElement(QStringLiteral("icon"));
    xml.writeAttribute(QStringLiteral("name"), iconName(sAppKeyName));
    xml.writeEmptyElement(QStringLiteral("glob"));
    xml.writeAttribute(QStringLiteral("pattern"), u'*' + sExtension);
    xml.writeEndDocument();
    return data;
}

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
    writeIfChanged(iconPath(sAppKeyName), iconPng(), m_error);
    if (writeIfChanged(packagePath(sAppKeyName),
                       mimePackage(sExtension, sAppKeyName, sFileTypeName), m_error))
        runTool(QStringLiteral("update-mime-database"), mimeFolder());
}

void FileAssociation::AddVerb(const QString &sAppKeyName, const QString &sVerb,
                              const QString &sPath)
{
    const QString mimeType = mimeTypeName(sAppKeyName);
    const QString entry = desktopEntryName(sAppKeyName, sVerb);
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
            .arg(escapeString(name), desktopExec(sPath), iconName(sAppKeyName), mimeType);
    if (writeIfChanged(applicationsFolder() + u'/' + entry, text.toUtf8(), m_error))
        runTool(QStringLiteral("update-desktop-database"), applicationsFolder());

    if (isOpen)
        addToMimeApps(mimeType, entry, m_error);
}

void FileAssociation::Delete(const QString &sExtension, const QString &sAppKeyName,
                             const QString &sVerb)
{
    const QString mimeType = mimeTypeName(sAppKeyName);
    if (!sVerb.isEmpty()) {
        const QString entry = desktopEntryName(sAppKeyName, sVerb);
        if (!QFile::remove(applicationsFolder() + u'/' + entry))
            raiseKeyDoesntExist();
        removeFromMimeApps(mimeType, entry, m_error);
        runTool(QStringLiteral("update-desktop-database"), applicationsFolder());
        return;
    }

    const QString package = packagePath(sAppKeyName);
    if (!packageHasGlob(package, u'*' + sExtension) || !QFile::remove(package))
        raiseKeyDoesntExist();
    runTool(QStringLiteral("update-mime-database"), mimeFolder());

    // The type goes with its icon and every verb added to it.
    QFile::remove(iconPath(sAppKeyName));
    const QString marker = QStringLiteral("\nMimeType=%1;\n").arg(mimeType);
    QDir applications(applicationsFolder());
    bool removed = false;
    for (const QString &entry : applications.entryList(
             {iconName(sAppKeyName) + QStringLiteral("-*.desktop")}, QDir::Files)) {
        const QString path = applications.filePath(entry);
        if (QString::fromUtf8(readFile(path)).contains(marker) && QFile::remove(path)) {
            removeFromMimeApps(mimeType, entry, m_error);
            removed = true;
        }
    }
    if (removed)
        runTool(QStringLiteral("update-desktop-database"), applicationsFolder());
}

QString FileAssociation::mimeTypeName(const QString &sAppKeyName)
{
    return QStringLiteral("application/x-") + sanitized(sAppKeyName);
}

QString FileAssociation::iconName(const QString &sAppKeyName)
{
    return mimeTypeName(sAppKeyName).replace(u'/', u'-');
}

QString FileAssociation::desktopEntryName(const QString &sAppKeyName, const QString &sVerb)
{
    return iconName(sAppKeyName) + u'-' + sanitized(sVerb) + QStringLiteral(".desktop");
}

QString FileAssociation::desktopExec(const QString &sPath)
{
    QStringList arguments;
    for (const QString &argument : QProcess::splitCommand(sPath))
        arguments << (argument == u"%1" ? QStringLiteral("%f") : quoteArgument(argument));
    return escapeString(arguments.join(u' '));
}

void FileAssociation::runTool(const QString &name, const QString &folder)
{
    const QString program = m_shell.findExecutable(name);
    if (!program.isEmpty())
        m_shell.run(program, {folder}, kToolMsecs);
}
