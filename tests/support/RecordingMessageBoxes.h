#pragma once

#include "MessageBoxes.h"

#include <functional>

// Answers at once from answers a test set beforehand, and keeps every request.
// Without a set answer a message box gets its default button and an input
// box is cancelled.
class RecordingMessageBoxes : public MessageBoxes
{
public:
    Answer msgBox(QWidget *parent, const MessageRequest &request) override;
    QString inputBox(QWidget *parent, const InputRequest &request) override;

    void setNextAnswer(Answer answer) { m_answers.append(answer); }
    void setNextInput(const QString &text) { m_inputs.append(text); }
    // How an input box's check box is answered, when it has one.
    bool checkAnswer = false;

    QList<MessageRequest> messages;
    QList<InputRequest> inputs;
    // Runs while a message box is open, as a sync or a timer might.
    std::function<void()> whileAsking;

private:
    QList<Answer> m_answers;
    QStringList m_inputs;
};
