#pragma once

#include <QDialog>
#include <QTimer>

#include <functional>

// Answers the modal dialogs that a test opens through the real windows. Each
// step waits until a modal dialog with the given object name is active, then
// acts on it; a step must close its dialog or leave it for a later step.
// When a step waits too long every modal dialog is rejected, so a broken
// test fails instead of hanging.
class ModalDriver : public QObject
{
public:
    ModalDriver();
    ~ModalDriver() override;

    ModalDriver &then(const QString &dialogName, std::function<void(QDialog *)> action);
    bool allDone() const { return m_steps.isEmpty() && !m_timedOut; }
    QString failure() const;

private:
    void poll();

    struct Step {
        QString dialogName;
        std::function<void(QDialog *)> action;
    };
    QList<Step> m_steps;
    QTimer m_timer;
    int m_waited = 0;
    bool m_timedOut = false;
};

// Key presses go where a user's would: to the widget with the focus.
void pressKey(QDialog *dialog, Qt::Key key);
