#pragma once

#include <QPalette>
#include <QWidget>

// A line drawn one pixel thick along the widget's long side, either in a
// fixed colour or in a colour of the desktop's palette.
class LineShape : public QWidget
{
    Q_OBJECT

public:
    LineShape(QColor color, QWidget *parent);
    LineShape(QPalette::ColorRole role, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    QPalette::ColorRole m_role = QPalette::NoRole;
};
