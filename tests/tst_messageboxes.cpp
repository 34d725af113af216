// The real message boxes and input box, driven as a user would.
#include "MessageBoxes.h"
#include "ModalDriver.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

class MessageBoxesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void questionIsAnsweredOnlyByItsButtons_data();
    void questionIsAnsweredOnlyByItsButtons();
    void seriesQuestion_data();
    void seriesQuestion();
    void inputBoxKeepsOneLine();
    void passwordIsDismissedOnlyByCancel();
};

void MessageBoxesTest::questionIsAnsweredOnlyByItsButtons_data()
{
    // The expected button and answer are held as ints and converted back inside the test.
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(QMessageBox::Yes) << int(Answer::Yes);
    QTest::newRow("no") << int(QMessageBox::No) << int(Answer::No);
}

void MessageBoxesTest::questionIsAnsweredOnlyByItsButtons()
{
    QFETCH(int, button);
    QFETCH(int, answer);
    QtMessageBoxes boxes;
    bool stayedOpen = false;
    ModalDriver driver;
    driver.then(QStringLiteral("MsgBox"), [&](QDialog *d) {
        auto *box = qobject_cast<QMessageBox *>(d);
        QVERIFY(box);
        // Escape and a close request must both be ignored by a Yes/No question. Events are
        // processed so that a close would have taken effect before visibility is checked.
        QTest::keyClick(box, Qt::Key_Escape);
        box->close();
        QCoreApplication::processEvents();
        stayedOpen = box->isVisible();
        box->button(QMessageBox::StandardButton(button))->click();
    });
    // The request gives the title, the text, Yes and No buttons, Yes as the default answer, and no
    // icon.
    const Answer given =
        boxes.msgBox(nullptr, {QStringLiteral("Moxtrel"), QStringLiteral("Abandon?"),
                               MessageRequest::YesNo, Answer::Yes, MessageRequest::NoIcon});
    QVERIFY2(driver.allDone(), qPrintable(driver.failure()));
    QVERIFY(stayedOpen);
    QCOMPARE(int(given), answer);
}

void MessageBoxesTest::seriesQuestion_data()
{
    QTest::addColumn<QString>("press"); // a button's text, or a key
    QTest::addColumn<int>("answer");
    // Enter gives the default answer passed below, ThisOne, and Escape gives Cancel.
    QTest::newRow("enter is this one") << "Enter" << int(Answer::ThisOne);
    QTest::newRow("all following") << "All Following" << int(Answer::AllFollowing);
    QTest::newRow("escape is cancel") << "Escape" << int(Answer::Cancel);
}

void MessageBoxesTest::seriesQuestion()
{
    QFETCH(QString, press);
    QFETCH(int, answer);
    QtMessageBoxes boxes;
    ModalDriver driver;
    driver.then(QStringLiteral("MsgBox"), [&](QDialog *d) {
        auto *box = qobject_cast<QMessageBox *>(d);
        QStringList texts;
        // The '&' markers are removed and the texts sorted, so the check holds whatever the access
        // keys and the button order.
        for (QAbstractButton *b : box->buttons())
            texts << b->text().remove(u'&');
        texts.sort();
        QCOMPARE(texts, (QStringList{"All Following", "Cancel", "This One"}));
        if (press == QLatin1String("Enter"))
            QTest::keyClick(box, Qt::Key_Return);
        else if (press == QLatin1String("Escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else
            for (QAbstractButton *b : box->buttons())
                if (b->text() == press)
                    b->click();
    });
    const Answer given = boxes.msgBox(
        nullptr, {QStringLiteral("Delete Appointment"), QStringLiteral("Delete them too?"),
                  MessageRequest::ThisOneAllFollowing, Answer::ThisOne, MessageRequest::NoIcon});
    QVERIFY2(driver.allDone(), qPrintable(driver.failure()));
    QCOMPARE(int(given), answer);
}

void MessageBoxesTest::inputBoxKeepsOneLine()
{
    QtMessageBoxes boxes;
    ModalDriver driver;
    driver.then(QStringLiteral("InputBox"), [](QDialog *d) {
        // The field starts with "Old". Selecting it all first makes the paste replace it.
        QLineEdit *field = d->findChild<QLineEdit *>();
        field->selectAll();
        // Both CRLF and LF breaks must become single spaces, so "Jones\r\nClinic\nEast" turns into
        // "Jones Clinic East".
        QGuiApplication::clipboard()->setText(QStringLiteral("Jones\r\nClinic\nEast"));
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field->text(), QStringLiteral("Jones Clinic East"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    const QString answer =
        boxes.inputBox(nullptr, {QStringLiteral("Enter a new name:"), QStringLiteral("Change Name"),
                                 QStringLiteral("Old")});
    QVERIFY2(driver.allDone(), qPrintable(driver.failure()));
    QCOMPARE(answer, QStringLiteral("Jones Clinic East"));
}

// A stray Escape or Enter does not end the password question; the check
// box's state comes back with the answer.
void MessageBoxesTest::passwordIsDismissedOnlyByCancel()
{
    QtMessageBoxes boxes;
    // The same steps run twice: once ending with OK and once with Cancel.
    for (const bool cancel : {false, true}) {
        ModalDriver driver;
        driver.then(QStringLiteral("InputBox"), [cancel](QDialog *d) {
            QLineEdit *field = d->findChild<QLineEdit *>();
            QTest::keyClick(field, Qt::Key_Escape);
            QTest::keyClick(field, Qt::Key_Return); // nothing typed yet
            QVERIFY(d->isVisible());
            QTest::keyClicks(field, QStringLiteral("secret"));
            d->findChild<QCheckBox *>(QStringLiteral("chkInputBox"))->setChecked(true);
            for (QPushButton *button : d->findChildren<QPushButton *>()) {
                // '&' markers are removed before the texts are compared with OK and Cancel.
                if (button->text().remove(QLatin1Char('&')) == (cancel ? "Cancel" : "OK"))
                    button->click();
            }
        });
        bool remember = false;
        // The arguments are the prompt, the title, an empty default, true, the check box's text,
        // and where to store the check box's state.
        const QString answer = boxes.inputBox(
            nullptr, {QStringLiteral("Password of alice on dav:"), QStringLiteral("Sync"),
                      QString(), true, QStringLiteral("&Remember for this session"), &remember});
        QVERIFY2(driver.allDone(), qPrintable(driver.failure()));
        // Cancel returns an empty string and leaves remember false, even though the box was
        // ticked. OK returns the typed text and sets remember to true.
        QCOMPARE(answer, cancel ? QString() : QStringLiteral("secret"));
        QCOMPARE(remember, !cancel);
    }
}

MOXTREL_TEST_MAIN(MessageBoxesTest)
#include "tst_messageboxes.moc"
