#pragma once

#include "ChildProcess.h"

#include <QSize>
#include <QString>

// An Xvfb server on a display it picks itself, for the life of the object.
// The server ends with the test that started it, even when the test dies.
class TXServer {
public:
    enum TState { xsNotInstalled, xsFailed, xsRunning };

    TXServer() = default;
    TXServer(const TXServer&) = delete;
    TXServer& operator=(const TXServer&) = delete;

    // By default the 1024 × 768 screen the program's layout was drawn for.
    TState Start(QSize screen = {1024, 768});
    // Starts the server and points this process's Qt application, yet to be
    // made, at it; where it did not start, at the offscreen platform, so that
    // the tests can run far enough to skip themselves with the reason.
    TState StartForThisProgram(QSize screen = {1024, 768});

    // ":N", once running.
    [[nodiscard]] const QString& Display() const { return FDisplay; }

private:
    TChildProcess FProcess;
    QString FDisplay;
};
