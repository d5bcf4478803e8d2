#pragma once

#include "Halls.h"
#include "HallsFixture.h"
#include "WinForm.h"

#include <QApplication>
#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

// The congratulations dialog over a hall of fame of its own.
namespace WinFormFixture {

// The level the tests play: its table holds 10 … 50 seconds.
constexpr int Level = 3;

// The level's table before any test changes it.
inline QStringList SampleTable()
{
    return {"P1=10", "P2=20", "P3=30", "P4=40", "P5=50"};
}

// Runs act on the dialog (or another modal window) as soon as it is the
// active modal window; gives up after a few seconds so that a dialog that
// never opens fails the test instead of hanging it.
template <class TWindow = TWinForm>
void WhenModal(const std::type_identity_t<std::function<void(TWindow&)>>& act, int triesLeft = 500)
{
    QTimer::singleShot(triesLeft == 500 ? 0 : 10, [act, triesLeft] {
        if (auto* window = qobject_cast<TWindow*>(QApplication::activeModalWidget()))
            act(*window);
        else if (triesLeft > 0)
            WhenModal<TWindow>(act, triesLeft - 1);
    });
}

// Closes a dialog that a test or a failed step left open, as the window
// manager does, so that its showing ends.
inline void CloseIfOpen(TWinForm& form)
{
    if (form.isVisible())
        form.close();
}

inline QStringList LevelTable(const THalls& halls)
{
    QStringList pairs;
    for (int place = 0; place < HallPlaceCount; ++place)
        pairs << QString::fromStdString(halls[Level].Names[place]) + '=' + QString::number(halls[Level].Times[place]);
    return pairs;
}

// A hall of fame in a folder of its own, the level holding the sample table,
// and the dialog over it.
struct TFixture {
    QTemporaryDir Dir;
    THalls Halls{Dir.filePath("Halls.dat").toStdString()};
    std::unique_ptr<QWidget> Owner = std::make_unique<QWidget>();
    TWinForm* Form = new TWinForm(Halls, Owner.get());

    TFixture()
    {
        Halls.CreateFame();
        for (int place = 1; place <= HallPlaceCount; ++place) {
            Halls[Level].Times[place - 1] = 10 * place;
            Halls[Level].Names[place - 1] = "P" + std::to_string(place);
        }
        Halls.WriteHall();
    }

    [[nodiscard]] QByteArray File() const { return HallsFixture::ReadBytes(Halls.File()); }

    // The level's table as "name=time" pairs, in memory and in the file.
    [[nodiscard]] QStringList Table() const { return LevelTable(Halls); }
    [[nodiscard]] QStringList TableInFile() const
    {
        THalls loaded(Halls.File());
        loaded.Load([](const std::string&) {});
        return LevelTable(loaded);
    }
};

}  // namespace WinFormFixture
