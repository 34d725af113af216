/*
 * Runs the steps queued by then() in order, against whichever modal dialog is active. A 5 ms timer
 * runs from construction and polls that dialog. When its object name matches the first step, the
 * step is removed and its action runs. After about 5000 ms without a match, every modal widget is
 * closed and the driver records a timeout.
 */
#include "ModalDriver.h"

#include <QApplication>
#include <QtTest>

ModalDriver::ModalDriver()
{
    connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
    m_timer.start(5);
}

ModalDriver::~ModalDriver()
{
    m_timer.stop();
    while (QWidget *w = QApplication::activeModalWidget())
        w->close();
}

ModalDriver &ModalDriver::then(const QString &dialogName, std::function<void(QDialog *)> action)
{
    m_steps.append({dialogName, std::move(action)});
    return *this;
}

QString ModalDriver::failure() const
{
    if (m_timedOut)
        return QStringLiteral("timed out waiting for %1").arg(m_steps.value(0).dialogName);
    if (!m_steps.isEmpty())
        return QStringLiteral("never shown: %1").arg(m_steps.first().dialogName);
    return QString();
}

void ModalDriver::poll()
{
    if (m_steps.isEmpty() || m_timedOut)
        return;
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (dialog && dialog->objectName() == m_steps.first().dialogName && dialog->isVisible()) {
        m_waited = 0;
        // The step is removed before its action runs, so polls from inside a nested dialog loop
        // started by the action already look for the next step.
        const Step step = m_steps.takeFirst();
        step.action(dialog);
        return;
    }
    // Counts polls rather than clock time: the 1001st unmatched poll gives 5005 > 5000 and ends
    // the wait.
    if (++m_waited * 5 > 5000) {
        m_timedOut = true;
        while (QWidget *w = QApplication::activeModalWidget())
            w->close();
    }
}

void pressKey(QDialog *dialog, Qt::Key key)
{
    QWidget *target = dialog->focusWidget() ? dialog->focusWidget() : dialog;
    QTest::keyClick(target, key);
}
