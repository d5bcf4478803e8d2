// The dialog base and the program's boxes. Run once more on two screens,
// where the owner sits on the second and a box must follow it there.

#include "Boxes.h"
#include "Dialog.h"
#include "ModalResult.h"
#include "Placement.h"

#include "ModalAnswerer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QtTest/qtestspontaneevent.h>
#include <QtTest>

#include <functional>

namespace {

// Counts the calls of FormShow(), so that a test can tell a new showing from a show event that is
// none.
class TCountingDialog : public TDialogBase {
public:
    explicit TCountingDialog(TDialogKeys keys = dkAnswered) : TDialogBase(nullptr, Qt::Dialog, keys) {}

    int Showings = 0;

protected:
    void FormShow() override { ++Showings; }
};

using TDialogAct = std::function<void(TDialogBase&)>;
using TBoxAct = std::function<void(QWidget* owner)>;

// A shown, active window on the last screen, for the boxes to go over.
bool ShowOwner(QWidget& owner)
{
    // The last screen is the second one in the run on two screens, and the primary one where there
    // is just one. A box that ignores its owner and goes to the primary screen is therefore found
    // out only in the run on two.
    owner.setGeometry(QRect(QGuiApplication::screens().last()->geometry().topLeft() + QPoint(40, 30), QSize(120, 80)));
    owner.show();
    owner.activateWindow();
    // Waits for the window to be active as well as exposed, since the error box is handed no owner
    // and is still expected on this window's screen.
    return QTest::qWaitForWindowExposed(&owner) && QTest::qWaitForWindowActive(&owner);
}

}  // namespace

// QtTest carries these types through its table as metatypes. The macro specialises a Qt template,
// so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TDialogAct)
Q_DECLARE_METATYPE(TBoxAct)
Q_DECLARE_METATYPE(TDialogKeys)

class TestDialog : public QObject {
    Q_OBJECT

private slots:
    void cancelledShowingEndsWithCancel_data();
    void cancelledShowingEndsWithCancel();
    void dialogKeys_data();
    void dialogKeys();
    void formShowRunsOnEachShowing();
    void boxes_data();
    void boxes();
};

