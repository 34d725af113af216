/*
 * Sets the wait cursor on the window and restores the arrow, skipping a window already destroyed.
 */
#include "WaitCursor.h"

WaitCursor::WaitCursor(QWidget *window)
    : m_window(window)
{
    if (m_window)
        m_window->setCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    if (m_window)
        m_window->setCursor(Qt::ArrowCursor);
}
