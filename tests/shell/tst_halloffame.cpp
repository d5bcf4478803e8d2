#include "Application.h"
#include "Form1.h"
#include "FormFixture.h"
#include "Form4.h"
#include "ModalAnswer.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace {

QToolButton* Button(QWidget* viewer, const char* name)
{
    return viewer->findChild<QToolButton*>(QString::fromLatin1(name));
}

}  // namespace

class TestHallOfFame : public QObject {
    Q_OBJECT

private slots:
    void viewerIsModalAndKept();
    void secondsCountGoesOnBehindTheViewer();
    void failedClearEndsInTheErrorBox();
};

void TestHallOfFame::viewerIsModalAndKept()
{
    TFormFixture form;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Form.get()));
    QPointer<TForm4> first;
    for (int showing = 1; showing <= 2; ++showing) {
        QPointer<TForm4> viewer;
        Qt::WindowModality modality = Qt::NonModal;
        qsizetype labels = 0;
        AnswerModal([&](QWidget* modal) {
            viewer = qobject_cast<TForm4*>(modal);
            if (!viewer) {
                modal->close();
                return;
            }
            modality = viewer->windowModality();
            labels = viewer->findChildren<QLabel*>().size();
            QTest::mouseClick(Button(viewer, "SoftButt1"), Qt::LeftButton);
        });
        form->Halloffame1->trigger();
        QVERIFY(viewer);
        QCOMPARE(viewer->parent(), form.Form.get());
        QCOMPARE(modality, Qt::ApplicationModal);
        QCOMPARE(labels, 90);
        QVERIFY(!viewer->isVisible());
        if (showing == 1)
            first = viewer;
        else
            QCOMPARE(viewer.data(), first.data());
    }
    QCOMPARE(form->findChildren<TForm4*>().size(), 1);
}

void TestHallOfFame::secondsCountGoesOnBehindTheViewer()
{
    TFormFixture form;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Form.get()));
    QCOMPARE(form->Game().Seconds(), 0);
    int during = 0;
    bool timerOn = false;
    AnswerModal([&](QWidget* modal) {
        timerOn = form->Timer1->isActive();
        // Past the first tick of the game that started with the window.
        QTest::qWait(1300);
        during = form->Game().Seconds();
        modal->close();
    });
    form->Halloffame1->trigger();
    QVERIFY(timerOn);
    QVERIFY2(during >= 1, qPrintable(QString::number(during)));
    QVERIFY(form->Timer1->isActive());
}

void TestHallOfFame::failedClearEndsInTheErrorBox()
{
    TFormFixture form;
    form->Halls()[3].Names[0] = "Kept";
    form->Halls()[3].Times[0] = 12;
    form->Halls().WriteHall();
    // A folder where the file should be defeats every writer, root included.
    fs::remove(form.HallsPath());
    fs::create_directory(form.HallsPath());

    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.Form.get()));
    QString errorTitle, errorText;
    bool openAfterError = false;
    bool downAfterError = true;
    qsizetype labelsAfterError = 0;
    AnswerModal([&](QWidget* modal) {
        auto* viewer = qobject_cast<TForm4*>(modal);
        if (!viewer) {
            modal->close();
            return;
        }
        AnswerModal([&](QWidget* confirm) {
            auto* box = qobject_cast<QMessageBox*>(confirm);
            if (!box) {
                confirm->close();
                return;
            }
            AnswerModal([&](QWidget* error) {
                if (auto* errorBox = qobject_cast<QMessageBox*>(error)) {
                    errorTitle = errorBox->windowTitle();
                    errorText = errorBox->text();
                }
                error->close();
            });
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(Button(viewer, "SoftButt2"), Qt::LeftButton);
        openAfterError = viewer->isVisible();
        downAfterError = Button(viewer, "SoftButt2")->isDown();
        labelsAfterError = viewer->findChildren<QLabel*>().size();
        QTest::mouseClick(Button(viewer, "SoftButt1"), Qt::LeftButton);
    });
    form->Halloffame1->trigger();

    QCOMPARE(errorTitle, QCoreApplication::applicationName());
    QVERIFY2(errorText.contains(QStringLiteral("Halls.dat")), qPrintable(errorText));
    QVERIFY(openAfterError);
    QVERIFY(!downAfterError);
    QCOMPARE(labelsAfterError, 90);
    QCOMPARE(form->Halls()[3].Names[0], std::string("Kept"));
    QCOMPARE(form->Halls()[3].Times[0], 12);
    QVERIFY(fs::is_directory(form.HallsPath()) && fs::is_empty(form.HallsPath()));
}

int main(int argc, char** argv)
{
    // A plain application with the program's look but without its last net
    // for errors: one that left a handler would end the run, so each must be
    // caught where it happens.
    QApplication application(argc, argv);
    ApplyProgramLook();
    QCoreApplication::setApplicationName(QStringLiteral("Quenby Marvolet"));
    QApplication::setQuitOnLastWindowClosed(false);
    TestHallOfFame test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_halloffame.moc"
