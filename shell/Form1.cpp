#include "Form1.h"

#include "AboutBox.h"
#include "BoardLayout.h"
#include "CellButton.h"
#include "CellCursor.h"
#include "Form3.h"
#include "Form4.h"
#include "Game.h"
#include "Halls.h"
#include "HelpWindow.h"
#include "Levels.h"
#include "WinForm.h"

#include "Art.h"
#include "Boxes.h"
#include "ChoiceMenuAccessible.h"
#include "Counter.h"
#include "DesignedPlace.h"
#include "FormKit.h"
#include "ModalResult.h"
#include "Placement.h"
#include "SoftButt.h"
#include "SoftPann.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <chrono>

namespace {

// The property of the timer that shows the board mode.
const char* const TagProperty = "Tag";

const QColor BoardColor(0, 128, 192);

// What a screen reader tells of a cell, so that the board can be followed
// without its pictures.
QString SetCellText()
{
    //: What a screen reader says of a cell showing the green X.
    return TForm1::tr("green X, set");
}

QString ClearCellText()
{
    //: What a screen reader says of a cell showing the red O.
    return TForm1::tr("red O, clear");
}

// The caption of a level's menu item in the player's language; the table's
// captions are literals, so each ends in a null.
QString TranslatedLevelCaption(std::string_view caption)
{
    return QCoreApplication::translate(LevelCaptionContext, caption.data());
}

}  // namespace

TForm1::TForm1(THalls& halls, QWidget* parent) : QMainWindow(parent), FHalls(halls)
{
    FShownPictures.fill(-1);
    CreateComponents();
    CreateMenu();
    // Centred on the desktop once, with the size the first game gave it; from
    // the next new game on the board layout places the window.
    PlaceOnFirstShow(*this, CentredOnDesktopOf(*this));
}

