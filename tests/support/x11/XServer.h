#pragma once

#include <QProcess>
#include <QSize>
#include <QString>

// An Xvfb server on a display it picks itself, for the life of the object.
// The server ends with the test that started it, even when the test dies.
class TXServer {
public:
    enum TState { xsNotInstalled, xsFailed, xsRunning };

    TXServer() = default;
    ~TXServer();
    TXServer(const TXServer&) = delete;
    TXServer& operator=(const TXServer&) = delete;

    // By default the 1024 × 768 screen the program's layout was drawn for.
    TState Start(QSize screen = {1024, 768});

    // ":N", once running.
    [[nodiscard]] const QString& Display() const { return FDisplay; }

private:
    QProcess FProcess;
    QString FDisplay;
};

// Makes process a child that ends when the test that started it dies, so
// that a crashed test leaves no server or window manager behind.
void EndWithParent(QProcess& process);

// Ends a started process: first asked, then forced.
void Stop(QProcess& process);
