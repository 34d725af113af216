#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

class SettingsStore;
class Shell;

// What the main window keeps between runs and tells the desktop at start:
// its position (MainLeft, MainTop: the frame's top-left corner in twips) and
// the last schedule file (LastUsed) in section "Settings", and the .mxt file
// type, registered again at every start so it follows the program's folder.
class StartupSettings
{
public:
    explicit StartupSettings(SettingsStore &settings);

    // Registers .mxt as "MXT2.Schedule" opened by the executable at path, for this user.
    // An installed program leaves the type to its package and takes away a registration
    // of the user's own. Returns the first file that could not be written, and why.
    [[nodiscard]] static QString RegisterFileType(Shell &shell, const QString &executablePath);

    // The saved position of a window frame of this size, in pixels. A missing
    // or unreadable value, or a position that would leave the window wholly
    // off every screen, gives the position that centres it on the screen, and
    // *centred tells so.
    QPoint MainPosition(QSize frameSize, bool *centred = nullptr);
    // Where a window frame of this size sits centred on the primary screen.
    static QPoint Centred(QSize frameSize);
    // The save functions return what went wrong, naming the file, or empty text.
    [[nodiscard]] QString SaveMainPosition(QPoint framePosition);

    QString LastUsed();
    [[nodiscard]] QString SaveLastUsed(const QString &path);

private:
    SettingsStore &m_settings;
};
