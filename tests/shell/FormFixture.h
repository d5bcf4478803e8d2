#pragma once

#include "Form1.h"
#include "GameSetup.h"

#include <QTemporaryDir>
#include <QtTest>

#include <filesystem>
#include <memory>

// A main window whose hall of fame lives in a folder of its own.
struct TFormFixture {
    QTemporaryDir Dir;
    std::unique_ptr<TForm1> Form = std::make_unique<TForm1>(HallsPath());

    [[nodiscard]] std::filesystem::path HallsPath() const
    {
        return std::filesystem::path(Dir.path().toStdString()) / "Halls.dat";
    }
    TForm1& operator*() { return *Form; }
    TForm1* operator->() { return Form.get(); }
};

// Shown and active, as the player meets it: shortcuts and keys reach only
// the active window.
[[nodiscard]] inline bool ShowActive(TForm1& form)
{
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return false;
    form.activateWindow();
    return QTest::qWaitForWindowActive(&form);
}

// A new game on the custom level at the given size: never ranked, so a win
// opens nothing.
inline void PlayCustom(TForm1& form, int columns, int rows)
{
    form.Game().SetLevel(10);
    form.Game().SetFieldSize(columns, rows);
    form.Game().SetDifficulty();
}

// A custom game at the given size with every cell clear.
inline void ClearBoard(TForm1& form, int columns, int rows)
{
    PlayCustom(form, columns, rows);
    SetUpBoard(form.Game(), {});
}
