/*
 * Turns the program's message and input requests into modal Qt dialogs and maps what the user did
 * back to an Answer or to the confirmed text. askYesNo and showError only fill a MessageRequest
 * and go through the virtual msgBox, so whatever replaces msgBox answers them too. QuestionBox
 * keeps a Yes/No question from ending by Escape or the window's close button. InputDialog keeps a
 * password box from ending by Escape or by OK with nothing typed.
 */
#include "MessageBoxes.h"

#include "SingleLineValidator.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

bool MessageBoxes::askYesNo(QWidget *parent, const QString &title, const QString &text,
                            Answer defaultAnswer)
{
    // Only Answer::Yes gives true; No, and the Cancel that the switch below falls back to, both
    // give false.
    return msgBox(parent, {title, text, MessageRequest::YesNo, defaultAnswer,
                           MessageRequest::NoIcon}) == Answer::Yes;
}

void MessageBoxes::showError(QWidget *parent, const QString &text)
{
    msgBox(parent, {AppTitle, text, MessageRequest::OkOnly, Answer::Ok, MessageRequest::Warning});
}

namespace {

// A question answered only by one of its buttons: a Yes/No box has no Cancel,
// so Esc and the window's close button do nothing.
class QuestionBox : public QMessageBox
{
public:
    QuestionBox(QWidget *parent, bool buttonsOnly)
        : QMessageBox(parent)
        , m_buttonsOnly(buttonsOnly)
    {
        setObjectName(QStringLiteral("MsgBox"));
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (m_buttonsOnly && event->matches(QKeySequence::Cancel))
            return;
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent *event) override
    {
        if (m_buttonsOnly)
            event->ignore();
        else
            QMessageBox::closeEvent(event);
    }

private:
    bool m_buttonsOnly;
};

} // namespace

Answer QtMessageBoxes::msgBox(QWidget *parent, const MessageRequest &request)
{
    // Only a Yes/No box is held to its buttons; an OK box or a This One/All Following box can
    // still be dismissed.
    QuestionBox box(parent, request.buttons == MessageRequest::YesNo);
    box.setWindowTitle(request.title);
    box.setText(request.text);
    box.setIcon(request.icon == MessageRequest::Warning ? QMessageBox::Warning
                                                        : QMessageBox::NoIcon);
    if (request.buttons == MessageRequest::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Any default but No, including the Ok that MessageRequest starts with, makes Yes the
        // default button.
        box.setDefaultButton(request.defaultAnswer == Answer::No ? QMessageBox::No
                                                                 : QMessageBox::Yes);
    } else if (request.buttons == MessageRequest::ThisOneAllFollowing) {
        // Both buttons share AcceptRole, so the value exec returns cannot tell them apart. The
        // answer is read from clickedButton instead, which is why this branch returns on its own
        // rather than reaching the switch.
        QPushButton *thisOne = box.addButton(
            QCoreApplication::translate("MessageBoxes", "This One"), QMessageBox::AcceptRole);
        QPushButton *allFollowing = box.addButton(
            QCoreApplication::translate("MessageBoxes", "All Following"), QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Cancel);
        // Any default but AllFollowing makes This One the default.
        box.setDefaultButton(request.defaultAnswer == Answer::AllFollowing ? allFollowing
                                                                           : thisOne);
        box.exec();
        if (box.clickedButton() == thisOne)
            return Answer::ThisOne;
        if (box.clickedButton() == allFollowing)
            return Answer::AllFollowing;
        // Anything but the two own buttons, such as the Cancel button, counts as Cancel.
        return Answer::Cancel;
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    // For standard buttons exec returns the button's StandardButton value, which the cases map one
    // to one.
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

namespace {

// The input box; for a password it ends only by OK with something typed, or
// by Cancel: a stray Escape or Enter does not end it.
class InputDialog : public QInputDialog
{
public:
    InputDialog(QWidget *parent, bool password)
        : QInputDialog(parent)
        , m_password(password)
    {}

    void done(int result) override
    {
        // An accepted empty password is ignored: OK or Enter on an empty field leaves the box
        // open.
        if (m_password && result == Accepted && textValue().isEmpty())
            return;
        QInputDialog::done(result);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        // Only Escape is swallowed here; other keys, Enter included, go on to the dialog and so to
        // done above.
        if (m_password && event->key() == Qt::Key_Escape)
            return;
        QInputDialog::keyPressEvent(event);
    }

private:
    bool m_password;
};

} // namespace

QString QtMessageBoxes::inputBox(QWidget *parent, const InputRequest &request)
{
    InputDialog dialog(parent, request.hidden);
    dialog.setObjectName(QStringLiteral("InputBox"));
    dialog.setWindowTitle(request.title);
    dialog.setLabelText(request.prompt);
    dialog.setTextValue(request.defaultText);
    QCheckBox *check = nullptr;
    if (!request.checkText.isEmpty()) {
        check = new QCheckBox(request.checkText, &dialog);
        check->setObjectName(QStringLiteral("chkInputBox"));
        // Above the buttons, in the dialog's own layout.
        if (auto *layout = qobject_cast<QBoxLayout *>(dialog.layout()))
            layout->insertWidget(layout->count() - 1, check);
    }
    if (request.hidden)
        dialog.setTextEchoMode(QLineEdit::Password);
    // The validator is parented to the field, which therefore deletes it with the dialog.
    if (auto *field = dialog.findChild<QLineEdit *>())
        field->setValidator(new SingleLineValidator(field));
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // True only when the box was accepted and a ticked check box exists; Cancel gives false even
    // when it was ticked.
    if (request.checked)
        *request.checked = accepted && check && check->isChecked();
    // Cancel gives empty text, the same as OK on an empty field in a box that is not a password
    // box.
    return accepted ? dialog.textValue() : QString();
}
