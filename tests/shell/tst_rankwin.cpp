#include "Application.h"
#include "Form1.h"
#include "Halls.h"
#include "WinForm.h"

#include "Game.h"
#include "ModalResult.h"
#include "SoftButt.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <bitset>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int MaxCells = MaxFieldSide * MaxFieldSide;

// The cells to press once each to set every cell of the board: the move rule
// is linear over GF(2), one unknown per cell, one equation per cell.
std::optional<std::vector<TCellPos>> Solve(const TGame& game)
{
    const int width = game.FieldWidth(), height = game.FieldHeight(), n = width * height;
    auto index = [height](int x, int y) { return (x - 1) * height + (y - 1); };
    std::vector<std::bitset<MaxCells + 1>> rows(static_cast<std::size_t>(n));
    for (int x = 1; x <= width; ++x)
        for (int y = 1; y <= height; ++y) {
            auto& row = rows[static_cast<std::size_t>(index(x, y))];
            for (int px = 1; px <= width; ++px)
                for (int py = 1; py <= height; ++py)
                    if (px == x || py == y)
                        row.set(static_cast<std::size_t>(index(px, py)));
            row.set(MaxCells, game.Cells().at(x, y) == 0);
        }
    std::vector<int> pivotOf(static_cast<std::size_t>(n), -1);
    int rank = 0;
    for (int col = 0; col < n && rank < n; ++col) {
        int found = rank;
        while (found < n && !rows[static_cast<std::size_t>(found)].test(static_cast<std::size_t>(col)))
            ++found;
        if (found == n)
            continue;
        std::swap(rows[static_cast<std::size_t>(found)], rows[static_cast<std::size_t>(rank)]);
        for (int r = 0; r < n; ++r)
            if (r != rank && rows[static_cast<std::size_t>(r)].test(static_cast<std::size_t>(col)))
                rows[static_cast<std::size_t>(r)] ^= rows[static_cast<std::size_t>(rank)];
        pivotOf[static_cast<std::size_t>(col)] = rank++;
    }
    for (int r = rank; r < n; ++r)
        if (rows[static_cast<std::size_t>(r)].test(MaxCells))
            return std::nullopt;
    std::vector<TCellPos> presses;
    for (int x = 1; x <= width; ++x)
        for (int y = 1; y <= height; ++y) {
            const int pivot = pivotOf[static_cast<std::size_t>(index(x, y))];
            if (pivot >= 0 && rows[static_cast<std::size_t>(pivot)].test(MaxCells))
                presses.push_back({x, y});
        }
    return presses;
}

// Runs act on the first modal window of type TWindow to come up, polling
// so that the work before its showing does not matter, and closes the window
// if act left it open, so that a failed check cannot hang the test. Gives up
// after a few seconds, leaving the failure to the checks after the showing;
// stops waiting when context goes.
template <typename TWindow>
void WhenModal(QObject* context, std::function<void(TWindow&)> act)
{
    auto* poll = new QTimer(context);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, clock, act] {
        auto* window = qobject_cast<TWindow*>(QApplication::activeModalWidget());
        if (!window && clock->elapsed() < 5000)
            return;
        poll->stop();
        poll->deleteLater();
        if (!window)
            return;
        act(*window);
        if (window->isVisible())
            window->reject();
    });
    poll->start();
}

// What the player does after a failed save.
enum TRetry { rOkAgain, rOkRenamed, rClosed };

std::string SampleName(int level, int place)
{
    return "L" + std::to_string(level) + "P" + std::to_string(place);
}

// A main window whose hall of fame starts with 10 … 50 seconds on every
// level, in a folder of its own.
struct TWinFixture {
    QTemporaryDir Dir;
    std::filesystem::path File = std::filesystem::path(Dir.path().toStdString()) / "Halls.dat";
    std::unique_ptr<TForm1> Form;

    TWinFixture()
    {
        THalls halls(File);
        for (int level = 1; level <= HallLevelCount; ++level)
            for (int place = 1; place <= HallPlaceCount; ++place) {
                halls[level].Names[place - 1] = SampleName(level, place);
                halls[level].Times[place - 1] = 10 * place;
            }
        halls.WriteHall();
        Form = std::make_unique<TForm1>(File);
        Form->Game().SeedSource = [] { return 20240611u; };
    }

