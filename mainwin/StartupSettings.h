#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

class SettingsStore;

// What the main window keeps between runs: its position (MainLeft, MainTop:
// the frame's top-left corner in twips) and the last schedule file (LastUsed)
// in section "Settings"; and the Find window's size and place, in a section
// of its own, "Find" (Width and Height of its client area, Left and Top of
// its frame, in twips).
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

    // The Find window's saved size, else defaultSize.
    QSize findSize(QSize defaultSize);
    // Its saved place for a frame of this size; none when none is saved or
    // the frame would lie wholly off every screen.
    std::optional<QPoint> findPosition(QSize frameSize);
    [[nodiscard]] QString saveFindSize(QSize size);
    [[nodiscard]] QString saveFindPosition(QPoint framePosition);

    // Where a window frame of this size goes so that it leaves mainFrame
    // uncovered within the screen's available area: to its right, else to
    // its left, else below, else above it, made narrower or lower to fit the
    // room there but not below minimum. Where no side has that room, at the
    // screen's edge on the roomier side, covering as little as it can.
    static QRect beside(const QRect &mainFrame, QSize frameSize, QSize minimum,
                        const QRect &screen);

private:
    std::optional<double> twips(const QString &section, const QString &key);
    [[nodiscard]] QString saveTwips(const QString &section,
                                    std::initializer_list<std::pair<const char *, int>> pixels);

    SettingsStore &m_settings;
};
