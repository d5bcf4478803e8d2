#pragma once

#include "CellGrid.h"
#include "GameWindow.h"
#include "Levels.h"

#include <QIcon>
#include <QMainWindow>
#include <QPixmap>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QTimer;
class QToolButton;
class TAboutBox;
class TCellCursor;
class TCounter;
class TForm1TestDoor;
class TForm3;
class TForm4;
class TGame;
class THalls;
class THelpWindow;
class TSoftButt;
class TSoftPann;
class TWinForm;

// The main window: the menu, the top bar with the seconds counter and the Play
// button, and the board of cell buttons. It turns clicks into calls on the game
// and shows what the game reports. The game and the hall of fame are the
// program's (TProgram); the other windows are its children.
class TForm1 : public QMainWindow, public IGameWindow {
    Q_OBJECT

public:
    explicit TForm1(THalls& halls, QWidget* parent = nullptr);

    // The creation handler, run once before the first showing with the game
    // made against this window: connects the commands to it, loads the hall
    // of fame, then chooses level 2 and starts the first game.
    void FormCreate(TGame& game);

    // The window's side of the game: it shows what the game tells it. The
    // seconds go to Counter1's Value and the board mode to Timer1's Tag.
    [[nodiscard]] TScreenSize ScreenSize() const override;
    void ShowNotice(std::string_view text) override;
    void LayoutBoard(int width, int height) override;
    void ProcessMessages() override;
    void SetWaitCursor(bool on) override;
    void ShowSeconds(std::int32_t seconds) override;
    void SetTimerEnabled(bool enabled) override;
    void ShowBoardMode(TBoardMode mode) override;
    void SetCellPicture(int x, int y, bool set) override;
    void ShowCellCursor(std::optional<TCellPos> cell) override;
    void MarkLevel(int level) override;
    void RankGame(int level, std::int32_t seconds) override;

    // The object name of the button of a cell, made when a board first needs it.
    [[nodiscard]] static QString CellButtonName(int x, int y);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    // The handlers of the menu that are the window's own; New Game, the
    // Play button, the preset levels and the timer go straight to the game.
    // Their connections report any error in the general error box.
    void D10Click();
    void Halloffame1Click();
    void Exit1Click();
    void About1Click();
    void GameRures1Click();
    void Index1Click();
    // A click on a cell button: the move at its cell.
    void AClick(QToolButton* button);
    // The board's keys: the arrows move the cell cursor, Space and Enter make
    // the move at it. A hidden cursor is only shown by the first of them.
    // False for every other key.
    bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat);

private:
    friend class TForm1TestDoor;

    // The menu item of a level 1 … 10.
    [[nodiscard]] QAction* LevelItem(int level) const;

    // Every other window is made the first time it is needed, as a child of
    // the main window, which owns it until the program ends. It is built from
    // args followed by the main window.
    template <typename TWindow, typename... TArgs>
    TWindow& OwnedWindow(TWindow*& window, TArgs&... args)
    {
        if (!window)
            window = new TWindow(args..., this);
        return *window;
    }
    [[nodiscard]] TForm3& FieldSizeDialog();
    [[nodiscard]] TWinForm& CongratulationsDialog();
    [[nodiscard]] TForm4& HallOfFameViewer();
    [[nodiscard]] TAboutBox& AboutBox();
    [[nodiscard]] THelpWindow& HelpWindow();

    void CreateComponents();
    void CreateMenu();
    void ConnectGame();
    [[nodiscard]] QToolButton* MakeCellButton(int x, int y);

    QMenuBar* MainMenu1 = nullptr;
    QMenu* Game1 = nullptr;
    QAction* NewGame1 = nullptr;
    QAction* N1 = nullptr;
    QMenu* DifficultyLevel1 = nullptr;
    QAction* Halloffame1 = nullptr;
    QAction* N2 = nullptr;
    QAction* Exit1 = nullptr;
    QMenu* N3 = nullptr;
    QAction* About1 = nullptr;
    QAction* GameRures1 = nullptr;
    QAction* Index1 = nullptr;

    TSoftPann* SoftPann2 = nullptr;
    TCounter* Counter1 = nullptr;
    TSoftButt* SoftButt1 = nullptr;
    TSoftPann* SoftPann1 = nullptr;
    QTimer* Timer1 = nullptr;
    TCellCursor* CellCursor = nullptr;

    // The buttons of the cells, made when a board first needs them.
    TCellGrid<QToolButton*> CellButtons;

    // The windows made on first use, null until then.
    TForm3* FFieldSizeDialog = nullptr;
    TWinForm* FCongratulationsDialog = nullptr;
    TForm4* FHallOfFameViewer = nullptr;
    TAboutBox* FAboutBox = nullptr;
    THelpWindow* FHelpWindow = nullptr;

    THalls& FHalls;
    // Set by the creation handler; nothing reaches the game before it.
    TGame* FGame = nullptr;
    std::array<QAction*, LevelTable.size()> FLevelItems{};
    QWidget* FClientArea = nullptr;
    // The hidden cell pictures: Image1 for a set cell, Image2 for a clear one.
    QPixmap Image1;
    QPixmap Image2;
    QIcon FSetIcon;
    QIcon FClearIcon;
    // What each button shows: -1 nothing yet, 0 clear, 1 set.
    TCellGrid<std::int8_t> FShownPictures;
};
