// A widget a test looks for and does not find fails that test alone, with
// what is missing; the test program goes on with the next one.

#include "DesignTable.h"
#include "FindChild.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QtTest>

namespace {

// Run in a process of its own: each of its tests but the last fails.
class TProbe : public QObject {
    Q_OBJECT

private slots:
    void missingChild()
    {
        QWidget window;
        window.setObjectName(QStringLiteral("Window"));
        QLabel* label = Child<QLabel>(window, QStringLiteral("Label1"));
        // Child has already recorded the failure. Going on would dereference null and could end
        // the process before the later tests run.
        if (!label)
            return;
        label->setText(QStringLiteral("found"));
    }

    void ownedWindowsChildIsNotTheWindows()
    {
        QWidget window;
        window.setObjectName(QStringLiteral("Window"));
        // Qt::Dialog makes this a window although it has a parent. The label is therefore a
        // descendant of window, which findChildren returns, but Child rejects it on meeting the
        // dialog on the way up.
        auto* dialog = new QWidget(&window, Qt::Dialog);
        (new QLabel(dialog))->setObjectName(QStringLiteral("Label1"));
        if (!Child<QLabel>(window, QStringLiteral("Label1")))
            return;
    }

    void misplaced_data()
    {
        AddDesignColumns();
        QTest::newRow("Label1") << QStringLiteral("Label1") << QStringLiteral("Window") << QRect(8, 8, 40, 13);
    }

    void misplaced()
    {
        QWidget window;
        window.setObjectName(QStringLiteral("Window"));
        auto* label = new QLabel(&window);
        label->setObjectName(QStringLiteral("Label1"));
        // One pixel lower than the row asks, 9 against 8, so that name and parent match and only
        // the geometry comparison fails.
        label->setGeometry(8, 9, 40, 13);
        if (!DesignedWidget(window))
            return;
    }

    // Passes, to show that the failures before it did not stop the run.
    void last() {}
};

}  // namespace

class TestFindChild : public QObject {
    Q_OBJECT

private slots:
    void failuresEndOnlyTheirTest();
};

void TestFindChild::failuresEndOnlyTheirTest()
{
    QProcess probe;
    // Starts this same executable again; the argument makes main() run TProbe, so its intended
    // failures stay out of this test's own result.
    probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("probe")});
    QVERIFY(probe.waitForFinished());
    const QString output = QString::fromLocal8Bit(probe.readAllStandardOutput());
    // Checked before the exit code, which means something only after a normal exit.
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    // qExec returns the number of failed tests: missingChild, ownedWindowsChildIsNotTheWindows and
    // misplaced make 3.
    QVERIFY2(probe.exitCode() == 3, qPrintable(output));
    QVERIFY2(output.contains(R"(FAIL!  : TProbe::missingChild() QWidget "Window" has no QLabel named "Label1")"),
             qPrintable(output));
    QVERIFY2(output.contains(R"(FAIL!  : TProbe::ownedWindowsChildIsNotTheWindows() QWidget "Window" has no QLabel)"),
             qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("FAIL!  : TProbe::misplaced(Label1) Compared values are not the same")),
             qPrintable(output));
    // At least one failure must be located in this file, where the helpers were called, and not in
    // the helpers' own files. It holds because TCallSite is filled in at the call.
    QVERIFY2(output.contains(QStringLiteral("Loc: [") + QStringLiteral(__FILE__)), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("PASS   : TProbe::last()")), qPrintable(output));
}

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc > 1 && qstrcmp(argv[1], "probe") == 0) {
        TProbe probe;
        // Only the program name is passed on, since QTest would take "probe" for the name of a
        // test function to run.
        return QTest::qExec(&probe, QStringList{QString::fromLocal8Bit(argv[0])});
    }
    TestFindChild test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_findchild.moc"
