/*
 * Tests the hall of fame window against a real Halls.dat in a temporary folder: its design, the
 * text and pixels of its rows, what it reads when shown, and how clearing succeeds, is declined or
 * fails. Each test starts from a freshly written default table, changes it in memory or on disk,
 * and then opens the viewer. Labels are found through the group boxes in design order, so the same
 * indexes serve both layout directions. Modal windows block their caller, so an answerer is set up
 * before the call that opens one.
 */
#include "Form4.h"
#include "Halls.h"

#include "ModalResult.h"

#include "DesignTable.h"
#include "DrivenWait.h"
#include "FindChild.h"
#include "Form4TestDoor.h"
#include "HallsFile.h"
#include "HallsTestDoor.h"
#include "Ink.h"
#include "ModalAnswerer.h"
#include "NameLabel.h"
#include "TestMain.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

namespace fs = std::filesystem;

namespace {

// Where a widget's place is in the design: its place in its parent, taken
// back out of the mirror of a right-to-left parent.
QRect Designed(const QWidget& widget)
{
    // Mirroring twice gives the original place, so visualRect() applied to the laid-out geometry
    // undoes a right-to-left layout. In a box 201 wide, a name 160 wide designed at x 10 is laid
    // out at 201 - 10 - 160 = 31, and 201 - 31 - 160 gives 10 again.
    const QWidget* parent = widget.parentWidget();
    return parent ? QStyle::visualRect(parent->layoutDirection(), parent->rect(), widget.geometry())
                  : widget.geometry();
}

// The labels of one box in place order, the name before the time in the
// window's direction.
QList<QLabel*> BoxLabels(const QWidget& viewer, int level)
{
    const auto* box = viewer.findChild<QGroupBox*>(QStringLiteral("GroupBox%1").arg(level));
    // An empty list fails the callers' comparison with 10 labels before they index into it.
    if (!box)
        return {};
    QList<QLabel*> labels = box->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    // Sorting by y first and x second puts the name of place p at index 2 * (p - 1) and its time
    // right after it. This relies on both labels of a row having the same y; a time placed even
    // one pixel higher would come before its name.
    std::sort(labels.begin(), labels.end(), [](const QLabel* a, const QLabel* b) {
        return std::pair(Designed(*a).y(), Designed(*a).x()) < std::pair(Designed(*b).y(), Designed(*b).x());
    });
    return labels;
}

// Counts labels at any depth. A filled window has 9 levels × 5 places × 2 labels = 90, and a
// closed one is expected to have none.
qsizetype LabelCount(const QWidget& viewer)
{
    return viewer.findChildren<QLabel*>().size();
}

// What the confirmation box looked like when it was answered.
struct TBoxSeen {
    // Holds copies, because the box may be gone by the time the test compares them. The initial
    // values all differ from what clear() expects, so a box that was never recorded cannot pass.
    QString Title, Text, OkText, CancelText;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    bool OkIsDefault = false, CancelIsEscape = false, Centred = false;
    int Buttons = 0;
};

// What a test does to a shown window.
template <class TWindow>
using TAct = std::function<void(TWindow&)>;

// Records what the confirmation box showed, then answers it with act.
void Answer(QMessageBox& box, const TAct<QMessageBox>& act, TBoxSeen& seen)
{
    // Everything is recorded before act runs, since act ends the box.
    seen.Title = box.windowTitle();
    seen.Text = box.text();
    seen.Icon = box.icon();
    seen.Buttons = static_cast<int>(box.buttons().size());
    // button() returns null when the box lacks that button; the text then stays empty and the
    // comparison in clear() fails.
    if (QAbstractButton* ok = box.button(QMessageBox::Ok))
        seen.OkText = ok->text();
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel))
        seen.CancelText = cancel->text();
    // These compare pointers, and two nulls would be equal too. The number of buttons and their
    // texts, checked as well in clear(), rule that case out.
    seen.OkIsDefault = box.defaultButton() == box.button(QMessageBox::Ok);
    seen.CancelIsEscape = box.escapeButton() == box.button(QMessageBox::Cancel);
    // The frame is measured, title bar included, against the whole screen. Two pixels in total are
    // allowed for rounding: an offset of (1, -1) passes, (2, 1) does not.
    const QPoint offCentre = box.frameGeometry().center() - box.screen()->geometry().center();
    seen.Centred = offCentre.manhattanLength() <= 2;
    act(box);
}

}  // namespace

// Test data columns keep their values through Qt's meta-type system, so the function types used as
// columns, here and below, are declared to it.
Q_DECLARE_METATYPE(TAct<QMessageBox>)
Q_DECLARE_METATYPE(TAct<TForm4>)
// What a test does to the hall of fame file before a clear.
using TDamage = std::function<void(const std::filesystem::path&)>;
Q_DECLARE_METATYPE(TDamage)
// Whether the file is as a failed clear must leave it.
using TFileCheck = std::function<bool(const std::filesystem::path&)>;
Q_DECLARE_METATYPE(TFileCheck)

class TestForm4 : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init() before and cleanup() after each data row of each test. A slot ending in
    // _data fills the table for the slot of the same name and is not a test itself.
    void init();
    void cleanup();

    void window();
    void boxes_data();
    void boxes();
    void buttons_data();
    void buttons();
    void freshTableInEveryBox_data();
    void freshTableInEveryBox();
    void entryShownAtItsPlace_data();
    void entryShownAtItsPlace();
    void textFitsItsColumn_data();
    void textFitsItsColumn();
    void nameInAnyScript_data();
    void nameInAnyScript();
    void englishRowsLookAsBefore_data();
    void englishRowsLookAsBefore();
    void showingReadsTheFile_data();
    void showingReadsTheFile();
    void everyShowingHasFreshLabels_data();
    void everyShowingHasFreshLabels();
    void clear_data();
    void clear();
    void failedClear_data();
    void failedClear();
    void clearWhileAnotherProgramHoldsTheFile();

