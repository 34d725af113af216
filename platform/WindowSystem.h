#pragma once

#include <QString>

// The desktop's window system, as far as the program must know it. Under
// Wayland the compositor alone places windows: a program can neither move its
// window nor learn where it is, so a saved place is neither applied nor
// written there.
class WindowSystem
{
public:
    virtual ~WindowSystem() = default;
    // Qt's name for the platform: "xcb", "wayland", "wayland-egl", "offscreen" ...
    virtual QString platformName() const = 0;
    bool placesWindows() const { return !platformName().startsWith(QLatin1String("wayland")); }
};

class QtWindowSystem : public WindowSystem
{
public:
    QString platformName() const override;
};
