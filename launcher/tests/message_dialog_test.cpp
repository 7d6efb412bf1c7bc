// The message dialog: its geometry for a number of lines, its buttons in the two
// modes and the results of keys, buttons and the close box.
#include "launcher/message_dialog.h"
#include "launcher/picture_button.h"

#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

using k3::launcher::LauncherPictures;
using k3::launcher::MessageResult;
using k3::launcher::MessageDialog;
using k3::launcher::ToolTextTable;

// Registers MessageResult with Qt's meta-type system, which QTest::addColumn and QFETCH need
// before they can carry it as a column of a data table.
Q_DECLARE_METATYPE(MessageResult)

class MessageDialogTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void geometryForThreeLines();
    void oneButtonMessage();
    void yesNoQuestion();
    void keysGiveTheirResult_data();
    void keysGiveTheirResult();
    void buttonsAndCloseBox_data();
    void buttonsAndCloseBox();
    void reusedDialogFollowsEachCall();

  private:
    // The result of a shown message after `act`; nothing when `act` left it open.
    std::optional<MessageResult> runWith(bool yesNo,
                                         const std::function<void(MessageDialog&)>& act);

    LauncherPictures pictures_;
    ToolTextTable texts_;
};

// These three texts are the button labels the tests below expect: 1001 for the single button of a
// one-button message, 1013 and 1014 for the yes and no buttons of a question.
void MessageDialogTest::initTestCase() {
    texts_.store(1001, "OK");
    texts_.store(1013, "Ja");
    texts_.store(1014, "Nee");
}

void MessageDialogTest::geometryForThreeLines() {
    MessageDialog dialog(pictures_, texts_);
    dialog.prepare("Het bestand kan niet worden gelezen.", "Fout", false, false, 3);
    QCOMPARE(dialog.content()->geometry(), QRect(23, 47, 441, 127));  // 3 * 22 + 43 + 18
    // The label is 62 high: three 22-pixel lines make 66, less 4. The frames around it grow by 2
    // at each step: 62, 64, 66.
    QCOMPARE(dialog.textLabel()->geometry(), QRect(23, 19, 394, 62));
    QCOMPARE(dialog.innerFrame()->height(), 62);
    QCOMPARE(dialog.middleFrame()->height(), 64);
    QCOMPARE(dialog.outerFrame()->height(), 66);
    // The button panel spans the full content width at its foot: 127 - 43 = 84.
    QCOMPARE(dialog.buttonPanel()->geometry(), QRect(0, 84, 441, 43));
    // The dialog adds 46 to the content width and 71 to its height: 127 + 71 = 198.
    QCOMPARE(dialog.size(), QSize(441 + 46, 198));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Fout"));
    QCOMPARE(dialog.textLabel()->text(), QStringLiteral("Het bestand kan niet worden gelezen."));
    QVERIFY(dialog.textLabel()->alignment() & Qt::AlignLeft);

    // A line break of the text file (CR) breaks the line in the dialog.
    dialog.prepare("regel een\rregel twee", "y", false, true, 1);
    QCOMPARE(dialog.textLabel()->text(), QStringLiteral("regel een\nregel twee"));
    // With one line, the content is 22 + 43 + 18 = 83, the label is 22 - 4 = 18 and the dialog is
    // 83 + 71 = 154. The fourth argument set to true centres the text, where false in the first
    // call left it left-aligned.
    QCOMPARE(dialog.content()->height(), 83);
    QCOMPARE(dialog.textLabel()->height(), 18);
    QCOMPARE(dialog.height(), 154);
    QVERIFY(dialog.textLabel()->alignment() & Qt::AlignHCenter);
}

void MessageDialogTest::oneButtonMessage() {
    MessageDialog dialog(pictures_, texts_);
    // The third argument false chooses one-button mode, which both hides and disables the yes
    // button.
    dialog.prepare("Tekst", "Titel", false, true, 3);
    QVERIFY(dialog.yesButton()->isHidden());
    QVERIFY(!dialog.yesButton()->isEnabled());
    QCOMPARE(dialog.noButton()->text(), QStringLiteral("OK"));
    // The lone button is centred in the 441-pixel content width: (441 - 114) / 2 = 163 in integer
    // division.
    QCOMPARE(dialog.noButton()->geometry(), QRect((441 - 114) / 2, 10, 114, 25));
}

void MessageDialogTest::yesNoQuestion() {
    MessageDialog dialog(pictures_, texts_);
    dialog.prepare("Doorgaan?", "Vraag", true, true, 2);
    QVERIFY(!dialog.yesButton()->isHidden());
    QVERIFY(dialog.yesButton()->isEnabled());
    QCOMPARE(dialog.yesButton()->text(), QStringLiteral("Ja"));
    // The pair is 114 + 7 + 114 = 235 wide, centred as (441 - 235) / 2 = 103. The no button
    // follows at 103 + 121 = 224.
    QCOMPARE(dialog.yesButton()->geometry(), QRect(103, 10, 114, 25));
    QCOMPARE(dialog.noButton()->text(), QStringLiteral("Nee"));
    QCOMPARE(dialog.noButton()->geometry(), QRect(103 + 114 + 7, 10, 114, 25));
}

