#include "ProgramIcon.h"

#include "Pictures.h"

QIcon ProgramIcon()
{
    QIcon icon;
    for (int pixels : {16, 32, 48, 64, 128})
        icon.addPixmap(QPixmap::fromImage(ProgramIconImage(pixels)));
    return icon;
}

QImage ProgramIconImage(int pixels)
{
    const QString file = pixels < 32 ? QStringLiteral(":/images/moxtrel16.svg") : ProgramIconFile;
    return Pictures::RenderSvg(file, {pixels, pixels});
}

QImage DocumentIconImage(int pixels)
{
    return Pictures::RenderSvg(DocumentIconFile, {pixels, pixels});
}
