#include "SessionEnd.h"

#include <QtTest>

#include <cerrno>
#include <csignal>

class TestSessionEnd : public QObject {
    Q_OBJECT

private slots:
    void signalLeavesErrnoAlone_data();
    void signalLeavesErrnoAlone();
};

void TestSessionEnd::signalLeavesErrnoAlone_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
}

// A signal can land between a failing call and the read of its errno
// anywhere in the program. Far more signals than the watch's socket holds
// arrive before the message loop drains it, so the handler's own writes
// start to fail too; the interrupted code must still find its errno.
void TestSessionEnd::signalLeavesErrnoAlone()
{
    QFETCH(int, signal);
    const TSessionEnd sessionEnd;
    for (int i = 0; i < 20000; ++i) {
        errno = ERANGE;
        std::raise(signal);
        const int after = errno;
        if (after != ERANGE)
            QFAIL(qPrintable(QStringLiteral("signal %1 changed errno to %2").arg(i + 1).arg(after)));
    }
    QTRY_VERIFY(sessionEnd.Asked());
}

QTEST_GUILESS_MAIN(TestSessionEnd)
#include "tst_sessionend.moc"
