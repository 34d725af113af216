#pragma once

#include <QLabel>

// The status line: a bordered label that reports a click, or Enter or Space
// while it has the keyboard focus (it is in the window's tab order). A text
// too long for it is cut short with "…"; its tooltip then shows it whole.
class StatusLabel : public QLabel
{
    Q_OBJECT

public:
    explicit StatusLabel(QWidget *parent = nullptr);

    // The text as it fits, "…" ending it where it is cut.
    QString shownText() const;

Q_SIGNALS:
    void clicked();

protected:
    bool event(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textRect() const;
};
