#pragma once

#include <QPalette>
#include <QWidget>

// A line drawn one pixel thick along the widget's long side in a colour of
// the desktop's palette, so that it follows a change of theme.
class LineShape : public QWidget
{
    Q_OBJECT

public:
    LineShape(QPalette::ColorRole role, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPalette::ColorRole m_role;
};
