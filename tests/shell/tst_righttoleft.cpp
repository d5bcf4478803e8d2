// The windows take the direction of the language the game speaks. In a
// right-to-left layout every window reads from the right: each widget
// sits at the mirror of its left-to-right place in its parent, whether the
// window was built right to left or turned while it was up, a right-to-left
// language installed meanwhile among the ways. The board is the
// same for everyone: its cells keep their places and the arrows move as on
// the screen. The counter's digits read left to right.

#include "AboutBox.h"
#include "BoardLayout.h"
#include "Boxes.h"
#include "Catalogues.h"
#include "Counter.h"
#include "Form1.h"
#include "Form3.h"
#include "Form4.h"
#include "HelpWindow.h"
#include "WinForm.h"

#include "FindChild.h"
#include "Form1Fixture.h"
#include "Form1TestDoor.h"
#include "Ink.h"
#include "ModalAnswerer.h"
#include "TestMain.h"

#include <QApplication>
#include <QLocale>
#include <QMap>
#include <QMessageBox>
#include <QStyle>
#include <QToolButton>
#include <QWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Opens a window over the main window as the player meets it, hands it to
// inspect while it is up, and closes it.
using TOpen = std::function<void(TFormFixture&, const std::function<void(QWidget&)>& inspect)>;

// A window the main window owns, shown as the game shows it, without its
// own event loop.
template <class TWindow>
TOpen Owned(TWindow& (*window)(TForm1&))
{
    return [window](TFormFixture& form, const std::function<void(QWidget&)>& inspect) {
        TWindow& shown = window(*form);
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        inspect(shown);
        shown.close();
    };
}

TOpen MainWindow()
{
    return [](TFormFixture& form, const std::function<void(QWidget&)>& inspect) { inspect(*form); };
}

// The main window after a game so long that the counter took a fifth digit.
TOpen MainWindowAfterLongGame()
{
    return [](TFormFixture& form, const std::function<void(QWidget&)>& inspect) {
        form->ShowSeconds(12345);
        inspect(*form);
    };
}

// The main window after a new game on a board of another width, which
// resizes the window while it is up.
TOpen MainWindowResized()
{
    return [](TFormFixture& form, const std::function<void(QWidget&)>& inspect) {
        PlayCustom(form, 10, 6);
        inspect(*form);
    };
}

// A box the game shows modally, seen from inside its own event loop.
TOpen Box(const std::function<void(QWidget*)>& show)
{
    return [show](TFormFixture& form, const std::function<void(QWidget&)>& inspect) {
        const TModalAnswerer answerer = AnswerModal<QMessageBox>([&](QMessageBox* box) {
            inspect(*box);
            box->close();
        });
        show(form.Form());
        QVERIFY(answerer.Done());
    };
}

// Where each widget of a window is in its parent, by its path from the window.
using TPlaces = QMap<QString, QRect>;

QString PathOf(const QWidget& widget, const QWidget& window)
{
    QString path;
    for (const QWidget* at = &widget; at != &window; at = at->parentWidget()) {
        const QWidget* parent = at->parentWidget();
        // Unnamed siblings of a class are told apart by their order, which is
        // the same in every building of the window.
        int index = 0;
        for (const QObject* sibling : parent->children()) {
            if (sibling == at)
                break;
            if (sibling->metaObject() == at->metaObject() && sibling->objectName() == at->objectName())
                ++index;
        }
        path.prepend(QStringLiteral("/%1:%2#%3")
                         .arg(QString::fromLatin1(at->metaObject()->className()), at->objectName())
                         .arg(index));
    }
    return path;
}

// Every widget shown in window, other windows left out.
TPlaces Places(const QWidget& window)
{
    TPlaces places;
    for (const QWidget* widget : window.findChildren<QWidget*>())
        if (!widget->isWindow() && widget->isVisibleTo(&window))
            places.insert(PathOf(*widget, window), widget->geometry());
    return places;
}

// The left-to-right places mirrored in their parents, but for those inside
// the widget named kept, which stay.
TPlaces Mirrored(const QWidget& window, const TPlaces& leftToRight, const QString& kept)
{
    const QWidget* staying = kept.isEmpty() ? nullptr : window.findChild<QWidget*>(kept);
    TPlaces mirrored;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const QString path = PathOf(*widget, window);
        if (!leftToRight.contains(path))
            continue;
        const bool stays = staying && staying->isAncestorOf(widget);
        mirrored.insert(path,
                        stays ? leftToRight[path]
                              : QStyle::visualRect(Qt::RightToLeft, widget->parentWidget()->rect(), leftToRight[path]));
    }
    return mirrored;
}