// Three ways to give up a dialog, each of which has to end exec() with the same result.
void TestDialog::cancelledShowingEndsWithCancel_data()
{
    QTest::addColumn<TDialogAct>("cancel");
    QTest::newRow("reject()") << TDialogAct([](TDialogBase& dialog) { dialog.reject(); });
    QTest::newRow("Escape") << TDialogAct([](TDialogBase& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    QTest::newRow("close box") << TDialogAct([](TDialogBase& dialog) { dialog.close(); });
}

void TestDialog::cancelledShowingEndsWithCancel()
{
    QFETCH(TDialogAct, cancel);
    TCountingDialog dialog;
    // Set up before exec(), which does not return until the dialog ends. The callback holds the
    // fetched act by reference, and both live until the test is over.
    const TModalAnswerer answerer = AnswerModal<TDialogBase>([&cancel](TDialogBase* shown) { cancel(*shown); });
    QCOMPARE(dialog.exec(), int(mrCancel));
    QVERIFY(answerer.Done());
}

void TestDialog::dialogKeys_data()
{
    QTest::addColumn<TDialogKeys>("keys");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("pressesDefault");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("answered: Escape rejects") << dkAnswered << int(Qt::Key_Escape) << false << false;
    // The default button is connected to nothing that closes the dialog, so a press is counted and
    // the dialog stays open.
    QTest::newRow("answered: Return presses the default") << dkAnswered << int(Qt::Key_Return) << true << true;
    QTest::newRow("answered: Enter presses the default") << dkAnswered << int(Qt::Key_Enter) << true << true;
    // Swallowed keys do nothing at all: no click is counted and the dialog stays on the screen.
    QTest::newRow("swallowed: Escape") << dkSwallowed << int(Qt::Key_Escape) << false << true;
    QTest::newRow("swallowed: Return") << dkSwallowed << int(Qt::Key_Return) << false << true;
    QTest::newRow("swallowed: Enter") << dkSwallowed << int(Qt::Key_Enter) << false << true;
}

void TestDialog::dialogKeys()
{
    QFETCH(TDialogKeys, keys);
    QFETCH(int, key);
    QFETCH(bool, pressesDefault);
    QFETCH(bool, staysOpen);
    TCountingDialog dialog(keys);
    auto* button = new QPushButton(QStringLiteral("Default"), &dialog);
    button->setDefault(true);
    const QSignalSpy clicked(button, &QPushButton::clicked);
    // Shown with show() and not exec(), so the test goes on and can send the key itself.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // The key goes to the dialog and not to the button, so a click can come only from the dialog's
    // own handling of the default button.
    QTest::keyClick(&dialog, Qt::Key(key));
    QCOMPARE(clicked.size(), pressesDefault ? 1 : 0);
    QCOMPARE(dialog.isVisible(), staysOpen);
    if (!staysOpen)
        QCOMPARE(dialog.result(), int(mrCancel));
}

void TestDialog::formShowRunsOnEachShowing()
{
    TCountingDialog dialog;
    dialog.show();
    QCOMPARE(dialog.Showings, 1);
    dialog.hide();
    dialog.show();
    QCOMPARE(dialog.Showings, 2);

    // Coming back from the task bar is no new showing.
    QShowEvent fromTaskBar;
    // Qt marks events that come from the window system as spontaneous. QEvent has no public way to
    // set that mark, so QtTest's helper does it.
    QSpontaneKeyEvent::setSpontaneous(&fromTaskBar);
    // notify() keeps the flag that sendEvent() would clear.
    QCoreApplication::instance()->notify(&dialog, &fromTaskBar);
    QCOMPARE(dialog.Showings, 2);
}

void TestDialog::boxes_data()
{
    QTest::addColumn<TBoxAct>("show");
    QTest::addColumn<bool>("overOwner");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");
    // The application name that main() sets; the message and error boxes are expected to carry it
    // as their caption.
    const QString title = QStringLiteral("Box test");
    // The buttons are wrapped in StandardButtons because a value must have exactly the type of its
    // column; a bare QMessageBox::Ok is of another type.
    QTest::newRow("message") << TBoxAct([](QWidget* owner) { ShowMessage(owner, QStringLiteral("Text")); }) << true
                             << title << QMessageBox::NoIcon << QMessageBox::StandardButtons(QMessageBox::Ok);
    // The owner is on the screen here too, but the box is not given it and belongs on the primary
    // screen.
    QTest::newRow("message over no window")
        << TBoxAct([](QWidget*) { ShowMessage(nullptr, QStringLiteral("Text")); }) << false << title
        << QMessageBox::NoIcon << QMessageBox::StandardButtons(QMessageBox::Ok);
    // The act leaves its owner unused, yet the box must still come up on that window's screen.
    QTest::newRow("error") << TBoxAct([](QWidget*) { ShowErrorBox(QStringLiteral("Text")); }) << true << title
                           << QMessageBox::Critical << QMessageBox::StandardButtons(QMessageBox::Ok);
    // The answer is dropped: this row checks how the box looks and where it stands, not what it
    // returns.
    QTest::newRow("confirmation") << TBoxAct([](QWidget* owner) { (void)Confirm(owner, QStringLiteral("Text")); })
                                  << true << QStringLiteral("Confirm") << QMessageBox::Question
                                  << (QMessageBox::Ok | QMessageBox::Cancel);
}

void TestDialog::boxes()
{
    QFETCH(TBoxAct, show);
    QFETCH(bool, overOwner);
    QFETCH(QString, caption);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QMessageBox::StandardButtons, buttons);
    QWidget owner;
    QVERIFY(ShowOwner(owner));
    const QRect screen = (overOwner ? owner.screen() : QGuiApplication::primaryScreen())->geometry();

    // Filled in while the box is up and compared after it has closed. The pointer itself is only
    // tested for null later, since the box may be gone by then.
    QMessageBox* seen = nullptr;
    QString seenText;
    QString seenCaption;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons seenButtons;
    QRect frame;
    const TModalAnswerer answerer = AnswerModal<QMessageBox>([&](QMessageBox* box) {
        seen = box;
        seenText = box->text();
        seenCaption = box->windowTitle();
        seenIcon = box->icon();
        seenButtons = box->standardButtons();
        frame = box->frameGeometry();
        // Ends the box, so that the call that showed it can return. Everything above has to be
        // read before this click.
        box->button(QMessageBox::Ok)->click();
    });
    show(&owner);
    QVERIFY(answerer.Done());
    QVERIFY(seen);
    QCOMPARE(seenText, QStringLiteral("Text"));
    QCOMPARE(seenCaption, caption);
    QCOMPARE(seenIcon, icon);
    QCOMPARE(seenButtons, buttons);
    // The corner is worked out from the size of the frame and not of the client, so the box is
    // centred together with its border.
    QCOMPARE(frame.topLeft(), CentreFrameOn(screen, frame.size()));
}

// The name set here is the caption that boxes_data() expects, so the two must change together.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Box test"));
    TestDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_dialog.moc"
