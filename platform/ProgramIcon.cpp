#include "ProgramIcon.h"

QIcon ProgramIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/images/moxtrel32.xpm"), QSize(32, 32));
    icon.addFile(QStringLiteral(":/images/moxtrel16.xpm"), QSize(16, 16));
    return icon;
}
