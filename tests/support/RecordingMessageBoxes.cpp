/*
 * Records each request, then answers it from the queues the test filled.
 */
#include "RecordingMessageBoxes.h"

#include <utility>

Answer RecordingMessageBoxes::msgBox(QWidget *, const MessageRequest &request)
{
    messages.append(request);
    if (whileAsking)
        std::exchange(whileAsking, {})();
    return m_answers.isEmpty() ? request.defaultAnswer : m_answers.takeFirst();
}

QString RecordingMessageBoxes::inputBox(QWidget *, const InputRequest &request)
{
    inputs.append(request);
    const QString answer = m_inputs.isEmpty() ? QString() : m_inputs.takeFirst();
    if (request.checked)
        *request.checked = !answer.isEmpty() && checkAnswer;
    return answer;
}
