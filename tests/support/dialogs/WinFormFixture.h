#pragma once

#include "Halls.h"
#include "HallsFile.h"
#include "HallsTestDoor.h"
#include "WinForm.h"
#include "WindowWait.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

// The congratulations dialog over a hall of fame of its own.
namespace WinFormFixture {

// The level the tests play; its table holds 10 … 50 seconds.
constexpr int Level = 3;

// The level's table before any test changes it.
inline QStringList SampleTable()
{
    return HallsFile::RankingSample(Level);
}

// A hall of fame in a folder of its own, every level holding the ranking
// sample, and the dialog over it. Its waits for a lock are the windows' own,
// as in the program, unless the test gives one.
struct TFixture {
    QTemporaryDir Dir;
    TWindowWait WindowWait;
    THalls Halls;
    std::unique_ptr<QWidget> Owner = std::make_unique<QWidget>();
    TWinForm* Form = new TWinForm(Halls, Owner.get());

    explicit TFixture(THallsPatience patience = {}, TLockWait* wait = nullptr)
        : Halls(Dir.filePath("Halls.dat").toStdString(), patience, wait ? *wait : WindowWait)
    {
        HallsFile::FillRankingSample(Halls);
        THallsTestDoor::WriteHall(Halls);
    }

    [[nodiscard]] QByteArray File() const { return HallsFile::ReadBytes(Halls.File()); }

    // The level's table as "name=time" pairs, in memory and in the file.
    [[nodiscard]] QStringList Table() const { return HallsFile::Entries(Halls[Level]); }
    [[nodiscard]] QStringList TableInFile() const { return HallsFile::EntriesInFile(Halls.File(), Level); }
};

}  // namespace WinFormFixture