private:
    // A table with one entry that differs from the defaults, in its file.
    void WriteMarkedTable();

    // Optional, so that init() can build a new folder and table for each run and cleanup() can
    // destroy them at a chosen moment.
    std::optional<QTemporaryDir> FDir;
    std::optional<THalls> FHalls;
    fs::path FFile;
};

void TestForm4::init()
{
    // The folder has to exist before the table is created in it. CreateFame() writes the default
    // file, so a test that changes nothing sees "Unknown" and 9999 at each place.
    FDir.emplace();
    QVERIFY(FDir->isValid());
    FFile = fs::path(FDir->path().toStdString()) / "Halls.dat";
    FHalls.emplace(FFile);
    FHalls->CreateFame();
}

void TestForm4::cleanup()
{
    // The layout direction belongs to the whole application. A failed check returns from the test
    // at once, so the direction is put back here, where it also happens after a failure. The table
    // goes before the folder that holds its file.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    FHalls.reset();
    FDir.reset();
}

void TestForm4::WriteMarkedTable()
{
    // Index 1 is place 2, so the entry appears in the labels of box 4 at index 2 (name) and index
    // 3 (time). After the write, memory and file agree, and a test can then change one of them
    // alone.
    THallsTestDoor::Level(*FHalls, 4).Names[1] = "Marked";
    THallsTestDoor::Level(*FHalls, 4).Times[1] = 77;
    THallsTestDoor::WriteHall(*FHalls);
}

void TestForm4::window()
{
    TForm4 viewer(*FHalls);
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Hall Of Fame"));
    QCOMPARE(viewer.size(), QSize(632, 433));
    // Equal minimum and maximum sizes are what keep the player from resizing the window.
    QCOMPARE(viewer.minimumSize(), QSize(632, 433));
    QCOMPARE(viewer.maximumSize(), QSize(632, 433));

    const Qt::WindowFlags flags = viewer.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));

    // The expected position lies 2 pixels left of and 3 pixels above the screen's corner. It is
    // compared with the frame, not with the area inside it, and starts from the primary screen's
    // own origin, which need not be (0, 0).
    const QPoint corner = QGuiApplication::primaryScreen()->geometry().topLeft() + QPoint(-2, -3);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QCOMPARE(viewer.frameGeometry().topLeft(), corner);

    // A window the player has moved keeps its place at the next showing.
    viewer.hide();
    // For a window, move() places the frame, which is why the frame is compared with (40, 50)
    // afterwards.
    viewer.move(40, 50);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    QCOMPARE(viewer.frameGeometry().topLeft(), QPoint(40, 50));

    const auto* panel = viewer.findChild<QFrame*>(QStringLiteral("Panel1"));
    QVERIFY(panel);
    QCOMPARE(panel->geometry(), QRect(0, 0, 632, 433));
}

void TestForm4::boxes_data()
{
    // These columns come first, so a row starts with the widget's name, its parent's name and its
    // rectangle, and only then gives the title. The boxes fill a grid of three by three, row by
    // row: x is 8, 218 or 426, and y is 8, 144 or 280.
    AddDesignColumns();
    QTest::addColumn<QString>("title");
    QTest::newRow("1") << "GroupBox1"
                       << "Panel1" << QRect(8, 8, 201, 129) << "Super Easy  (3X3)";
    QTest::newRow("2") << "GroupBox2"
                       << "Panel1" << QRect(218, 8, 201, 129) << "Easy   (4X4)";
    QTest::newRow("3") << "GroupBox3"
                       << "Panel1" << QRect(426, 8, 201, 129) << "Medium   (5X5)";
    QTest::newRow("4") << "GroupBox4"
                       << "Panel1" << QRect(8, 144, 201, 129) << "Hard  (6X6)";
    QTest::newRow("5") << "GroupBox5"
                       << "Panel1" << QRect(218, 144, 201, 129) << "Very Hard   (7X7)";
    QTest::newRow("6") << "GroupBox6"
                       << "Panel1" << QRect(426, 144, 201, 129) << "Super HUMAN   (8X8)";
    QTest::newRow("7") << "GroupBox7"
                       << "Panel1" << QRect(8, 280, 201, 129) << "Genius  (9X9)";
    QTest::newRow("8") << "GroupBox8"
                       << "Panel1" << QRect(218, 280, 201, 129) << "Phenomen  (10X10)";
    QTest::newRow("9") << "GroupBox9"
                       << "Panel1" << QRect(426, 280, 201, 129) << "Impossible  (18X11)";
}

void TestForm4::boxes()
{
    QFETCH(QString, title);
    TForm4 viewer(*FHalls);
    const auto* box = qobject_cast<const QGroupBox*>(DesignedWidget(viewer));
    if (!box)
        return;
    QCOMPARE(box->title(), title);
}

void TestForm4::buttons_data()
{
    AddDesignColumns();
    QTest::addColumn<QSize>("picture");
    QTest::newRow("Ok") << "SoftButt1"
                        << "Panel1" << QRect(218, 408, 97, 25) << QSize(26, 22);
    QTest::newRow("Clear") << "SoftButt2"
                           << "Panel1" << QRect(314, 408, 105, 25) << QSize(55, 22);
}

void TestForm4::buttons()
{
    QFETCH(QSize, picture);
    TForm4 viewer(*FHalls);
    // The window is shown and exposed before the button is looked at, so the checks see it as the
    // player does.
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    const auto* button = qobject_cast<const QToolButton*>(DesignedWidget(viewer));
    if (!button)
        return;
    QVERIFY(!button->icon().isNull());
    QCOMPARE(button->iconSize(), picture);
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
}