void TForm1::CreateComponents()
{
    setWindowTitle(QStringLiteral("Marvolet"));
    // Fixed border, and of the title-bar buttons only the close button.
    setWindowFlags(CloseOnlyWindowFlags(Qt::Window));

    Image1 = ArtPixmap(QStringLiteral("CellSet"));
    Image2 = ArtPixmap(QStringLiteral("CellClear"));
    FSetIcon = QIcon(Image1);
    FClearIcon = QIcon(Image2);

    FClientArea = new QWidget(this);
    setCentralWidget(FClientArea);

    SoftPann2 = new TSoftPann(FClientArea);
    SoftPann2->setObjectName(QStringLiteral("SoftPann2"));
    SoftPann2->setGeometry(0, 0, DesignClientSize.width(), TopBarHeight);
    SoftPann2->setAccessibleName(tr("Top bar"));

    Counter1 = new TCounter(SoftPann2);
    Counter1->setObjectName(QStringLiteral("Counter1"));
    Counter1->SetCounterType(ctLed);
    Counter1->SetNumDigits(4);
    Counter1->SetValue(QStringLiteral("0"));
    PlaceAsDesigned(*Counter1, {2, 0, 72, 24});
    //: The counter's value for a screen reader: the seconds of this game.
    Counter1->SetValuePhrase([](int seconds) { return tr("%n seconds", nullptr, seconds); });
    Counter1->setAccessibleDescription(tr("Time of this game"));

    //: A screen reader's name for the button whose picture says "Play"; F2 presses it too.
    SoftButt1 = MakeSoftButt(SoftPann2, QStringLiteral("SoftButt1"), QStringLiteral("Play"), QRect(72, 0, 35, 25),
                             tr("Play"), tr("Start a new game"));

    SoftPann1 = new TSoftPann(FClientArea);
    SoftPann1->setObjectName(QStringLiteral("SoftPann1"));
    SoftPann1->setGeometry(0, TopBarHeight, DesignClientSize.width(), DesignClientSize.height() - TopBarHeight);
    QPalette board = SoftPann1->palette();
    board.setColor(QPalette::Window, BoardColor);
    SoftPann1->setPalette(board);
    SoftPann1->setAutoFillBackground(true);
    SoftPann1->setAccessibleName(tr("Board"));
    // The puzzle is the same for everyone: in a right-to-left window the
    // first cell stays at the top left and the arrows move as on the screen,
    // while the top bar above mirrors as a tool bar does.
    SoftPann1->setLayoutDirection(Qt::LeftToRight);

    CellCursor = new TCellCursor(SoftPann1);
    CellCursor->setObjectName(QStringLiteral("CellCursor"));
    CellCursor->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(std::chrono::seconds(1));
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setProperty(TagProperty, int(bmPlaying));

    FClientArea->setFixedSize(DesignClientSize);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm1::CreateMenu()
{
    // Before any menu is made: a screen reader may ask for one as it is.
    TChoiceMenuAccessible::Install();
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // The window's height is the menu's and the board's: a menu moved to
    // the desktop's own bar would break the sizes.
    MainMenu1->setNativeMenuBar(false);
    MainMenu1->setFixedHeight(MenuBarHeight);

    auto named = [](auto* object, const char* name) {
        object->setObjectName(QString::fromLatin1(name));
        return object;
    };

    Game1 = named(MainMenu1->addMenu(tr("&Game")), "Game1");
    Game1->menuAction()->setObjectName(QStringLiteral("Game1"));
    NewGame1 = named(Game1->addAction(tr("&New Game")), "NewGame1");
    NewGame1->setShortcut(QKeySequence(Qt::Key_F2));
    N1 = named(Game1->addSeparator(), "N1");

    DifficultyLevel1 = named(Game1->addMenu(tr("&Difficulty Level")), "DifficultyLevel1");
    DifficultyLevel1->menuAction()->setObjectName(QStringLiteral("DifficultyLevel1"));
    // One choice of several for a screen reader. The game keeps the single
    // mark itself, so the group excludes nothing and the menu keeps drawing
    // check marks, not radio dots.
    auto* levels = new QActionGroup(this);
    levels->setObjectName(QStringLiteral("Levels"));
    levels->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    for (int level = 1; level <= static_cast<int>(LevelTable.size()); ++level) {
        const std::string_view caption = LevelInfo(level).Caption;
        QAction* item = DifficultyLevel1->addAction(TranslatedLevelCaption(caption));
        item->setObjectName(QStringLiteral("D%1").arg(level));
        item->setCheckable(true);
        levels->addAction(item);
        // Qt flips a checkable item before its handler runs; the marks are
        // the game's to set, so the flip is taken back first. That keeps
        // the mark where it was when the custom size is not accepted.
        connect(item, &QAction::triggered, this, [this, item, level] {
            item->setChecked(!item->isChecked());
            ReportErrors([this, level] {
                if (level == CustomLevel)
                    D10Click();
                else
                    FGame->ChooseLevel(level);
            });
        });
        FLevelItems.at(static_cast<std::size_t>(level - 1)) = item;
    }

    Halloffame1 = named(Game1->addAction(tr("&Hall Of Fame")), "Halloffame1");
    connect(Halloffame1, &QAction::triggered, this, ReportingSlot(this, &TForm1::Halloffame1Click));
    N2 = named(Game1->addSeparator(), "N2");
    Exit1 = named(Game1->addAction(tr("&Exit")), "Exit1");
    connect(Exit1, &QAction::triggered, this, ReportingSlot(this, &TForm1::Exit1Click));

    //: The help menu, named by its mnemonic question mark.
    N3 = named(MainMenu1->addMenu(tr("&?")), "N3");
    N3->menuAction()->setObjectName(QStringLiteral("N3"));
    About1 = named(N3->addAction(tr("&About")), "About1");
    connect(About1, &QAction::triggered, this, ReportingSlot(this, &TForm1::About1Click));
    GameRures1 = named(N3->addAction(tr("Game &Rules")), "GameRures1");
    connect(GameRures1, &QAction::triggered, this, ReportingSlot(this, &TForm1::GameRures1Click));
    Index1 = named(N3->addAction(tr("&Contents")), "Index1");
    connect(Index1, &QAction::triggered, this, ReportingSlot(this, &TForm1::Index1Click));

    // The desktop's keys for help and quit, kept out of the menu captions.
    auto* contents = new QShortcut(QKeySequence(Qt::Key_F1), this);
    contents->setObjectName(QStringLiteral("HelpContentsKey"));
    connect(contents, &QShortcut::activated, this, ReportingSlot(this, &TForm1::Index1Click));
    auto* quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), this);
    quit->setObjectName(QStringLiteral("QuitKey"));
    connect(quit, &QShortcut::activated, this, ReportingSlot(this, &TForm1::Exit1Click));
}

