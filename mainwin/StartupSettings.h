#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

class SettingsStore;

// What the main window keeps between runs: its position (MainLeft, MainTop:
// the frame's top-left corner in twips) and the last schedule file (LastUsed)
// in section "Settings".
class StartupSettings
{
public:
    explicit StartupSettings(SettingsStore &settings);

    // The saved position of a window frame of this size, in pixels. A missing
    // or unreadable value, or a position that would leave the window wholly
    // off every screen, gives the position that centres it on the screen, and
    // *centred tells so.
    QPoint mainPosition(QSize frameSize, bool *centred = nullptr);
    // Where a window frame of this size sits centred on the primary screen.
    static QPoint centred(QSize frameSize);
    // The save functions return what went wrong, naming the file, or empty text.
    [[nodiscard]] QString saveMainPosition(QPoint framePosition);

    QString lastUsed();
    [[nodiscard]] QString saveLastUsed(const QString &path);

private:
    SettingsStore &m_settings;
};