// The places that differ, one line each, for the failure message.
QString Differences(const TPlaces& shown, const TPlaces& expected)
{
    QStringList lines;
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QRect at = shown.value(it.key());
        if (at != it.value())
            lines << QStringLiteral("%1 at %2,%3 %4x%5, not %6,%7 %8x%9")
                         .arg(it.key())
                         .arg(at.x())
                         .arg(at.y())
                         .arg(at.width())
                         .arg(at.height())
                         .arg(it.value().x())
                         .arg(it.value().y())
                         .arg(it.value().width())
                         .arg(it.value().height());
    }
    for (auto it = shown.cbegin(); it != shown.cend(); ++it)
        if (!expected.contains(it.key()))
            lines << it.key() + QStringLiteral(" is new");
    return lines.join(u'\n');
}

}  // namespace

// What turns a window that is up right to left; it holds what keeps it so.
using TTurn = std::function<std::shared_ptr<void>()>;

Q_DECLARE_METATYPE(TOpen)
Q_DECLARE_METATYPE(TTurn)

class TestRightToLeft : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void directionOfTheLanguage_data();
    void directionOfTheLanguage();

    void windowsMirror_data();
    void windowsMirror();
    void boardAsForEveryone_data();
    void boardAsForEveryone();
    void counterKeepsTheWidthItTook_data();
    void counterKeepsTheWidthItTook();
    void counterReadsLeftToRight_data();
    void counterReadsLeftToRight();
};

void TestRightToLeft::cleanup()
{
    // Back to the direction the catalogues tell, as in the program.
    QApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
}

void TestRightToLeft::directionOfTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("C") << "C" << Qt::LeftToRight;
    QTest::newRow("German") << "de_DE" << Qt::LeftToRight;
    // The game speaks no Hebrew, so Qt's Hebrew catalogue stays out too.
    QTest::newRow("Hebrew") << "he_IL" << Qt::LeftToRight;
    // A catalogue of the test's own, in a language Qt has none of.
    QTest::newRow("Urdu") << "ur_PK" << Qt::RightToLeft;
}

void TestRightToLeft::directionOfTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(Qt::LayoutDirection, direction);
    {
        TCatalogues catalogues{QLocale(locale)};
        catalogues.Install();
        QCOMPARE(QGuiApplication::layoutDirection(), direction);
        TFormFixture form;
        QVERIFY(ShowActive(*form));
        QCOMPARE(form->layoutDirection(), direction);
    }
    // The English the tests speak is left to right again.
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void TestRightToLeft::windowsMirror_data()
{
    QTest::addColumn<TOpen>("open");
    // The widget whose insides keep their places; none for a window that mirrors whole.
    QTest::addColumn<QString>("kept");
    // The direction the window is built in, and what turns it once it is up.
    QTest::addColumn<Qt::LayoutDirection>("built");
    QTest::addColumn<TTurn>("turn");
    const TTurn none = [] { return std::shared_ptr<void>(); };
    const TTurn direction = [] {
        QApplication::setLayoutDirection(Qt::RightToLeft);
        return std::shared_ptr<void>();
    };
    // A right-to-left language installed, as a change of language does.
    const TTurn language = [] {
        auto catalogues = std::make_shared<TCatalogues>(QLocale(QStringLiteral("ur_PK")));
        catalogues->Install();
        return std::shared_ptr<void>(catalogues);
    };
    const struct {
        const char* Name;
        TOpen Open;
        const char* Kept;
    } windows[] = {
        {"main window", MainWindow(), "SoftPann1"},
        {"main window after a wider game", MainWindowResized(), "SoftPann1"},
        {"main window after a long game", MainWindowAfterLongGame(), "SoftPann1"},
        {"field size dialog", Owned(&TForm1TestDoor::FieldSizeDialog), ""},
        {"hall of fame", Owned(&TForm1TestDoor::HallOfFameViewer), ""},
        {"congratulations", Owned(&TForm1TestDoor::CongratulationsDialog), ""},
        {"about box", Owned(&TForm1TestDoor::AboutBox), ""},
        {"help window", Owned(&TForm1TestDoor::HelpWindow), ""},
        {"message box", Box([](QWidget* parent) {
             ShowMessage(parent, QStringLiteral("Your time is no longer among the five best."));
         }),
         ""},
        {"confirmation", Box([](QWidget* parent) {
             static_cast<void>(Confirm(parent, QStringLiteral("Do you really want to clear Hall of fame?")));
         }),
         ""},
    };
    for (const auto& window : windows) {
        const QString kept = QString::fromLatin1(window.Kept);
        QTest::addRow("%s, built right to left", window.Name) << window.Open << kept << Qt::RightToLeft << none;
        QTest::addRow("%s, turned while up", window.Name)
            << window.Open << kept << Qt::LayoutDirectionAuto << direction;
        QTest::addRow("%s, turned by a language", window.Name)
            << window.Open << kept << Qt::LayoutDirectionAuto << language;
    }
}