    // Plays a game of the level to its end with clicks on the cell buttons,
    // the clock showing seconds when the last cell turns.
    void Win(int level, int seconds)
    {
        Form->Game().ChooseLevel(level);
        const auto presses = Solve(Form->Game());
        QVERIFY(presses && !presses->empty());
        Form->Game().SetSeconds(seconds);
        for (const TCellPos& cell : *presses)
            QTest::mouseClick(Form->CellButtons.at(cell.x, cell.y), Qt::LeftButton);
        QVERIFY(Form->Game().IsSolved());
        QCOMPARE(Form->Game().BoardMode(), bmFrozen);
    }

    [[nodiscard]] QStringList TableInFile(int level) const
    {
        THalls loaded(File);
        loaded.Load([](const std::string&) {});
        QStringList pairs;
        for (int place = 0; place < HallPlaceCount; ++place)
            pairs << QString::fromStdString(loaded[level].Names[place]) + '=' +
                         QString::number(loaded[level].Times[place]);
        return pairs;
    }

    [[nodiscard]] QStringList TableInMemory(int level) const
    {
        QStringList pairs;
        for (int place = 0; place < HallPlaceCount; ++place)
            pairs << QString::fromStdString(Form->Halls()[level].Names[place]) + '=' +
                         QString::number(Form->Halls()[level].Times[place]);
        return pairs;
    }

    [[nodiscard]] QStringList SampleTable(int level) const
    {
        QStringList pairs;
        for (int place = 1; place <= HallPlaceCount; ++place)
            pairs << QString::fromStdString(SampleName(level, place)) + '=' + QString::number(10 * place);
        return pairs;
    }
};

}  // namespace

class TestRankWin : public QObject {
    Q_OBJECT

private slots:
    void rankedWin_data();
    void rankedWin();
    void dialogIsMadeOnceAndKept();
    void failedWriteIsRetriedWithoutEnteringTwice_data();
    void failedWriteIsRetriedWithoutEnteringTwice();
};

void TestRankWin::rankedWin_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("place");
    QTest::addColumn<QStringList>("table");

    QTest::newRow("ties the third")
        << 1 << 30 << 3 << QStringList{"L1P1=10", "L1P2=20", "Dee=30", "L1P3=30", "L1P4=40"};
    QTest::newRow("ties the fifth")
        << 2 << 50 << 5 << QStringList{"L2P1=10", "L2P2=20", "L2P3=30", "L2P4=40", "Dee=50"};
    QTest::newRow("fastest on the largest board")
        << 9 << 3 << 1 << QStringList{"Dee=3", "L9P1=10", "L9P2=20", "L9P3=30", "L9P4=40"};
    QTest::newRow("too slow") << 4 << 51 << 0 << QStringList{};
}

void TestRankWin::rankedWin()
{
    QFETCH(int, level);
    QFETCH(int, seconds);
    QFETCH(int, place);
    QFETCH(QStringList, table);

    TWinFixture fixture;
    fixture.Form->show();
    QVERIFY(QTest::qWaitForWindowExposed(fixture.Form.get()));

    int shownPlace = 0;
    QString label;
    QWidget* owner = nullptr;
    WhenModal<TWinForm>(fixture.Form.get(), [&](TWinForm& form) {
        shownPlace = form.RankPlace();
        label = form.Label2->text();
        owner = form.parentWidget();
        QTest::keyClicks(form.Edit1, "Dee");
        QTest::mouseClick(form.SoftButt1, Qt::LeftButton);
    });
    fixture.Win(level, seconds);
    QCOMPARE(shownPlace, place);
    QVERIFY(!fixture.Form->Timer1->isActive());

    if (place == 0) {
        QVERIFY(!fixture.Form->findChild<TWinForm*>());
        QCOMPARE(fixture.TableInFile(level), fixture.SampleTable(level));
        return;
    }
    QCOMPARE(label, "You has been ranked as Number " + QString::number(place));
    QCOMPARE(owner, fixture.Form.get());
    QCOMPARE(fixture.TableInFile(level), table);
    for (int other = 1; other <= HallLevelCount; ++other)
        if (other != level)
            QCOMPARE(fixture.TableInFile(other), fixture.SampleTable(other));
}

