#pragma once

#include "AppInfo.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// The program's title: the caption of its message boxes and the name under
// which it keeps its settings.
inline const QString AppTitle = QString::fromLatin1(AppInfo::Name);

enum class Answer { Ok, Yes, No, Cancel, ThisOne, AllFollowing };

// One message box: its title, text, buttons and default button. ThisOneAllFollowing
// asks about the later appointments of a series: "This One", "All Following"
// and Cancel.
struct MessageRequest {
    enum Buttons { OkOnly, YesNo, ThisOneAllFollowing };
    enum Icon { NoIcon, Warning };
    QString title;
    QString text;
    Buttons buttons = OkOnly;
    Answer defaultAnswer = Answer::Ok;
    Icon icon = NoIcon;
};

// One input box: the prompt, its title and the text it starts with.
struct InputRequest {
    QString prompt;
    QString title;
    QString defaultText;
    // A password: what is typed is not shown, OK waits for something typed,
    // and only Cancel dismisses the box, not a stray Escape.
    bool hidden = false;
    // A check box with this text under the field (none when empty), whose
    // state goes to *checked.
    QString checkText = {};
    bool *checked = nullptr;
};

// Message boxes and the input box. The program asks through this, never
// through Qt's dialogs directly, so that tests can answer for the user.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;
    virtual Answer msgBox(QWidget *parent, const MessageRequest &request) = 0;
    // The text confirmed with OK; empty text for Cancel.
    virtual QString inputBox(QWidget *parent, const InputRequest &request) = 0;

    // A question answered by Yes or No (true for Yes), without an icon.
    bool askYesNo(QWidget *parent, const QString &title, const QString &text,
                  Answer defaultAnswer = Answer::Yes);
    // A failure the user must know about, titled with the program's name.
    void showError(QWidget *parent, const QString &text);
};

class QtMessageBoxes : public MessageBoxes
{
public:
    Answer msgBox(QWidget *parent, const MessageRequest &request) override;
    QString inputBox(QWidget *parent, const InputRequest &request) override;
};
