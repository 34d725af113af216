#include "MessageBoxes.h"

#include <QInputDialog>
#include <QMessageBox>

bool MessageBoxes::AskYesNo(QWidget *parent, const QString &title, const QString &text)
{
    return MsgBox(parent, {title, text, MessageRequest::YesNo, Answer::Yes,
                           MessageRequest::NoIcon}) == Answer::Yes;
}

void MessageBoxes::ShowError(QWidget *parent, const QString &text)
{
    MsgBox(parent, {AppTitle, text, MessageRequest::OkOnly, Answer::Ok, MessageRequest::Warning});
}

Answer QtMessageBoxes::MsgBox(QWidget *parent, const MessageRequest &request)
{
    QMessageBox box(parent);
    box.setWindowTitle(request.title);
    box.setText(request.text);
    box.setIcon(request.icon == MessageRequest::Warning ? QMessageBox::Warning
                                                        : QMessageBox::NoIcon);
    if (request.buttons == MessageRequest::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(request.defaultAnswer == Answer::No ? QMessageBox::No
                                                                 : QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    default:
        return Answer::Cancel;
    }
}

QString QtMessageBoxes::InputBox(QWidget *parent, const InputRequest &request)
{
    QInputDialog dialog(parent);
    dialog.setWindowTitle(request.title);
    dialog.setLabelText(request.prompt);
    dialog.setTextValue(request.defaultText);
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

Answer RecordingMessageBoxes::MsgBox(QWidget *, const MessageRequest &request)
{
    messages.append(request);
    return m_answers.isEmpty() ? request.defaultAnswer : m_answers.takeFirst();
}

QString RecordingMessageBoxes::InputBox(QWidget *, const InputRequest &request)
{
    inputs.append(request);
    return m_inputs.isEmpty() ? QString() : m_inputs.takeFirst();
}
