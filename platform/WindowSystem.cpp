/*
 * Asks the running application for Qt's platform name.
 */
#include "WindowSystem.h"

#include <QGuiApplication>

QString QtWindowSystem::platformName() const
{
    return QGuiApplication::platformName();
}
