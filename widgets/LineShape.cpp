#include "LineShape.h"

#include <QPainter>

LineShape::LineShape(QColor color, QWidget *parent)
    : QWidget(parent)
    , m_color(color)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

LineShape::LineShape(QPalette::ColorRole role, QWidget *parent)
    : QWidget(parent)
    , m_role(role)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_role == QPalette::NoRole ? m_color : palette().color(m_role));
}
