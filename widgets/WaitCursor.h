#pragma once

#include <QPointer>
#include <QWidget>

// Shows the hourglass on a window while work runs and the arrow again when
// it goes out of scope, on every way out.
class WaitCursor
{
public:
    explicit WaitCursor(QWidget *window);
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

private:
    QPointer<QWidget> m_window;
};
