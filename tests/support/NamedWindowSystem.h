#pragma once

#include "WindowSystem.h"

#include <QGuiApplication>

// A window system of the name a test gives: "wayland" makes the program treat
// the offscreen platform as Wayland. The platform the test runs on by default.
class NamedWindowSystem : public WindowSystem
{
public:
    explicit NamedWindowSystem(const QString &name = QGuiApplication::platformName())
        : m_name(name)
    {}
    QString platformName() const override { return m_name; }
    void setPlatformName(const QString &name) { m_name = name; }

private:
    QString m_name;
};
