// The answerers the dialog tests rely on: an answer that fails must not hang
// the run, and a window must be answered whenever it comes up.

#include "MessageBoxAnswerer.h"
#include "ModalAnswerer.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QtTest>

class TestModalAnswerer : public QObject {
    Q_OBJECT

private slots:
    void windowLeftOpenIsClosed();
    void boxesOverAnAnsweredDialog();
    void windowAlreadyUp();
};

void TestModalAnswerer::windowLeftOpenIsClosed()
{
    QDialog dialog;
    bool answered = false;
    const TModalAnswerer answerer = AnswerModal<QDialog>([&answered](QDialog*) { answered = true; });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("was left open by the answer that took it"));
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(answered);
    QVERIFY(answerer.Done());
}

void TestModalAnswerer::boxesOverAnAnsweredDialog()
{
    // Each box comes up while the dialog's answer runs, one after the other.
    const TMessageBoxAnswerer boxes;
    QDialog dialog;
    const TModalAnswerer answerer = AnswerModal<QDialog>([](QDialog* shown) {
        QMessageBox::information(shown, "Caption", "One");
        QMessageBox::information(shown, "Caption", "Two");
        shown->accept();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(boxes.Texts(), QStringList({"One", "Two"}));
}

void TestModalAnswerer::windowAlreadyUp()
{
    QDialog dialog;
    dialog.setModal(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const TModalAnswerer answerer = AnswerModal<QDialog>([](QDialog* shown) { shown->accept(); });
    QTRY_VERIFY(answerer.Done());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestModalAnswerer)
#include "tst_modalanswerer.moc"