void TestRightToLeft::windowsMirror()
{
    QFETCH(TOpen, open);
    QFETCH(QString, kept);
    QFETCH(Qt::LayoutDirection, built);
    QFETCH(TTurn, turn);

    TPlaces leftToRight;
    {
        TFormFixture form;
        QVERIFY(ShowActive(*form));
        open(form, [&](QWidget& window) { leftToRight = Places(window); });
    }
    QVERIFY(!leftToRight.isEmpty());

    QApplication::setLayoutDirection(built);
    TFormFixture form;
    QVERIFY(ShowActive(*form));
    open(form, [&](QWidget& window) {
        const std::shared_ptr<void> turned = turn();
        // Qt's own layouts follow the new direction when their request comes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(window.layoutDirection(), Qt::RightToLeft);
        const TPlaces shown = Places(window), expected = Mirrored(window, leftToRight, kept);
        QVERIFY2(shown == expected, qPrintable(Differences(shown, expected)));
    });
}

void TestRightToLeft::boardAsForEveryone_data()
{
    QTest::addColumn<int>("key");
    // Where the cursor goes from the second cell of the second row.
    QTest::addColumn<QPoint>("cell");
    QTest::newRow("right") << int(Qt::Key_Right) << QPoint(3, 2);
    QTest::newRow("left") << int(Qt::Key_Left) << QPoint(1, 2);
    QTest::newRow("up") << int(Qt::Key_Up) << QPoint(2, 1);
    QTest::newRow("down") << int(Qt::Key_Down) << QPoint(2, 3);
}

void TestRightToLeft::boardAsForEveryone()
{
    QFETCH(int, key);
    QFETCH(QPoint, cell);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    TFormFixture form;
    ClearBoard(form, 4, 3);
    QVERIFY(ShowActive(*form));
    QCOMPARE(form->layoutDirection(), Qt::RightToLeft);

    // The first cell at the top left, the columns counting to the right.
    for (int x = 1; x <= 4; ++x)
        for (int y = 1; y <= 3; ++y) {
            const QToolButton* button = CellButton(*form, x, y);
            QVERIFY(button);
            QCOMPARE(button->pos(), CellButtonPos(x, y));
        }

    const auto* cursor = Child<QWidget>(*form, "CellCursor");
    QVERIFY(cursor);
    QTest::keyClick(form.Form(), Qt::Key_Right);
    QTest::keyClick(form.Form(), Qt::Key_Down);
    QTest::keyClick(form.Form(), Qt::Key_Right);
    QCOMPARE(cursor->pos(), CellButtonPos(2, 2));
    QTest::keyClick(form.Form(), Qt::Key(key));
    QVERIFY(cursor->isVisible());
    QCOMPARE(cursor->pos(), CellButtonPos(cell.x(), cell.y()));
}

void TestRightToLeft::counterKeepsTheWidthItTook_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("left to right") << Qt::LeftToRight;
    QTest::newRow("right to left") << Qt::RightToLeft;
}

// A fifth digit widens the counter for good, from the side the top bar starts
// at, and the next game on a wider board keeps it so.
void TestRightToLeft::counterKeepsTheWidthItTook()
{
    QFETCH(Qt::LayoutDirection, direction);
    QApplication::setLayoutDirection(direction);
    TFormFixture form;
    QVERIFY(ShowActive(*form));
    const auto* counter = Child<TCounter>(*form, "Counter1");
    QVERIFY(counter);
    const auto designed = [&] {
        return QStyle::visualRect(direction, counter->parentWidget()->rect(), counter->geometry());
    };
    form->ShowSeconds(12345);
    QCOMPARE(designed(), QRect(2, 0, 90, 24));
    PlayCustom(form, 10, 6);
    QCOMPARE(counter->Value(), QStringLiteral("0"));
    QCOMPARE(designed(), QRect(2, 0, 90, 24));
}

void TestRightToLeft::counterReadsLeftToRight_data()
{
    QTest::addColumn<int>("seconds");
    QTest::newRow("one digit") << 7;
    QTest::newRow("four digits") << 1234;
    QTest::newRow("the most") << 9999;
}

void TestRightToLeft::counterReadsLeftToRight()
{
    QFETCH(int, seconds);
    QImage leftToRight;
    {
        TFormFixture form;
        QVERIFY(ShowActive(*form));
        form->ShowSeconds(seconds);
        const auto* counter = Child<TCounter>(*form, "Counter1");
        QVERIFY(counter);
        leftToRight = Rendered(*counter);
    }
    QApplication::setLayoutDirection(Qt::RightToLeft);
    TFormFixture form;
    QVERIFY(ShowActive(*form));
    form->ShowSeconds(seconds);
    const auto* counter = Child<TCounter>(*form, "Counter1");
    QVERIFY(counter);
    QCOMPARE(counter->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(Rendered(*counter), leftToRight);
}

MARVOLET_TEST_MAIN(TestRightToLeft, taToolkit)
#include "tst_righttoleft.moc"