void TestForm4::freshTableInEveryBox_data()
{
    QTest::addColumn<int>("level");
    // One row per level, so that a failure names the level and the other levels are still tested.
    for (int level = 1; level <= HallLevelCount; ++level)
        QTest::addRow("level %d", level) << level;
}

void TestForm4::freshTableInEveryBox()
{
    QFETCH(int, level);
    TForm4 viewer(*FHalls);
    viewer.show();
    QCOMPARE(LabelCount(viewer), 90);
    const QList<QLabel*> labels = BoxLabels(viewer, level);
    QCOMPARE(labels.size(), 10);
    // For place 3 the labels are 4 and 5, both at y 60. The name covers x 10 to 169 and the time
    // starts at 170, so the two columns touch without overlapping.
    for (int p = 1; p <= HallPlaceCount; ++p) {
        const QLabel* name = labels[2 * (p - 1)];
        const QLabel* time = labels[2 * (p - 1) + 1];
        QCOMPARE(name->text(), QStringLiteral("%1) Unknown").arg(p));
        QCOMPARE(time->text(), QStringLiteral("9999"));
        QCOMPARE(name->pos(), QPoint(10, 20 * p));
        QCOMPARE(name->width(), 160);
        QCOMPARE(time->pos(), QPoint(170, 20 * p));
        QCOMPARE(time->width(), 24);
        // Each entry keeps to its own line.
        QVERIFY(name->height() > 0 && name->height() <= 20);
        QCOMPARE(time->height(), name->height());
        QVERIFY(name->isVisible() && time->isVisible());
    }
}

void TestForm4::entryShownAtItsPlace_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("place");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("time");
    QTest::addColumn<QString>("shown");
    QTest::newRow("first of level 1") << 1 << 1 << QByteArray("Ann") << 3 << "1) Ann";
    QTest::newRow("last of level 9") << 9 << 5 << QByteArray("Zed") << 12345 << "5) Zed";
    QTest::newRow("UTF-8") << 5 << 3 << QByteArray("J\xc3\xbcrgen \xe2\x82\xac") << 40 << QStringLiteral("3) Jürgen €");
    // The bytes are not valid UTF-8 and are expected to be read as Windows-1252, where 0xE9 is é
    // and 0x80 is €. The literal is split because a hexadecimal escape takes in as many hex digits
    // as follow, and the next letter, e, is one.
    QTest::newRow("Windows-1252 of an older file") << 4 << 5
                                                   << QByteArray("Ren\xe9"
                                                                 "e \x80")
                                                   << 41 << QStringLiteral("5) Renée €");
    QTest::newRow("markup as typed") << 2 << 2 << QByteArray("<b>Bo</b>") << 0 << "2) <b>Bo</b>";
    QTest::newRow("ampersand as typed") << 3 << 4 << QByteArray("Tom & Jerry") << 8 << "4) Tom & Jerry";
    // An empty name still leaves the place number and its blank, so the row does not lose its
    // lead.
    QTest::newRow("empty name") << 6 << 1 << QByteArray() << 1 << "1) ";
    QTest::newRow("negative time") << 7 << 2 << QByteArray("Odd") << -5 << "2) Odd";
    QTest::newRow("longest name") << 8 << 3 << QByteArray(255, 'x') << 9 << "3) " + QString(255, u'x');
}

void TestForm4::entryShownAtItsPlace()
{
    QFETCH(int, level);
    QFETCH(int, place);
    QFETCH(QByteArray, name);
    QFETCH(int, time);
    QFETCH(QString, shown);
    // The entry is changed in memory only, and the file keeps the defaults. show() is expected to
    // draw the table in memory; reading the file first is what ShowModal() does, as
    // showingReadsTheFile() tests.
    THallsTestDoor::Level(*FHalls, level).Names[place - 1] = name.toStdString();
    THallsTestDoor::Level(*FHalls, level).Times[place - 1] = time;

    TForm4 viewer(*FHalls);
    viewer.show();
    QCOMPARE(LabelCount(viewer), 90);
    // All 45 places are compared, not just the changed one, so an entry that also turned up in
    // another box or row would fail.
    for (int l = 1; l <= HallLevelCount; ++l) {
        const QList<QLabel*> labels = BoxLabels(viewer, l);
        QCOMPARE(labels.size(), 10);
        for (int p = 1; p <= HallPlaceCount; ++p) {
            const QLabel* nameLabel = labels[2 * (p - 1)];
            const QLabel* timeLabel = labels[2 * (p - 1) + 1];
            // Plain text is what makes "<b>Bo</b>" appear as typed instead of as a bold name.
            QCOMPARE(nameLabel->textFormat(), Qt::PlainText);
            QCOMPARE(nameLabel->geometry().topLeft(), QPoint(10, 20 * p));
            QCOMPARE(nameLabel->width(), 160);
            QCOMPARE(timeLabel->geometry().topLeft(), QPoint(170, 20 * p));
            QCOMPARE(timeLabel->width(), 24);
            if (l == level && p == place) {
                QCOMPARE(nameLabel->text(), shown);
                QCOMPARE(timeLabel->text(), QString::number(time));
            } else {
                QCOMPARE(nameLabel->text(), QStringLiteral("%1) Unknown").arg(p));
                QCOMPARE(timeLabel->text(), QStringLiteral("9999"));
            }
        }
    }
}

void TestForm4::textFitsItsColumn_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("time");
    // The name field takes at most 13 characters; the times that earn a
    // place are at most 9999.
    QTest::newRow("13 wide letters") << QByteArray(13, 'W') << 9999;
    QTest::newRow("13 capitals") << QByteArray("MMMMMMMMMMMMM") << 8888;
    QTest::newRow("13 digits") << QByteArray("0000000000000") << 4444;
}

