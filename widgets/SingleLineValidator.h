#pragma once

#include <QValidator>

// Keeps a text field to one line as the user types or pastes: each line break
// becomes one space, where the cursor is kept in place. Every text is
// acceptable; nothing is refused.
class SingleLineValidator : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};
