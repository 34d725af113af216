/*
 * Paints the whole widget in one palette role's colour, looked up at each paint; mouse events pass
 * through.
 */
#include "LineShape.h"

#include <QPainter>

LineShape::LineShape(QPalette::ColorRole role, QWidget *parent)
    : QWidget(parent)
    , m_role(role)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(m_role));
}