void TestForm4::textFitsItsColumn()
{
    QFETCH(QByteArray, name);
    QFETCH(int, time);
    // Place 5 of level 1, whose labels are at index 2 * (5 - 1) = 8 and at 9.
    THallsTestDoor::Level(*FHalls, 1).Names[4] = name.toStdString();
    THallsTestDoor::Level(*FHalls, 1).Times[4] = time;
    TForm4 viewer(*FHalls);
    viewer.show();
    const QList<QLabel*> labels = BoxLabels(viewer, 1);
    QCOMPARE(labels.size(), 10);
    const QLabel* nameLabel = labels[8];
    const QLabel* timeLabel = labels[9];
    const QFontMetrics metrics = nameLabel->fontMetrics();
    // The text measured includes the lead "5) ", so the number and the name together have to fit
    // in the 160 pixels.
    QVERIFY2(metrics.horizontalAdvance(nameLabel->text()) <= nameLabel->width(),
             qPrintable(QStringLiteral("%1 needs %2 pixels")
                            .arg(nameLabel->text())
                            .arg(metrics.horizontalAdvance(nameLabel->text()))));
    QVERIFY2(metrics.horizontalAdvance(timeLabel->text()) <= timeLabel->width(),
             qPrintable(QStringLiteral("%1 needs %2 pixels")
                            .arg(timeLabel->text())
                            .arg(metrics.horizontalAdvance(timeLabel->text()))));
    QVERIFY(metrics.height() <= nameLabel->height());
    // right() is the last pixel inside the rectangle: 10 + 160 - 1 = 169, which is less than the
    // time's left edge at 170.
    QVERIFY(nameLabel->geometry().right() < timeLabel->geometry().left());
}

void TestForm4::nameInAnyScript_data()
{
    QTest::addColumn<QString>("name");
    // The package whose fonts draw the name, and whether the tests may run
    // without it: the game's package only recommends some.
    QTest::addColumn<QString>("package");
    QTest::addColumn<bool>("optional");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<qreal>("scale");
    struct TScript {
        const char* Row;
        QString Name;
        const char* Package;
        bool Optional;
    };
    // The rows with combining marks spell them as escapes, so the marks stay separate characters
    // after their base letter. The first stacks two marks above the e; the second puts one below
    // and one above the O.
    const TScript scripts[] = {
        {"Latin", QStringLiteral("Ann Smith"), "fonts-liberation2", false},
        {"Arabic", QStringLiteral("سلمى"), "fonts-dejavu-core", false},
        {"Arabic with digits", QStringLiteral("سلمى 77"), "fonts-dejavu-core", false},
        {"Hebrew", QStringLiteral("דוד לוי"), "fonts-dejavu-core", false},
        {"Chinese", QStringLiteral("王小明"), "fonts-noto-cjk", true},
        {"Japanese", QStringLiteral("やまだ花子"), "fonts-noto-cjk", true},
        {"Korean", QStringLiteral("김철수"), "fonts-noto-cjk", true},
        {"Thai", QStringLiteral("สมชาย"), "fonts-tlwg-loma-otf", true},
        {"Thai with tone marks", QStringLiteral("ปิ่นฤดี"), "fonts-tlwg-loma-otf", true},
        {"combining marks above", QStringLiteral("Nguye\u0302\u0303n"), "fonts-liberation2", false},
        {"combining marks below", QStringLiteral("O\u0323\u0301la"), "fonts-dejavu-core", false},
    };
    const std::pair<Qt::LayoutDirection, const char*> directions[] = {{Qt::LeftToRight, "left-to-right window"},
                                                                      {Qt::RightToLeft, "right-to-left window"}};
    // Two scales, two directions and eleven names make 44 rows.
    for (const qreal scale : {1.0, 2.0})
        for (const auto& [direction, window] : directions)
            for (const TScript& script : scripts)
                QTest::addRow("%s, %s, scale %g", script.Row, window, scale)
                    << script.Name << QString::fromLatin1(script.Package) << script.Optional << direction << scale;
}

