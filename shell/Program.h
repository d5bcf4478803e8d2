#pragma once

#include "Form1.h"
#include "Game.h"
#include "Halls.h"
#include "WindowWait.h"

#include <filesystem>

// One run of the game: the hall of fame, with the windows' wait for its
// locks, the main window and the game that reports to it, its boards scrambled
// from the seeds it is given. The game needs its window, so the window is made
// first; the window then runs its creation handler with the game, before its
// first showing. The game goes first at the end: once the message loop has
// ended nothing calls it, and the window's teardown, with the windows it made
// on first use, does not either.
class TProgram {
public:
    explicit TProgram(TSeedSource seeds, std::filesystem::path hallsFile = "Halls.dat");
    TProgram(const TProgram&) = delete;
    TProgram& operator=(const TProgram&) = delete;

    [[nodiscard]] TForm1& Form1() { return FForm1; }
    [[nodiscard]] TGame& Game() { return FGame; }
    [[nodiscard]] THalls& Halls() { return FHalls; }

private:
    TWindowWait FWait;
    THalls FHalls;
    TForm1 FForm1;
    TGame FGame;
};
