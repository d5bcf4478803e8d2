#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>

// Waits until condition holds, checking it every few milliseconds, or until
// timeoutMs passes; whether it held. For conditions that other processes
// bring about, so that there is no event of this one's to wait for.
bool WaitFor(const std::function<bool()>& condition, int timeoutMs);

// A program a test runs, for the life of the object: started with arguments,
// the test's environment with some variables changed, and a working folder of
// its own; waited on with a bound, sent signals, asked for its status and
// output. It ends when the test that started it dies, and the destructor asks
// it to end, forces it when it does not, and reaps it.
class TChildProcess {
public:
    // What becomes of what the program writes on one of its outputs.
    enum TOutput { otCollect, otDiscard, otForward };

    TChildProcess() = default;
    ~TChildProcess();
    TChildProcess(const TChildProcess&) = delete;
    TChildProcess& operator=(const TChildProcess&) = delete;

    // The settings below apply to the next start.
    void SetVariable(const QString& name, const QString& value);
    void SetVariables(const QList<std::pair<QString, QString>>& variables);
    void RemoveVariable(const QString& name);
    void SetWorkingFolder(const QString& folder);
    // Both are collected unless told otherwise.
    void SetOutputs(TOutput output, TOutput errorOutput);

    // Starts program, found on PATH unless it is a path; whether it started.
    [[nodiscard]] bool Start(const QString& program, const QStringList& arguments = {});
    // Starts program and waits for its end; whether it started and ended
    // within timeoutMs. A program that did not end is stopped.
    [[nodiscard]] bool Run(const QString& program, const QStringList& arguments, int timeoutMs);

    // Waits until condition holds, the program ends or timeoutMs passes;
    // whether the condition held, checked once more after an end. Output is
    // read meanwhile, so that a program writing much is never held up.
    [[nodiscard]] bool WaitFor(const std::function<bool()>& condition, int timeoutMs);
    // Waits until the program has ended, at most timeoutMs; whether it has.
    [[nodiscard]] bool WaitForEnd(int timeoutMs);
    // Asks the program to end, then forces it after a few seconds.
    void Stop();

    // Whether the signal was sent to the running program.
    [[nodiscard]] bool Signal(int signal);
    // Writes to the program's input; whether all of it went.
    [[nodiscard]] bool Write(const QByteArray& bytes);
    void CloseInput();

    [[nodiscard]] bool Running() const;
    [[nodiscard]] qint64 Pid() const;
    // The status it exited with; empty while it runs, when it did not start,
    // and when a signal ended it.
    [[nodiscard]] std::optional<int> ExitCode() const;
    // What it has written so far on the collected outputs.
    [[nodiscard]] QByteArray Output();
    [[nodiscard]] QByteArray ErrorOutput();
    // Its next line of output not yet given, without the line end, once it
    // has written one within timeoutMs.
    [[nodiscard]] std::optional<QByteArray> ReadLine(int timeoutMs);
    // Why it did not start or end as asked, with the program's name.
    [[nodiscard]] QString ErrorText() const;

private:
    QProcess FProcess;
    QList<std::pair<QString, QString>> FSet;
    QStringList FRemoved;
    QString FFolder;
    TOutput FOutput = otCollect;
    TOutput FErrorOutput = otCollect;
    QByteArray FOut;
    QByteArray FErr;
    // Where the next line that ReadLine gives starts in FOut.
    qsizetype FLineStart = 0;
    QString FProgram;
    bool FStarted = false;
};