void TestForm4::nameInAnyScript()
{
    QFETCH(QString, name);
    QFETCH(QString, package);
    QFETCH(bool, optional);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(qreal, scale);
    // Set before the viewer is built, so its widgets take the direction from the start; cleanup()
    // sets it back.
    QApplication::setLayoutDirection(direction);
    // Place 3 of level 5 holds the name; place 3 of level 6 keeps "Unknown",
    // with the same time, for the row as a Latin name shows it.
    constexpr int Level = 5, LatinLevel = 6, Place = 3;
    THallsTestDoor::Level(*FHalls, Level).Names[Place - 1] = name.toStdString();
    THallsTestDoor::Level(*FHalls, Level).Times[Place - 1] = 42;
    THallsTestDoor::Level(*FHalls, LatinLevel).Times[Place - 1] = 42;
    THallsTestDoor::WriteHall(*FHalls);
    // Kept to show at the end that displaying the name did not rewrite the file.
    const QByteArray file = HallsFile::ReadBytes(FFile);

    TForm4 viewer(*FHalls);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    const QList<QLabel*> row = BoxLabels(viewer, Level), latin = BoxLabels(viewer, LatinLevel);
    QCOMPARE(row.size(), 10);
    QCOMPARE(latin.size(), 10);
    const QLabel* nameLabel = row[2 * (Place - 1)];
    const QLabel* timeLabel = row[2 * (Place - 1) + 1];
    const QLabel* latinName = latin[2 * (Place - 1)];
    const QLabel* latinTime = latin[2 * (Place - 1) + 1];

    // A missing font fails the test when its package is required and skips it when the package is
    // optional. This is settled before the pixel checks, which would say nothing useful about a
    // name that no font can draw.
    const bool covered = FontsCover(name, nameLabel->font());
    QVERIFY2(covered || optional, qPrintable(QStringLiteral("no font draws %1: %2 is missing").arg(name, package)));
    if (!covered)
        QSKIP(qPrintable(QStringLiteral("no font draws %1; install %2").arg(name, package)));

    // The label holds the name as typed: the marks that isolate it are only drawn.
    QCOMPARE(nameLabel->text(), QStringLiteral("3) ") + name);
    QCOMPARE(timeLabel->text(), QStringLiteral("42"));
    // A right-to-left window mirrors the columns: the place number and the
    // name on the right, the time on the left.
    QCOMPARE(Designed(*nameLabel).topLeft(), QPoint(10, 20 * Place));
    QCOMPARE(nameLabel->width(), 160);
    QCOMPARE(Designed(*timeLabel).topLeft(), QPoint(170, 20 * Place));
    QCOMPARE(timeLabel->width(), 24);
    QVERIFY(nameLabel->height() <= 20);
    QCOMPARE(timeLabel->height(), nameLabel->height());

    // The place number leads the row and the time stays in its column, drawn
    // as beside a Latin name; a taller script may only lower them together.
    const QImage shown = Rendered(*nameLabel, scale), latinShown = Rendered(*latinName, scale);
    // The lead's ink ends before its blank; the name's starts after it. Both
    // count from the row's start, the right edge in a right-to-left window.
    const int leadWidth = qRound(nameLabel->fontMetrics().horizontalAdvance(QStringLiteral("3)")) * scale);
    // The rectangle is given as if the row started at the left, and visualRect() moves it to the
    // right edge for a right-to-left window. In an image 320 wide, a lead of 24 is then cut out at
    // x 296.
    const auto leadOf = [&](const QImage& row) {
        return row.copy(QStyle::visualRect(direction, row.rect(), QRect(0, 0, leadWidth, row.height())));
    };
    const QImage lead = leadOf(shown), latinLead = leadOf(latinShown);
    // Two blank images would be equal, so the Latin lead has to contain ink before the comparison
    // below means anything.
    QVERIFY(!InkBounds(latinLead).isEmpty());
    QCOMPARE(InkOnly(lead), InkOnly(latinLead));
    QCOMPARE(InkBounds(lead).left(), InkBounds(latinLead).left());
    // The drawn shape and the left edge have to match exactly; only the top may differ. If the
    // lead starts at 6 beside a Latin lead at 4, lowered is 2, and the time has to be lower by the
    // same 2 or the row would no longer share a line.
    const int lowered = InkBounds(lead).top() - InkBounds(latinLead).top();
    QVERIFY2(lowered >= 0, qPrintable(QStringLiteral("raised by %1").arg(-lowered)));
    const QImage time = Rendered(*timeLabel, scale), latinTimeShown = Rendered(*latinTime, scale);
    QCOMPARE(InkOnly(time), InkOnly(latinTimeShown));
    QCOMPARE(InkBounds(time).left(), InkBounds(latinTimeShown).left());
    QCOMPARE(InkBounds(time).top() - InkBounds(latinTimeShown).top(), lowered);
    // The name follows its place number.
    QVERIFY(
        !InkBounds(shown.copy(QStyle::visualRect(direction, shown.rect(), shown.rect().adjusted(leadWidth, 0, 0, 0))))
             .isEmpty());

    // Nothing of the name is cut: drawn with room on every side, its ink keeps
    // within the label's box.
    constexpr int Room = 10;
    // A second label with the same text and font gets a margin of 10 on each side and grows by 20
    // in width and height. The text keeps the same space as in the real label, but ink that runs
    // over the edge is drawn instead of cut off.
    TNameLabel unclipped(QStringLiteral("3) "), name, nullptr);
    unclipped.setFont(nameLabel->font());
    unclipped.setContentsMargins(Room, Room, Room, Room);
    unclipped.resize(nameLabel->size() + QSize(2 * Room, 2 * Room));
    // Moving the ink back by the margin puts it in the coordinates of the real label. At scale 2
    // the shift is 20 device pixels, so ink that starts at 24 is compared as 4, and ink that
    // starts at 18 becomes -2 and fails.
    const QRect ink = InkBounds(Rendered(unclipped, scale)).translated(-Room * scale, -Room * scale);
    QVERIFY2(QRect(QPoint(), nameLabel->size() * scale).contains(ink),
             qPrintable(QStringLiteral("ink at %1,%2, %3 x %4 device pixels, out of a label of %5 x %6")
                            .arg(ink.x())
                            .arg(ink.y())
                            .arg(ink.width())
                            .arg(ink.height())
                            .arg(nameLabel->width() * scale)
                            .arg(nameLabel->height() * scale)));

    viewer.close();
    QCOMPARE(HallsFile::ReadBytes(FFile), file);
    // The stored name still has exactly the bytes that were put in, so nothing added for drawing
    // reached the table.
    QCOMPARE((*FHalls)[Level].Names[Place - 1], name.toStdString());
}

void TestForm4::englishRowsLookAsBefore_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    // The mark that gives a plain label the line's direction: a right-to-left
    // window starts a name's line at the right, as a right-to-left text starts.
    QTest::addColumn<QString>("mark");
    // Whether a label one line of the font tall cut the foot of the
    // parentheses, as it did at scale 2.
    QTest::addColumn<bool>("cut");
    // U+200F is the right-to-left mark: it draws nothing but counts as a right-to-left character
    // when the direction of a line is worked out.
    const QString none, rightToLeft(QChar(0x200f));
    // Pairs each scale with whether the older, shorter label lost ink there: not at scale 1, but
    // at scale 2.
    for (const auto& [scale, cut] : {std::pair(1.0, false), std::pair(2.0, true)}) {
        QTest::addRow("Unknown, scale %g", scale) << QByteArray("Unknown") << scale << Qt::LeftToRight << none << cut;
        QTest::addRow("descenders and parentheses, scale %g", scale)
            << QByteArray("gjpqy (Jr.)") << scale << Qt::LeftToRight << none << cut;
        QTest::addRow("13 wide letters, scale %g", scale)
            << QByteArray(13, 'W') << scale << Qt::LeftToRight << none << cut;
        QTest::addRow("ampersand, scale %g", scale)
            << QByteArray("Tom & Jerry") << scale << Qt::LeftToRight << none << cut;
        QTest::addRow("right-to-left window, scale %g", scale)
            << QByteArray("Unknown") << scale << Qt::RightToLeft << rightToLeft << cut;
        QTest::addRow("ampersand in a right-to-left window, scale %g", scale)
            << QByteArray("Tom & Jerry") << scale << Qt::RightToLeft << rightToLeft << cut;
        QTest::addRow("descenders and parentheses in a right-to-left window, scale %g", scale)
            << QByteArray("gjpqy (Jr.)") << scale << Qt::RightToLeft << rightToLeft << cut;
    }
}

