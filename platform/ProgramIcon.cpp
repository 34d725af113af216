/*
 * Renders the program icon and the document icon from SVG resources as square images, using a
 * separate small program picture below 32 pixels.
 */
#include "ProgramIcon.h"

#include "Pictures.h"

QIcon programIcon()
{
    QIcon icon;
    for (int pixels : {16, 32, 48, 64, 128})
        icon.addPixmap(QPixmap::fromImage(programIconImage(pixels)));
    return icon;
}

QImage programIconImage(int pixels)
{
    const QString file = pixels < 32 ? QStringLiteral(":/images/moxtrel16.svg") : ProgramIconFile;
    return Pictures::renderSvg(file, {pixels, pixels});
}

QImage documentIconImage(int pixels)
{
    return Pictures::renderSvg(DocumentIconFile, {pixels, pixels});
}
