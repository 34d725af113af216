#include "frmAbout.h"

#include "AppInfo.h"
#include "LineShape.h"
#include "MessageBoxes.h"
#include "ProgramIcon.h"
#include "SettingsStore.h"
#include "Shell.h"
#include "Twips.h"

#include <QLabel>
#include <QPushButton>

namespace {

// A value is read into this many bytes and must end within them.
constexpr qsizetype ValueBufferSize = 1024;

// The system-information programs that Debian's desktops ship, in the order
// they are looked for on PATH.
const char *const SysInfoPrograms[] = {
    "gnome-system-monitor",
    "plasma-systemmonitor",
    "kinfocenter",
    "xfce4-taskmanager",
    "mate-system-monitor",
    "lxtask",
    "qps",
    "hardinfo",
};

QLabel *label(const char *name, const QString &text, double pointSize, QWidget *parent)
{
    auto *control = new QLabel(text, parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setFont(layoutFont(pointSize));
    return control;
}

QPushButton *button(const char *name, const QString &caption, const QString &tip,
                    const QRect &geometry, QWidget *parent)
{
    auto *control = new QPushButton(caption, parent);
    control->setObjectName(QString::fromLatin1(name));
    control->setToolTip(tip);
    control->setGeometry(geometry);
    return control;
}

} // namespace

frmAbout::frmAbout(const Desktop &desktop, QWidget *parent)
    : QDialog(parent)
    , m_desktop(desktop)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About %1").arg(AppTitle));
    setWindowIcon(programIcon());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(layoutFont(8));
    setFixedSize(Twips::toPixels(4908), Twips::toPixels(2844));

    // Created first so that it has the focus and comes first in the tab order.
    QPushButton *cmdOK =
        button("cmdOK", tr("OK"), tr("Close this window"), Twips::rect(888, 2400, 1467, 345), this);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    QPushButton *cmdSysInfo =
        button("cmdSysInfo", tr("&System Info..."), tr("Show System Information window"),
               Twips::rect(2568, 2400, 1452, 345), this);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);

    // Every text, picture and line is drawn in the desktop's palette, so that
    // the box reads as well on a dark theme as on a light one. The icon sits
    // on the button face, the light grey of a classic palette.
    auto *picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setBackgroundRole(QPalette::Button);
    picIcon->setAutoFillBackground(true);
    picIcon->setPixmap(programIcon().pixmap(32, 32));
    picIcon->setGeometry(Twips::toPixels(240), Twips::toPixels(240), 32, 32);

    QLabel *lblTitle = label(
        "lblTitle", QStringLiteral("%1 %2").arg(AppInfo::Name, AppInfo::ShortVersion), 18, this);
    lblTitle->move(Twips::toPixels(1056), Twips::toPixels(240));
    lblTitle->adjustSize();

    QLabel *lblVersion =
        label("lblVersion", tr("Version %1").arg(QLatin1String(AppInfo::Version)), 13.8, this);
    lblVersion->move(Twips::toPixels(1056), Twips::toPixels(780));
    lblVersion->adjustSize();

    QLabel *lblDescription =
        label("lblDescription", tr("A month-at-a-glance appointment calendar."), 12, this);
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDescription->setGeometry(Twips::rect(1080, 1248, 3732, 684));

    // The etched separator: a shadow line over a light one, one pixel each.
    const struct {
        const char *name;
        QPalette::ColorRole role;
        int top;
    } separator[] = {{"Line1_1", QPalette::Dark, 2196}, {"Line1_0", QPalette::Light, 2208}};
    for (const auto &half : separator) {
        auto *line = new LineShape(half.role, this);
        line->setObjectName(QString::fromLatin1(half.name));
        const QRect r = Twips::rect(120, half.top, 4800 - 120, 15);
        line->setGeometry(r.x(), r.y(), r.width(), 1);
    }
}

bool frmAbout::GetKeyValue(quint32 KeyRoot, const QString &KeyName, const QString &SubKeyRef,
                           QString &KeyVal)
{
    // Only the machine-wide root exists here; any other cannot be opened.
    QVariant value;
    if (KeyRoot == HKEY_LOCAL_MACHINE)
        value = m_desktop.settings->machineSetting(
            QString(KeyName).replace(QLatin1Char('\\'), QLatin1Char('/')) + QLatin1Char('/') +
            SubKeyRef);
    // A list (an unquoted comma) or another stored type is not text: it is
    // read, but gives no text.
    if (value.isValid() && value.typeId() != QMetaType::QString)
        return true;
    const QByteArray data = value.toString().toUtf8();
    const qsizetype nul = data.indexOf('\0');
    if (!value.isValid() || data.size() > ValueBufferSize ||
        (nul < 0 && data.size() == ValueBufferSize)) {
        KeyVal.clear();
        return false;
    }
    KeyVal = QString::fromUtf8(nul < 0 ? data : data.first(nul));
    return true;
}

void frmAbout::cmdOK_Click()
{
    accept();
}

void frmAbout::cmdSysInfo_Click()
{
    // Whatever fails, the box stays open.
    if (!startSysInfo())
        m_desktop.messages->msgBox(this,
                                   {AppTitle, tr("System information is unavailable at this time"),
                                    MessageRequest::OkOnly, Answer::Ok});
}

// Starts the program the machine-wide settings name, else the first known
// system-information program on PATH; false when none was started.
bool frmAbout::startSysInfo()
{
    QString SysInfoPath;
    if (GetKeyValue(HKEY_LOCAL_MACHINE, SysInfoKey, SysInfoValue, SysInfoPath))
        return m_desktop.shell->startDetached(SysInfoPath, {});
    for (const char *name : SysInfoPrograms) {
        const QString found = m_desktop.shell->findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return m_desktop.shell->startDetached(found, {});
    }
    return false;
}