void TestForm4::englishRowsLookAsBefore()
{
    QFETCH(QByteArray, name);
    QFETCH(qreal, scale);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QString, mark);
    QFETCH(bool, cut);
    QApplication::setLayoutDirection(direction);
    THallsTestDoor::Level(*FHalls, 2).Names[3] = name.toStdString();
    THallsTestDoor::Level(*FHalls, 2).Times[3] = 1234;
    TForm4 viewer(*FHalls);
    viewer.show();
    const QList<QLabel*> labels = BoxLabels(viewer, 2);
    QCOMPARE(labels.size(), 10);
    // All ten rows' labels are compared, so the nine that belong to the unchanged entries or to
    // times are held to the older look as well as the changed name.
    for (const QLabel* label : labels) {
        // The label as it was before a row grew to its fonts' line: plain
        // text, one line of the font tall. The row shows the same, on the same
        // baseline, and below that only what the old label cut off.
        QLabel before;
        before.setTextFormat(Qt::PlainText);
        before.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        before.setFont(label->font());
        // A time is a number, which a label lays out left to right in either direction.
        before.setText((qobject_cast<const TNameLabel*>(label) ? mark : QString()) + label->text());
        before.resize(label->width(), QFontMetrics(label->font()).height());
        // This has to hold before the images are compared: copying an area that reaches beyond an
        // image pads it, so a shorter label would be compared with padding.
        QVERIFY(label->height() >= before.height());
        const QImage now = Rendered(*label, scale), then = Rendered(before, scale);
        QCOMPARE(now.copy(QRect(QPoint(), then.size())), then);
        // The strip of the new label below the height of the old one, in device pixels.
        const QImage grown = now.copy(0, then.height(), now.width(), now.height() - then.height());
        const bool hasParenthesis = label->text().contains(u')');
        // Passes when the strip has ink exactly where the old label is expected to have cut some.
        // At scale 2, "2) Unknown" has to show ink there and a time such as "1234" must not; at
        // scale 1 the strip has to be empty for both.
        QVERIFY2(InkBounds(grown).isEmpty() != (cut && hasParenthesis), qPrintable(label->text()));
    }
}

void TestForm4::showingReadsTheFile_data()
{
    // This copy's table in memory holds "Marked" at place 2 of level 4, as
    // the file did when it was read; then the file changes.
    QTest::addColumn<TDamage>("meanwhile");
    QTest::addColumn<QStringList>("names");
    // The rows expecting this list leave no readable table on disk, so the viewer has to fall back
    // on what it already holds.
    const QStringList inMemory{"1) Unknown", "2) Marked", "3) Unknown", "4) Unknown", "5) Unknown"};
    // Alpha takes place 1 and the entries there move down: Marked goes from place 2 to 3, and the
    // last Unknown drops out.
    QTest::newRow("another copy entered") << TDamage([](const fs::path& file) {
        THalls other(file);
        other.Load({});
        // A failed check in here returns from the lambda only. The failure is still recorded, but
        // the test goes on to open the viewer.
        QCOMPARE(other.Enter(4, 1, "Alpha").Outcome, THalls::TOutcome::Done);
    }) << QStringList{"1) Alpha", "2) Unknown", "3) Marked", "4) Unknown", "5) Unknown"};
    QTest::newRow("another copy cleared") << TDamage([](const fs::path& file) {
        THalls other(file);
        QVERIFY(other.CreateFame());
    }) << QStringList{"1) Unknown", "2) Unknown", "3) Unknown", "4) Unknown", "5) Unknown"};
    QTest::newRow("header damaged") << TDamage([](const fs::path& file) {
        QVERIFY(HallsFile::WriteBytes(file, "halls of fame\r\n"));
    }) << inMemory;
    QTest::newRow("file removed") << TDamage([](const fs::path& file) { fs::remove(file); }) << inMemory;
    QTest::newRow("file replaced by a folder") << TDamage([](const fs::path& file) {
        fs::remove(file);
        fs::create_directory(file);
    }) << inMemory;
}

void TestForm4::showingReadsTheFile()
{
    QFETCH(TDamage, meanwhile);
    QFETCH(QStringList, names);
    // The marked table has to be written first; written after the change, it would overwrite what
    // the other copy did.
    WriteMarkedTable();
    meanwhile(FFile);

    TForm4 viewer(*FHalls);
    QStringList shown;
    // Set up before ShowModal(), which does not return until the window is closed. The texts are
    // collected while the window is open, because its labels are gone once it closes.
    const TModalAnswerer answerer = AnswerModal<TForm4>([&](TForm4* modal) {
        const QList<QLabel*> labels = BoxLabels(*modal, 4);
        // Steps over the times, which sit at the odd indexes.
        for (qsizetype i = 0; i < labels.size(); i += 2)
            shown << labels[i]->text();
        ClickChild(*modal, "SoftButt1");
    });
    QCOMPARE(viewer.ShowModal(), int(mrOk));
    // Confirms that the answerer really acted on the window, so the list compared next comes from
    // that showing.
    QVERIFY(answerer.Done());
    QCOMPARE(shown, names);
}

