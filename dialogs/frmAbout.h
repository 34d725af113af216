#pragma once

#include "Desktop.h"

#include <QDialog>

// The About box: the program's icon, title, version and credit line, OK, and
// System Info, which starts the desktop's system-information program or says
// that none is available. Each showing is a fresh box; it keeps nothing.
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    // The root of the machine-wide values: the program's system-wide settings,
    // /etc/xdg/Moxtrel/Moxtrel.conf unless the system scope is moved.
    static constexpr quint32 HKEY_LOCAL_MACHINE = 0x80000002;
    // Where an administrator names the system-information program by its full
    // path, in that file: "[SystemInfo]" then "Path=/usr/bin/..." (a path that
    // holds a comma is written in double quotes).
    static inline const QString SysInfoKey = QStringLiteral("SystemInfo");
    static inline const QString SysInfoValue = QStringLiteral("Path");

    frmAbout(const Desktop &desktop, QWidget *parent);

    // Reads value SubKeyRef of key KeyName (groups separated by "\" or "/")
    // under KeyRoot, through the desktop's settings. True with the text in
    // KeyVal, cut at a NUL; true with KeyVal unchanged for a value that is not
    // plain text (a list); false with empty text when the key or value is
    // missing or does not end within 1024 bytes.
    bool GetKeyValue(quint32 KeyRoot, const QString &KeyName, const QString &SubKeyRef,
                     QString &KeyVal);

public Q_SLOTS:
    void cmdOK_Click();
    void cmdSysInfo_Click();

private:
    bool startSysInfo();

    Desktop m_desktop;
};
