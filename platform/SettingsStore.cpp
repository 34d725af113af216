#include "SettingsStore.h"

#include "MessageBoxes.h"
#include "SafeSave.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace {

QString settingKey(const QString &section, const QString &key)
{
    return section + QLatin1Char('/') + key;
}

QMap<QString, QVariant> valuesIn(const QString &iniFile)
{
    const QSettings settings(iniFile, QSettings::IniFormat);
    QMap<QString, QVariant> values;
    for (const QString &key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

// The settings file with one value changed, as QSettings writes it. QSettings
// commits its file in a way that can leave it empty on a full disk, so it
// writes a draft in a folder of its own, which is read back and compared with
// what it must hold before its bytes are handed on.
QString changedSettings(const QString &file, const QString &key, const QString &value,
                        QByteArray &bytes)
{
    QByteArray old;
    if (QFileInfo::exists(file)) {
        if (QString error = SafeSave::readWhole(file, old); !error.isEmpty())
            return QCoreApplication::translate("Files", "Cannot read \"%1\": %2.").arg(file, error);
    }
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        return QCoreApplication::translate("Files", "Cannot save \"%1\": no temporary folder: %2.")
            .arg(file, scratch.errorString());
    const QString draft = scratch.filePath(QStringLiteral("draft.conf"));
    if (QString error = SafeSave::write(draft, old); !error.isEmpty())
        return QCoreApplication::translate(
                   "Files", "Cannot save \"%1\": %2 (in the temporary folder \"%3\").")
            .arg(file, error, scratch.path());
    QMap<QString, QVariant> expected = valuesIn(file);
    expected.insert(key, value);
    {
        QSettings settings(draft, QSettings::IniFormat);
        settings.setValue(key, value);
        settings.sync();
    }
    // A fresh QSettings reads the file again from disk.
    if (SafeSave::readWhole(draft, bytes).isEmpty() && valuesIn(draft) == expected)
        return QString();
    return QCoreApplication::translate(
               "Files", "Cannot save \"%1\": the settings could not be written in full in "
                        "the temporary folder \"%2\".")
        .arg(file, scratch.path());
}

} // namespace

QString QtSettingsStore::getSetting(const QString &section, const QString &key,
                                    const QString &defaultValue)
{
    return QSettings(AppTitle, AppTitle).value(settingKey(section, key), defaultValue).toString();
}

QVariant QtSettingsStore::machineSetting(const QString &key)
{
    return QSettings(QSettings::NativeFormat, QSettings::SystemScope, AppTitle, AppTitle)
        .value(key);
}

QString QtSettingsStore::saveSetting(const QString &section, const QString &key,
                                     const QString &value)
{
    const QString file = QSettings(AppTitle, AppTitle).fileName();
    QByteArray bytes;
    if (QString error = changedSettings(file, settingKey(section, key), value, bytes);
        !error.isEmpty())
        return error;
    QString error = SafeSave::makeFolder(QFileInfo(file).path());
    if (error.isEmpty())
        error = SafeSave::write(file, bytes);
    return error.isEmpty()
               ? error
               : QCoreApplication::translate("Files", "Cannot save \"%1\": %2.").arg(file, error);
}