void TestForm4::everyShowingHasFreshLabels_data()
{
    QTest::addColumn<TAct<TForm4>>("end");
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("Ok") << TAct<TForm4>([](TForm4& shown) { ClickChild(shown, "SoftButt1"); }) << int(mrOk) << false;
    QTest::newRow("close box") << TAct<TForm4>([](TForm4& shown) { shown.close(); }) << int(mrCancel) << false;
    QTest::newRow("Escape") << TAct<TForm4>([](TForm4& shown) { QTest::keyClick(&shown, Qt::Key_Escape); })
                            << int(mrCancel) << false;
    QTest::newRow("Clear confirmed") << TAct<TForm4>([](TForm4& shown) {
        // The confirmation comes up inside this answer, so it takes an
        // answerer of its own.
        const TModalAnswerer confirm = AnswerModal<QMessageBox>(
            [](QMessageBox* box) { QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton); });
        // The click returns only after the confirmation has been answered, so the answerer above
        // has to be in place already and has to live until then.
        ClickChild(shown, "SoftButt2");
    }) << int(mrOk) << true;
}

void TestForm4::everyShowingHasFreshLabels()
{
    QFETCH(TAct<TForm4>, end);
    QFETCH(int, result);
    QFETCH(bool, cleared);
    TForm4 viewer(*FHalls);
    // One viewer is shown three times with a different name each time. Labels left over from an
    // earlier showing would give an old name or a count of 180 instead of 90.
    for (int showing = 1; showing <= 3; ++showing) {
        THallsTestDoor::Level(*FHalls, 2).Names[0] = "Showing " + std::to_string(showing);
        // No count of labels is -1, so a showing that the answerer missed cannot pass the
        // comparison with 90.
        qsizetype seen = -1;
        QString firstName;
        const TModalAnswerer answerer = AnswerModal<TForm4>([&](TForm4* shown) {
            seen = LabelCount(*shown);
            const QList<QLabel*> labels = BoxLabels(*shown, 2);
            firstName = labels.isEmpty() ? QString() : labels[0]->text();
            end(*shown);
        });
        // exec() is used so that the name set in memory is what appears; nothing has written it to
        // the file.
        QCOMPARE(viewer.exec(), result);
        QVERIFY(answerer.Done());
        QCOMPARE(seen, 90);
        QCOMPARE(firstName, QStringLiteral("1) Showing %1").arg(showing));
        QVERIFY(!viewer.isVisible());
        QCOMPARE(LabelCount(viewer), 0);
        // A confirmed clear resets the entry in memory too, while the other endings leave the name
        // of this showing in place.
        QCOMPARE((*FHalls)[2].Names[0], cleared ? std::string("Unknown") : "Showing " + std::to_string(showing));
    }
}

void TestForm4::clear_data()
{
    QTest::addColumn<TAct<QMessageBox>>("answer");
    QTest::addColumn<bool>("cleared");
    // The button is captured by value, because the returned function runs later, after
    // clear_data() has returned. The same goes for the key below.
    const auto click = [](QMessageBox::StandardButton button) {
        return TAct<QMessageBox>([button](QMessageBox& box) { QTest::mouseClick(box.button(button), Qt::LeftButton); });
    };
    const auto press = [](Qt::Key key) {
        return TAct<QMessageBox>([key](QMessageBox& box) { QTest::keyClick(&box, key); });
    };
    QTest::newRow("OK clicked") << click(QMessageBox::Ok) << true;
    QTest::newRow("Return takes the default") << press(Qt::Key_Return) << true;
    QTest::newRow("Cancel clicked") << click(QMessageBox::Cancel) << false;
    QTest::newRow("Escape") << press(Qt::Key_Escape) << false;
    // Closing the box counts as declining, just like Cancel and Escape.
    QTest::newRow("close box") << TAct<QMessageBox>([](QMessageBox& box) { box.close(); }) << false;
}

void TestForm4::clear()
{
    QFETCH(TAct<QMessageBox>, answer);
    QFETCH(bool, cleared);
    WriteMarkedTable();
    // Read after the marked table is written, so that a declined clear can be shown to leave the
    // file unchanged to the byte.
    const QByteArray before = HallsFile::ReadBytes(FFile);

    TForm4 viewer(*FHalls);
    QSignalSpy finished(&viewer, &QDialog::finished);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    TBoxSeen seen;
    // The lambda fills seen by reference while the click below is still waiting for the box, so
    // seen is declared first and outlives the answerer.
    const TModalAnswerer answerer = AnswerModal<QMessageBox>([&](QMessageBox* box) { Answer(*box, answer, seen); });
    ClickChild(viewer, "SoftButt2");
    QVERIFY(answerer.Done());

    QCOMPARE(seen.Title, QStringLiteral("Confirm"));
    QCOMPARE(seen.Text, QStringLiteral("Do you really want to clear Hall of fame?"));
    QCOMPARE(seen.Icon, QMessageBox::Question);
    QCOMPARE(seen.Buttons, 2);
    QCOMPARE(seen.OkText, QStringLiteral("OK"));
    QCOMPARE(seen.CancelText, QStringLiteral("Cancel"));
    QVERIFY(seen.OkIsDefault);
    QVERIFY(seen.CancelIsEscape);
    QVERIFY(seen.Centred);

    if (cleared) {
        // A confirmed clear has to reach three places: the file, byte for byte as a first start
        // writes it, the table in memory, and the window, which closes and drops its labels.
        QCOMPARE(HallsFile::ReadBytes(FFile), HallsFile::FreshFile());
        QCOMPARE((*FHalls)[4].Names[1], std::string("Unknown"));
        QCOMPARE((*FHalls)[4].Times[1], 9999);
        QVERIFY(!viewer.isVisible());
        QCOMPARE(finished.size(), 1);
        // The signal's argument is the dialog's result code.
        QCOMPARE(finished[0][0].toInt(), 1);
        QCOMPARE(LabelCount(viewer), 0);
        // The next showing shows the cleared table.
        viewer.show();
        QCOMPARE(BoxLabels(viewer, 4)[2]->text(), QStringLiteral("2) Unknown"));
        QCOMPARE(BoxLabels(viewer, 4)[3]->text(), QStringLiteral("9999"));
    } else {
        // A declined clear changes nothing: file and memory keep the marked entry, and the window
        // stays open with its labels and sends no finished signal.
        QCOMPARE(HallsFile::ReadBytes(FFile), before);
        QCOMPARE((*FHalls)[4].Names[1], std::string("Marked"));
        QCOMPARE((*FHalls)[4].Times[1], 77);
        QVERIFY(viewer.isVisible());
        QCOMPARE(finished.size(), 0);
        QCOMPARE(LabelCount(viewer), 90);
        QCOMPARE(BoxLabels(viewer, 4)[2]->text(), QStringLiteral("2) Marked"));
    }
}