std::optional<MessageResult> MessageDialogTest::runWith(
    bool yesNo, const std::function<void(MessageDialog&)>& act) {
    // The dialog is the context of both timers, so a timer that has not fired is dropped when the
    // dialog is destroyed on return.
    MessageDialog dialog(pictures_, texts_);
    bool leftOpen = false;
    // A zero-delay timer fires only once showMessage has entered its event loop, so `act` works on
    // the dialog while it is shown.
    QTimer::singleShot(0, &dialog, [&] { act(dialog); });
    // After 5 s this closes the dialog and sets leftOpen, so a key or click that fails to close it
    // fails the test instead of hanging it.
    QTimer::singleShot(5000, &dialog, [&] {
        leftOpen = true;
        dialog.done(QDialog::Rejected);
    });
    // This blocks until the dialog closes. The watchdog's Rejected still yields some result, which
    // is why leftOpen is checked and not the returned value.
    const MessageResult result = dialog.showMessage("Tekst", "Titel", yesNo, true, 3);
    if (leftOpen) return std::nullopt;
    return result;
}

void MessageDialogTest::keysGiveTheirResult_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<MessageResult>("result");
    // The Shift rows check that case doesn't matter. Keypad Enter needs KeypadModifier to be told
    // apart from Return. Only j, Return and Enter give Yes; n and Escape give Cancel.
    QTest::newRow("j") << int(Qt::Key_J) << Qt::KeyboardModifiers() << MessageResult::Yes;
    QTest::newRow("J") << int(Qt::Key_J) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                       << MessageResult::Yes;
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << MessageResult::Yes;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                           << MessageResult::Yes;
    QTest::newRow("n") << int(Qt::Key_N) << Qt::KeyboardModifiers() << MessageResult::Cancel;
    QTest::newRow("N") << int(Qt::Key_N) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                       << MessageResult::Cancel;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers()
                            << MessageResult::Cancel;
}

void MessageDialogTest::keysGiveTheirResult() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(MessageResult, result);
    // The keys act the same with one button and with two.
    for (const bool yesNo : {false, true}) {
        // Each mode gets a new dialog from runWith, so a result from the first pass can't carry
        // over to the second.
        const auto got = runWith(yesNo, [&](MessageDialog& dialog) {
            QTest::keyClick(&dialog, Qt::Key(key), modifiers);
        });
        QVERIFY2(got.has_value(), "the key did not close the message");
        QCOMPARE(*got, result);
    }
}

void MessageDialogTest::buttonsAndCloseBox_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<MessageResult>("result");
    QTest::newRow("yes button") << "ja" << MessageResult::Yes;
    // The no button yields Cancel, just as the close box does; these rows use no separate No
    // result.
    QTest::newRow("no button") << "nein" << MessageResult::Cancel;
    QTest::newRow("close box") << "close" << MessageResult::Cancel;
}

void MessageDialogTest::buttonsAndCloseBox() {
    QFETCH(QString, what);
    QFETCH(MessageResult, result);
    // The dialog is shown as a question, so both buttons are visible and can be clicked.
    const auto got = runWith(true, [&](MessageDialog& dialog) {
        if (what == "ja") QTest::mouseClick(dialog.yesButton(), Qt::LeftButton);
        if (what == "nein") QTest::mouseClick(dialog.noButton(), Qt::LeftButton);
        if (what == "close") {
            // Clicks the dialog itself, 34 pixels left of its right edge and 26 down, which is
            // where the test expects the close box.
            QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(dialog.width() - 34, 26));
        }
    });
    QVERIFY2(got.has_value(), "the message stayed open");
    QCOMPARE(*got, result);
}

void MessageDialogTest::reusedDialogFollowsEachCall() {
    // One dialog serves every message: a question after a one-button message shows
    // both buttons again, and a one-button message after it hides the yes button.
    MessageDialog dialog(pictures_, texts_);
    dialog.prepare("a", "b", false, true, 5);
    dialog.prepare("c", "d", true, false, 2);
    QVERIFY(!dialog.yesButton()->isHidden());
    // The question's height for two lines is 2 * 22 + 43 + 18 + 71 = 176. Its fourth argument
    // false, after a true, is also accepted on reuse.
    QCOMPARE(dialog.height(), 2 * 22 + 43 + 18 + 71);
    dialog.prepare("e", "f", false, true, 3);
    QVERIFY(dialog.yesButton()->isHidden());
    // Back in one-button mode, the button returns to the centred x of 163 and the height to the
    // 198 that geometryForThreeLines checks for three lines.
    QCOMPARE(dialog.noButton()->x(), 163);
    QCOMPARE(dialog.height(), 198);
}

QTEST_MAIN(MessageDialogTest)
#include "message_dialog_test.moc"
