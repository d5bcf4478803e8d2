#pragma once

#include <QObject>

class QSocketNotifier;

// Ends the program the ordinary way when the session asks it to go
// (SIGTERM, SIGHUP or SIGINT): the message loop returns and the program
// exits with status 0 instead of being killed in the middle of a handler.
// One may exist at a time.
class TSessionEnd : public QObject {
    Q_OBJECT

public:
    explicit TSessionEnd(QObject* parent = nullptr);
    ~TSessionEnd() override;

    TSessionEnd(const TSessionEnd&) = delete;
    TSessionEnd& operator=(const TSessionEnd&) = delete;

    // Whether the end was asked for. A quit asked for before the message loop
    // runs would be lost, so the program start looks here first.
    [[nodiscard]] bool Asked() const { return FAsked; }

private slots:
    void Receive();

private:
    QSocketNotifier* FNotifier = nullptr;
    bool FAsked = false;
};