void TestForm4::failedClear_data()
{
    QTest::addColumn<TDamage>("damage");
    QTest::addColumn<TFileCheck>("left");
    // Each row pairs a way to make saving impossible with a check of what has to remain. Here the
    // folder in the file's place must still be there and still be empty, so the failed save may
    // neither replace it nor leave anything in it.
    QTest::newRow("file replaced by a folder") << TDamage([](const fs::path& file) {
        fs::remove(file);
        fs::create_directory(file);
    }) << TFileCheck([](const fs::path& file) { return fs::is_directory(file) && fs::is_empty(file); });
    // With the whole folder gone, a failed clear must not create it again.
    QTest::newRow("folder removed") << TDamage([](const fs::path& file) { fs::remove_all(file.parent_path()); })
                                    << TFileCheck([](const fs::path& file) { return !fs::exists(file.parent_path()); });
}

void TestForm4::failedClear()
{
    QFETCH(TDamage, damage);
    QFETCH(TFileCheck, left);
    WriteMarkedTable();
    // Comes after the table is written, since the write needs the file's place intact.
    damage(FFile);

    TForm4 viewer(*FHalls);
    QSignalSpy finished(&viewer, &QDialog::finished);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    const TModalAnswerer confirm = AnswerModal<QMessageBox>(
        [](QMessageBox* box) { QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton); });
    // Clear is called directly instead of by a click, because an exception must not pass through
    // Qt's event handling on its way to this check.
    QVERIFY_THROWS_EXCEPTION(THallsError, TForm4TestDoor::Clear(viewer));
    QVERIFY(confirm.Done());

    // The clear failed, so the entry must still be in memory and the window must still show it. A
    // table reset before the save was known to have worked would fail here.
    QCOMPARE((*FHalls)[4].Names[1], std::string("Marked"));
    QCOMPARE((*FHalls)[4].Times[1], 77);
    QVERIFY(viewer.isVisible());
    QCOMPARE(finished.size(), 0);
    QCOMPARE(LabelCount(viewer), 90);
    QVERIFY(left(FFile));
}

void TestForm4::clearWhileAnotherProgramHoldsTheFile()
{
    // Clear waits its whole patience, on a clock of the test's own.
    TDrivenWait wait;
    // Replaces the table from init() with one on the same file that waits through the test's
    // clock. It has to precede WriteMarkedTable(), because the new object would otherwise lack the
    // marked entry in memory.
    FHalls.emplace(FFile, THallsPatience{}, wait);
    WriteMarkedTable();
    const QByteArray marked = HallsFile::ReadBytes(FFile);
    // The lock stands in for the other program. It is taken only after the table has been written,
    // as a write during the lock is just what is expected to be refused; a shared lock still lets
    // the test read the file below.
    HallsFile::THeldLock lock(HallsFile::QtPath(FFile), HallsFile::THeldLock::lmShared);
    QVERIFY(lock.Held());

    TForm4 viewer(*FHalls);
    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    const TModalAnswerer confirm = AnswerModal<QMessageBox>(
        [](QMessageBox* box) { QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton); });
    QString error;
    // Caught by hand because the message is checked too. If nothing is thrown, error stays empty
    // and the check below fails.
    try {
        TForm4TestDoor::Clear(viewer);
    } catch (const THallsError& failure) {
        error = QString::fromUtf8(failure.what());
    }
    QVERIFY2(error.contains(HallsFile::QtPath(FFile)) && error.contains("another program is using it"),
             qPrintable(error));
    // Shows that Clear kept trying for its full patience and did not give up at the first refusal.
    QVERIFY(wait.Waited() >= THallsPatience().Change);
    QVERIFY(viewer.isVisible());
    QCOMPARE(HallsFile::ReadBytes(FFile), marked);
    QCOMPARE((*FHalls)[4].Names[1], std::string("Marked"));

    // Once the lock is gone, Clear goes through.
    lock.Release();
    // The first answerer has already dealt with its box, so the second confirmation gets one of
    // its own.
    const TModalAnswerer again = AnswerModal<QMessageBox>(
        [](QMessageBox* box) { QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton); });
    TForm4TestDoor::Clear(viewer);
    // The same viewer that stayed open after the failure now ends with the normal result, so a
    // refused clear can simply be repeated.
    QCOMPARE(viewer.result(), int(mrOk));
    QCOMPARE(HallsFile::ReadBytes(FFile), HallsFile::FreshFile());
}

// The class with Q_OBJECT is defined in a source file, not a header, so its generated meta-object
// code has to be included at the end here.
MARVOLET_TEST_MAIN(TestForm4, taToolkit)
#include "tst_form4.moc"
