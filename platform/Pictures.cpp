/*
 * Draws button pictures, either from drawing code or from SVG resources, into transparent images
 * at scales 1, 2 and 3 and bundles them in one QIcon. picture chooses the drawing by name and
 * takes its colours from the palette. A PictureFollower, owned by its button, calls picture again
 * on each palette change, so the icon follows the colour scheme. renderSvg uses the same draw to
 * fit an SVG to a given pixel width.
 */
#include "Pictures.h"

#include "Contrast.h"

#include <QAbstractButton>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <functional>

namespace {

// Draws a picture in its own units; the caller has scaled the painter to the pixels.
using Drawing = std::function<void(QPainter &)>;

// Screen scales drawn exactly; Qt shrinks the next larger picture for any other.
constexpr int Scales[] = {1, 2, 3};

// The question mark's blue wherever it stands out from the button.
const QColor QuestionBlue(0x10, 0x30, 0xC0);

// The image is units times scale, e.g. 16 x 15 at scale 2 gives 32 x 30. Because the painter is
// scaled too, drawings keep their own coordinates. The fill is needed because a new image's pixels
// are not initialised.
QImage draw(QSize units, qreal scale, const Drawing &drawing)
{
    QImage image(units * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    drawing(painter);
    return image;
}

QIcon iconAtScales(QSize units, const Drawing &drawing)
{
    QIcon icon;
    // One pixmap per scale, sized units, 2 x units and 3 x units; QIcon chooses among them by the
    // size it is asked for.
    for (int scale : Scales)
        icon.addPixmap(QPixmap::fromImage(draw(units, scale, drawing)));
    return icon;
}

// A thick arrow in a 16 x 16 square, pointing left or, mirrored, right.
void drawArrow(QPainter &painter, bool pointsRight, const QColor &ink)
{
    // Tip at x = 1; mirroring by 16 - x moves the tip to x = 15 and the tail end to x = 1.
    QPolygonF arrow({{1, 8}, {8, 1}, {8, 6}, {15, 6}, {15, 10}, {8, 10}, {8, 15}});
    if (pointsRight) {
        for (QPointF &point : arrow)
            point.setX(16 - point.x());
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawPolygon(arrow);
}

// An arrow pointer with a question mark, in a 16 x 15 square.
void drawHelp(QPainter &painter, const QColor &ink, const QColor &question)
{
    QPainterPath pointer;
    // The half-unit coordinates centre the 1-unit pen on pixel centres, so at scale 1 the outline
    // covers whole pixels.
    pointer.moveTo(0.5, 0.5);
    pointer.lineTo(8.5, 8.5);
    pointer.lineTo(5.5, 8.5);
    pointer.lineTo(8, 13.5);
    pointer.lineTo(6.5, 14.5);
    pointer.lineTo(3.5, 9.5);
    pointer.lineTo(0.5, 12.5);
    pointer.closeSubpath();
    painter.setPen(QPen(ink, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(pointer);

    QPainterPath hook;
    hook.moveTo(11, 3.5);
    // The hook of the question mark ends at (13, 8). The 2 x 2 dot at y 9 to 11 sits just below
    // it.
    hook.cubicTo(11, 2.2, 11.9, 1.5, 13, 1.5);
    hook.cubicTo(14.1, 1.5, 15, 2.2, 15, 3.3);
    hook.cubicTo(15, 4.6, 13, 5.2, 13, 6.5);
    hook.lineTo(13, 8);
    painter.setPen(QPen(question, 2, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPath(hook);
    painter.fillRect(QRectF(12, 9, 2, 2), question);
}

class PictureFollower : public QObject
{
public:
    PictureFollower(QAbstractButton *button, const QString &name)
        : QObject(button)
        , m_button(button)
        , m_name(name)
    {
        button->installEventFilter(this);
        // Draws once at once; afterwards only palette changes redraw.
        update();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::PaletteChange)
            update();
        // The event is passed on, not consumed, so the button handles its palette change as usual.
        return QObject::eventFilter(watched, event);
    }

private:
    void update() { m_button->setIcon(Pictures::picture(m_name, m_button->palette())); }

    QAbstractButton *m_button;
    QString m_name;
};

} // namespace

QIcon Pictures::picture(const QString &name, const QPalette &palette)
{
    const QColor ink = palette.color(QPalette::ButtonText);
    if (name == u"left" || name == u"right") {
        const bool right = name == u"right";
        return iconAtScales({16, 16}, [&](QPainter &p) { drawArrow(p, right, ink); });
    }
    if (name == u"help") {
        // The blue, the button's background and the ink are handed to legibleColor, which gives
        // the colour the question mark is drawn in.
        const QColor question = legibleColor(QuestionBlue, palette.color(QPalette::Button), ink);
        return iconAtScales({16, 15}, [&](QPainter &p) { drawHelp(p, ink, question); });
    }
    // Any other name is an SVG resource under :/images/; its default size gives the drawing's
    // units.
    QSvgRenderer svg(QStringLiteral(":/images/%1.svg").arg(name));
    const QSize units = svg.defaultSize();
    return iconAtScales(units, [&](QPainter &p) { svg.render(&p, QRectF(QPointF(), units)); });
}

void Pictures::setButtonPicture(QAbstractButton *button, const QString &name)
{
    // The follower is a child of the button and is deleted with it.
    new PictureFollower(button, name);
}

QImage Pictures::renderSvg(const QString &file, QSize pixels)
{
    QSvgRenderer svg(file);
    const QSize units = svg.defaultSize();
    // The scale comes from the width alone, so the height follows the SVG's shape. A 100 x 50 SVG
    // asked for 32 pixels gets scale 0.32 and a 32 x 16 image.
    return draw(units, qreal(pixels.width()) / units.width(),
                [&](QPainter &p) { svg.render(&p, QRectF(QPointF(), units)); });
}
