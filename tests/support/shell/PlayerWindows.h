#pragma once

#include "Form1Fixture.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

using TOpen = std::function<void(TFormFixture&)>;

// A window of the game, opened as the player opens it.
struct TPlayerWindow {
    const char* Name;
    TOpen Open;
    // The class its window is of.
    const char* ClassName;
    // A message box sizes itself to its message; every other window has its size.
    bool Sized;
    // The height of its menu bar; 0 for none.
    int MenuBarHeight;
};

// Every window and box the game shows, the message boxes with texts of its own.
[[nodiscard]] const std::vector<TPlayerWindow>& PlayerWindows();

// Opens the window of class window on a new main window as the player opens
// it, and hands it to inspect while it is up; false when it did not open.
[[nodiscard]] bool Opened(const TOpen& open, const QString& window, const std::function<void(const QWidget&)>& inspect);

Q_DECLARE_METATYPE(TOpen)
