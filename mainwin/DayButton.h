#pragma once

#include <QPushButton>

// A day button of the month grid. Its back colour is a 32-bit colour value
// as Module1 keeps them, so a reference to a desktop colour follows the
// desktop's palette whenever it changes.
class DayButton : public QPushButton
{
    Q_OBJECT

public:
    explicit DayButton(QWidget *parent = nullptr);

    quint32 backColor() const { return m_backColor; }
    void setBackColor(quint32 color);

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyBackColor();
    quint32 m_backColor = 0;
};
