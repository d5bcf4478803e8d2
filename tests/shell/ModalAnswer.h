#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// Answers the next modal window: polls every few milliseconds until one is
// up, then hands it to answer. Polling, rather than one zero-time shot, copes
// with handlers that do work before their modal showing starts.
inline void AnswerModal(std::function<void(QWidget*)> answer, int timeoutMs = 5000)
{
    auto* poll = new QTimer(qApp);
    auto* clock = new QElapsedTimer;
    clock->start();
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, clock, answer, timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && clock->elapsed() < timeoutMs)
            return;
        poll->stop();
        poll->deleteLater();
        delete clock;
        if (modal)
            answer(modal);
    });
    poll->start();
}

// Answers the next modal window, which must be a message box, by accepting
// it, and notes its caption and text.
inline void AcceptMessageBox(QString& caption, QString& text)
{
    AnswerModal([&caption, &text](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box);
        caption = box->windowTitle();
        text = box->text();
        box->accept();
    });
}