void TestRankWin::dialogIsMadeOnceAndKept()
{
    TWinFixture fixture;
    std::vector<TWinForm*> shown;
    for (const char* name : {"Fay", "Gus"}) {
        WhenModal<TWinForm>(fixture.Form.get(), [&, name](TWinForm& form) {
            shown.push_back(&form);
            form.Edit1->setText(QString::fromLatin1(name));
            QTest::mouseClick(form.SoftButt1, Qt::LeftButton);
            });
        fixture.Win(1, 15);
    }
    QCOMPARE(shown.size(), std::size_t(2));
    QCOMPARE(shown[0], shown[1]);
    QCOMPARE(fixture.Form->findChildren<TWinForm*>().size(), 1);
    QCOMPARE(fixture.TableInFile(1), QStringList({"L1P1=10", "Gus=15", "Fay=15", "L1P2=20", "L1P3=30"}));
}

// After a failed save, the dialog stays open and the table as it was; what
// the player does next decides what is entered.
void TestRankWin::failedWriteIsRetriedWithoutEnteringTwice_data()
{
    QTest::addColumn<int>("retry");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("table");
    QTest::newRow("Ok again") << int(rOkAgain) << int(mrOk)
                              << QStringList{"L3P1=10", "L3P2=20", "Hal=30", "L3P3=30", "L3P4=40"};
    QTest::newRow("Ok with the name changed") << int(rOkRenamed) << int(mrOk)
                                              << QStringList{"L3P1=10", "L3P2=20", "Haley=30", "L3P3=30", "L3P4=40"};
    QTest::newRow("window closed") << int(rClosed) << int(mrCancel)
                                   << QStringList{"L3P1=10", "L3P2=20", "L3P3=30", "L3P4=40", "L3P5=50"};
}

void TestRankWin::failedWriteIsRetriedWithoutEnteringTwice()
{
    QFETCH(int, retry);
    QFETCH(int, result);
    QFETCH(QStringList, table);
    TWinFixture fixture;
    const QString file = QString::fromStdString(fixture.File.string());
    QString error, errorCaption;
    bool openAfterFailure = false;
    bool downAfterFailure = true;
    QStringList memoryAfterFailure;
    int shownResult = 0;
    WhenModal<TWinForm>(fixture.Form.get(), [&](TWinForm& form) {
        QTest::keyClicks(form.Edit1, "Hal");
        // A folder in the file's place makes the save fail, even for root; the
        // file waits beside it for the retry.
        QVERIFY(QFile::rename(file, file + ".aside"));
        QVERIFY(QDir().mkdir(file));
        WhenModal<QMessageBox>(&form, [&](QMessageBox& box) {
            error = box.text();
            errorCaption = box.windowTitle();
            box.accept();
        });
        QTest::mouseClick(form.SoftButt1, Qt::LeftButton);
        openAfterFailure = form.isVisible();
        downAfterFailure = form.SoftButt1->isDown();
        memoryAfterFailure = fixture.TableInMemory(3);
        QVERIFY(QDir().rmdir(file));
        QVERIFY(QFile::rename(file + ".aside", file));
        if (retry == rOkRenamed)
            QTest::keyClicks(form.Edit1, "ey");
        if (retry == rClosed)
            form.close();
        else
            QTest::mouseClick(form.SoftButt1, Qt::LeftButton);
        shownResult = form.result();
    });
    fixture.Win(3, 30);
    QVERIFY2(error.contains(file), qPrintable(error));
    QCOMPARE(errorCaption, QCoreApplication::applicationName());
    QVERIFY(openAfterFailure);
    QVERIFY(!downAfterFailure);
    QCOMPARE(memoryAfterFailure, fixture.SampleTable(3));
    QCOMPARE(shownResult, result);
    QCOMPARE(fixture.TableInFile(3), table);
    QCOMPARE(fixture.TableInMemory(3), result == mrOk ? table : fixture.SampleTable(3));
}

int main(int argc, char** argv)
{
    // A plain application with the program's look but without its last net
    // for errors: one that left a handler would end the run, so each must be
    // caught where it happens.
    QApplication application(argc, argv);
    ApplyProgramLook();
    QCoreApplication::setApplicationName(QStringLiteral("Quenby Marvolet"));
    TestRankWin test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_rankwin.moc"
