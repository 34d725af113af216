/*
 * Keeps a day button's back colour as a 32-bit value and turns it into palette colours: the
 * highlight and button-face values follow the parent's palette, and any other value is read as a
 * colour of its own. The text colour is chosen along with it, and both are set again whenever the
 * application palette changes.
 */
#include "DayButton.h"

#include "Module1.h"

#include <QEvent>

namespace {

QColor resolve(quint32 color, const QPalette &palette, QColor *text)
{
    if (color == Module1::HighlightColor) {
        *text = palette.color(QPalette::HighlightedText);
        return palette.color(QPalette::Highlight);
    }
    *text = palette.color(QPalette::ButtonText);
    if (color == Module1::ButtonFaceColor)
        return palette.color(QPalette::Button);
    // A plain value holds red in its low byte, then green, then blue: 0x00FF00 gives QColor(0,
    // 255, 0).
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

} // namespace

DayButton::DayButton(QWidget *parent)
    : QPushButton(parent)
{
    setBackColor(Module1::ButtonFaceColor);
}

void DayButton::setBackColor(quint32 color)
{
    m_backColor = color;
    applyBackColor();
}

void DayButton::applyBackColor()
{
    // Resolve against the desktop's palette, not our own changed copy of it.
    const QPalette desktop = parentWidget() ? parentWidget()->palette() : QPalette();
    QColor text;
    QPalette own = palette();
    own.setColor(QPalette::Button, resolve(m_backColor, desktop, &text));
    own.setColor(QPalette::ButtonText, text);
    setPalette(own);
}

void DayButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::ApplicationPaletteChange)
        applyBackColor();
    QPushButton::changeEvent(event);
}
