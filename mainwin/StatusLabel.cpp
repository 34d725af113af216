#include "StatusLabel.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolTip>

StatusLabel::StatusLabel(QWidget *parent)
    : QLabel(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
}

// Where QLabel puts its text: inside the margin, and indented from the
// side it is aligned to, by half an x when the label has a frame.
QRect StatusLabel::textRect() const
{
    QRect inside = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int by = indent() >= 0      ? indent()
                   : frameWidth() > 0 ? fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2
                                      : 0;
    const Qt::Alignment aligned = QStyle::visualAlignment(layoutDirection(), alignment());
    if (aligned & Qt::AlignLeft)
        inside.setLeft(inside.left() + by);
    else if (aligned & Qt::AlignRight)
        inside.setRight(inside.right() - by);
    return inside;
}

QString StatusLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, textRect().width());
}

bool StatusLabel::event(QEvent *event)
{
    // A cut text shows whole in place of the tooltip.
    if (event->type() == QEvent::ToolTip && shownText() != text()) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text(), this);
        return true;
    }
    return QLabel::event(event);
}

void StatusLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
    QLabel::mouseReleaseEvent(event);
}

void StatusLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!(event->modifiers() & ~Qt::KeypadModifier)) {
            Q_EMIT clicked();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void StatusLabel::paintEvent(QPaintEvent *)
{
    // As QLabel draws plain text, but cut to fit rather than clipped.
    QStylePainter painter(this);
    drawFrame(&painter);
    painter.drawItemText(textRect(), QStyle::visualAlignment(layoutDirection(), alignment()),
                         palette(), isEnabled(), shownText(), foregroundRole());
    if (!hasFocus())
        return;
    // Keyboard users see where they are, as on a button.
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = contentsRect();
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
