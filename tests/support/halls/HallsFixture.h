#pragma once

#include "Halls.h"
#include "HallsTestDoor.h"

#include <QTest>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

// What the hall of fame core tests do to a table beyond the shared file
// helpers of HallsFile.
namespace HallsFixture {

// The ways the game reads the file, each of them to change it but the load.
enum TAction { aLoad, aUpdate, aClear };

// Each action with the name of its row.
inline constexpr std::array<std::pair<TAction, const char*>, 3> Actions{
    {{aLoad, "load"}, {aUpdate, "update"}, {aClear, "clear"}}};

// An "action" column with a row for each action.
inline void AddActionRows()
{
    QTest::addColumn<int>("action");
    for (const auto& [action, name] : Actions)
        QTest::newRow(name) << int(action);
}

inline void Act(THalls& halls, TAction action, const std::function<bool(THallTable&)>& change,
                const std::function<void(const std::string&)>& tellDamaged = {})
{
    switch (action) {
    case aLoad:
        halls.Load(tellDamaged);
        break;
    case aUpdate:
        THallsTestDoor::Update(halls, change);
        break;
    case aClear:
        halls.CreateFame();
        break;
    }
}

// Where a damaged file is kept.
inline std::filesystem::path DamagedCopy(const std::filesystem::path& file)
{
    std::filesystem::path kept = file;
    return kept += ".damaged";
}

}  // namespace HallsFixture
