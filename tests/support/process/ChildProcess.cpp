/*
 * Runs one child program at a time through a QProcess and keeps what it writes. The setters only
 * store settings; Start turns them into an environment, a folder and output channels, after
 * stopping a program still running. The free WaitFor sleeps between checks, while the member one
 * waits inside QProcess, which reads collected output meanwhile, and gives up once the child has
 * ended. Output gathers the text since the last start in FOut, and ReadLine walks through it by an
 * offset.
 */
#include "ChildProcess.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QThread>

#include <csignal>

#include <sys/prctl.h>
#include <sys/types.h>

namespace {

constexpr int PollMs = 5;
constexpr int StartMs = 5000;
constexpr int StopMs = 5000;

}  // namespace

// The condition is checked before the clock, so it is tried at least once even with a timeout of
// 0, and again after the last pause.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(PollMs);
    }
    return true;
}

TChildProcess::~TChildProcess()
{
    Stop();
}

void TChildProcess::SetVariable(const QString& name, const QString& value)
{
    // A name set after being removed counts as set again; without this the removals, applied last
    // at a start, would win.
    FRemoved.removeAll(name);
    FSet.append({name, value});
}

void TChildProcess::SetVariables(const QList<std::pair<QString, QString>>& variables)
{
    for (const auto& [name, value] : variables)
        SetVariable(name, value);
}

void TChildProcess::RemoveVariable(const QString& name)
{
    FRemoved.append(name);
}

void TChildProcess::SetWorkingFolder(const QString& folder)
{
    FFolder = folder;
}

void TChildProcess::SetOutputs(TOutput output, TOutput errorOutput)
{
    FOutput = output;
    FErrorOutput = errorOutput;
}

bool TChildProcess::Start(const QString& program, const QStringList& arguments)
{
    Stop();
    FProgram = program;
    FOut.clear();
    FErr.clear();
    FLineStart = 0;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : FSet)
        environment.insert(name, value);
    for (const QString& name : FRemoved)
        environment.remove(name);
    FProcess.setProcessEnvironment(environment);
    FProcess.setWorkingDirectory(FFolder);
    const bool forwardOut = FOutput == otForward, forwardErr = FErrorOutput == otForward;
    FProcess.setProcessChannelMode(forwardOut && forwardErr ? QProcess::ForwardedChannels
                                   : forwardOut             ? QProcess::ForwardedOutputChannel
                                   : forwardErr             ? QProcess::ForwardedErrorChannel
                                                            : QProcess::SeparateChannels);
    // Set at each start, so that a discard chosen for an earlier start does not stay in force.
    FProcess.setStandardOutputFile(FOutput == otDiscard ? QProcess::nullDevice() : QString());
    FProcess.setStandardErrorFile(FErrorOutput == otDiscard ? QProcess::nullDevice() : QString());
    // A test that dies must not leave its servers and programs behind.
    FProcess.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    FProcess.start(program, arguments);
    FStarted = FProcess.waitForStarted(StartMs);
    return FStarted;
}

bool TChildProcess::Run(const QString& program, const QStringList& arguments, int timeoutMs)
{
    if (!Start(program, arguments))
        return false;
    if (WaitForEnd(timeoutMs))
        return true;
    Stop();
    return false;
}

bool TChildProcess::WaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        // The program's last act may have met the condition between the check above and its end,
        // so the answer is taken afresh.
        if (!Running())
            return condition();
        if (clock.elapsed() > timeoutMs)
            return false;
        // Returns as soon as the program ends, or writes where the test reads,
        // and reads its output meanwhile.
        // A closed output answers at once, so the wait falls back to the pause.
        const qint64 before = clock.elapsed();
        if (FOutput != otCollect || (!FProcess.waitForReadyRead(PollMs) && clock.elapsed() == before))
            FProcess.waitForFinished(PollMs);
    }
    return true;
}

bool TChildProcess::WaitForEnd(int timeoutMs)
{
    // waitForFinished gives false for a program that has already ended, so that case is settled
    // first.
    return !Running() || FProcess.waitForFinished(timeoutMs);
}

void TChildProcess::Stop()
{
    if (!Running())
        return;
    FProcess.terminate();
    if (!FProcess.waitForFinished(StopMs))
        FProcess.kill();
    // After a kill this reaps the program; when it ended on request, it returns at once.
    FProcess.waitForFinished(StopMs);
}

bool TChildProcess::Signal(int signal)
{
    // Without a running program the process id is 0, and kill would send the signal to the test's
    // own process group.
    return Running() && ::kill(pid_t(FProcess.processId()), signal) == 0;
}

bool TChildProcess::Write(const QByteArray& bytes)
{
    if (FProcess.write(bytes) != bytes.size())
        return false;
    // write only queues the bytes; the loop pushes them out, with the bound on each wait and not
    // on the whole.
    while (FProcess.bytesToWrite() > 0)
        if (!FProcess.waitForBytesWritten(StartMs))
            return false;
    return true;
}

void TChildProcess::CloseInput()
{
    FProcess.closeWriteChannel();
}

bool TChildProcess::Running() const
{
    return FProcess.state() != QProcess::NotRunning;
}

qint64 TChildProcess::Pid() const
{
    return FProcess.processId();
}

std::optional<int> TChildProcess::ExitCode() const
{
    if (!FStarted || Running() || FProcess.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return FProcess.exitCode();
}

QByteArray TChildProcess::Output()
{
    // Reading empties QProcess's buffer, so the bytes are added to FOut and each call returns
    // everything since the start.
    FOut += FProcess.readAllStandardOutput();
    return FOut;
}

QByteArray TChildProcess::ErrorOutput()
{
    FErr += FProcess.readAllStandardError();
    return FErr;
}

std::optional<QByteArray> TChildProcess::ReadLine(int timeoutMs)
{
    qsizetype end = -1;
    // With "ab\r\ncd" written, end is 3, the line given is "ab" and the next one starts at 4; "cd"
    // is given only once its own line end arrives.
    if (!WaitFor([&] { return (end = Output().indexOf('\n', FLineStart)) >= 0; }, timeoutMs))
        return std::nullopt;
    QByteArray line = FOut.mid(FLineStart, end - FLineStart);
    FLineStart = end + 1;
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

QString TChildProcess::ErrorText() const
{
    return FProgram + ": " + FProcess.errorString();
}