void TForm1::ConnectGame()
{
    connect(SoftButt1, &TSoftButt::clicked, this, ReportingSlot(FGame, &TGame::NewGame1Click));
    connect(NewGame1, &QAction::triggered, this, ReportingSlot(FGame, &TGame::NewGame1Click));
    connect(Timer1, &QTimer::timeout, this, ReportingSlot(FGame, &TGame::Timer1Timer));
}

void TForm1::FormCreate(TGame& game)
{
    FGame = &game;
    ConnectGame();
    // A hall of fame that cannot be read or made is told like any other run-time
    // error, and the game starts anyway: the board does not need the file.
    ReportErrors([this] {
        FHalls.Load([this](const std::string& message) { ShowMessage(this, QString::fromStdString(message)); });
    });
    FGame->StartUp();
}

TForm3& TForm1::FieldSizeDialog()
{
    return OwnedWindow(FFieldSizeDialog, *FGame);
}

TWinForm& TForm1::CongratulationsDialog()
{
    return OwnedWindow(FCongratulationsDialog, FHalls);
}

TForm4& TForm1::HallOfFameViewer()
{
    return OwnedWindow(FHallOfFameViewer, FHalls);
}

TAboutBox& TForm1::AboutBox()
{
    return OwnedWindow(FAboutBox);
}

THelpWindow& TForm1::HelpWindow()
{
    return OwnedWindow(FHelpWindow);
}

QAction* TForm1::LevelItem(int level) const
{
    return FLevelItems.at(static_cast<std::size_t>(level - 1));
}

TScreenSize TForm1::ScreenSize() const
{
    const QSize size = ScreenOf(*this)->geometry().size();
    return {size.width(), size.height()};
}

void TForm1::ShowNotice(std::string_view text)
{
    ShowMessage(this, QCoreApplication::translate(GameNoticeContext, std::string(text).c_str()));
}

QString TForm1::CellButtonName(int x, int y)
{
    return QStringLiteral("Cell%1_%2").arg(x).arg(y);
}

QToolButton* TForm1::MakeCellButton(int x, int y)
{
    auto* button = new TCellButton(SoftPann1);
    button->setObjectName(CellButtonName(x, y));
    button->move(CellButtonPos(x, y));
    //: A cell of the board for a screen reader: its column and its row, counted from 1 at the top left.
    button->setAccessibleName(tr("Column %1, row %2").arg(x).arg(y));
    // Only the mouse clicks a cell button: the keyboard calls AClick itself.
    connect(button, &QToolButton::clicked, this, [this, button] {
        ReportErrors([this, button] {
            FGame->HideCellCursor();
            AClick(button);
        });
    });
    return button;
}

void TForm1::LayoutBoard(int width, int height)
{
    const QSize panel = BoardPanelSize(width, height);
    SoftPann2->setFixedSize(panel.width(), TopBarHeight);
    SoftPann1->setFixedSize(panel);
    FClientArea->setFixedSize(panel.width(), TopBarHeight + panel.height());
    layout()->activate();
    const TScreenSize screen = ScreenSize();
    MoveFrameTo(*this, NewGameWindowPos(QSize(screen.Width, screen.Height), OuterSize(*this)));

    for (int x = 1; x <= MaxFieldSide; ++x)
        for (int y = 1; y <= MaxFieldSide; ++y) {
            QToolButton*& button = CellButtons.at(x, y);
            const bool needed = x <= width && y <= height;
            if (!button && needed)
                button = MakeCellButton(x, y);
            if (button)
                button->setVisible(needed);
        }
}

void TForm1::ProcessMessages()
{
    QCoreApplication::processEvents();
}

void TForm1::SetWaitCursor(bool on)
{
    if (on)
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QApplication::restoreOverrideCursor();
}

void TForm1::ShowSeconds(std::int32_t seconds)
{
    Counter1->SetValue(QString::number(seconds));
}

void TForm1::SetTimerEnabled(bool enabled)
{
    if (!enabled)
        Timer1->stop();
    else if (!Timer1->isActive())
        Timer1->start();
}

void TForm1::ShowBoardMode(TBoardMode mode)
{
    // The visible state flag of the board; nothing reads it back, the game's
    // own mode decides.
    Timer1->setProperty(TagProperty, int(mode));
    // A win that opens no dialog changes nothing on the screen; a screen
    // reader hears it as the board's new name. Every rename is announced, so
    // an unchanged name is left alone.
    const QString name = mode == bmFrozen && FGame
                             //: The board's name for a screen reader once the game is won.
                             ? tr("Board, solved in %n seconds", nullptr, FGame->Seconds())
                             : tr("Board");
    if (SoftPann1->accessibleName() != name)
        SoftPann1->setAccessibleName(name);
}

void TForm1::SetCellPicture(int x, int y, bool set)
{
    QToolButton* button = CellButtons.at(x, y);
    std::int8_t& shown = FShownPictures.at(x, y);
    const std::int8_t wanted = set ? 1 : 0;
    if (!button || shown == wanted)
        return;
    button->setIcon(set ? FSetIcon : FClearIcon);
    // Tells a screen reader, when one listens, of the change.
    button->setAccessibleDescription(set ? SetCellText() : ClearCellText());
    if (auto* cell = qobject_cast<TCellButton*>(button))
        cell->SetShowsSet(set);
    shown = wanted;
}

void TForm1::MarkLevel(int level)
{
    QAction* marked = LevelItem(level);
    for (QAction* item : FLevelItems)
        item->setChecked(item == marked);
}

void TForm1::AClick(QToolButton* button)
{
    if (const auto cell = FindCell(CellButtons, button, FGame->FieldWidth(), FGame->FieldHeight()))
        FGame->MoveAt(cell->x, cell->y);
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    // A key whose move failed was still the board's.
    bool handled = true;
    ReportErrors([&] { handled = FormKeyDown(event->key(), event->modifiers(), event->isAutoRepeat()); });
    if (handled)
        event->accept();
    else
        QMainWindow::keyPressEvent(event);
}

bool TForm1::FormKeyDown(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    // The arrows and Enter of the keypad carry the keypad modifier; a key
    // held with Shift, Ctrl or Alt is somebody else's.
    if ((modifiers & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) != Qt::NoModifier)
        return false;
    switch (key) {
    case Qt::Key_Left:
        FGame->MoveCellCursor(-1, 0);
        return true;
    case Qt::Key_Right:
        FGame->MoveCellCursor(1, 0);
        return true;
    case Qt::Key_Up:
        FGame->MoveCellCursor(0, -1);
        return true;
    case Qt::Key_Down:
        FGame->MoveCellCursor(0, 1);
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // One move for each press, as with the mouse: a held key does not repeat it.
        if (!autoRepeat)
            FGame->MoveAtCellCursor();
        return true;
    default:
        return false;
    }
}

void TForm1::ShowCellCursor(std::optional<TCellPos> cell)
{
    if (!cell) {
        CellCursor->hide();
        return;
    }
    CellCursor->move(CellButtonPos(cell->x, cell->y));
    // Buttons made for a larger board would otherwise lie above the ring.
    CellCursor->raise();
    CellCursor->show();
    QToolButton* button = CellButtons.at(cell->x, cell->y);
    if (button && QAccessible::isActive()) {
        QAccessibleEvent event(button, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void TForm1::Exit1Click()
{
    close();
}

void TForm1::About1Click()
{
    AboutBox().exec();
}

void TForm1::GameRures1Click()
{
    HelpWindow().ShowContext(hcRules);
}

void TForm1::Index1Click()
{
    HelpWindow().ShowContents();
}

void TForm1::D10Click()
{
    // The dialog has already stored an accepted size in the game.
    if (FieldSizeDialog().exec() != mrOk)
        return;
    FGame->ChooseLevel(CustomLevel);
}

void TForm1::Halloffame1Click()
{
    HallOfFameViewer().ShowModal();
}

void TForm1::RankGame(int level, std::int32_t seconds)
{
    // The dialog is made on its first use; a time that earns no place must
    // not make it.
    const int place = FHalls.RankPlace(level, seconds);
    if (place == 0)
        return;
    CongratulationsDialog().ShowModalFor(level, seconds, place);
}
