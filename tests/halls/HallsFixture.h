#pragma once

#include "Halls.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

// Files and tables the hall of fame tests build on.
namespace HallsFixture {

inline QString QtPath(const std::filesystem::path& file)
{
    return QString::fromStdString(file.string());
}

inline QByteArray ReadBytes(const std::filesystem::path& file)
{
    QFile in(QtPath(file));
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return in.readAll();
}

inline bool WriteBytes(const std::filesystem::path& file, const QByteArray& bytes)
{
    QFile out(QtPath(file));
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size();
}

// The file a first start writes: the header, then the default entry 45 times.
inline QByteArray FreshFile()
{
    QByteArray text = "Halls of fame\r\n";
    for (int i = 0; i < HallLevelCount * HallPlaceCount; ++i)
        text += "Unknown\r\n9999\r\n";
    return text;
}

// A table where every entry differs: "N" level place, time 100 × level + place.
inline std::string SampleName(int level, int place)
{
    return "N" + std::to_string(level) + std::to_string(place);
}

inline std::int32_t SampleTime(int level, int place)
{
    return 100 * level + place;
}

// The 90 lines of the sample table, in file order.
inline QList<QByteArray> SampleLines()
{
    QList<QByteArray> lines;
    for (int level = 1; level <= HallLevelCount; ++level)
        for (int place = 1; place <= HallPlaceCount; ++place) {
            lines << QByteArray::fromStdString(SampleName(level, place));
            lines << QByteArray::number(SampleTime(level, place));
        }
    return lines;
}

inline QByteArray Joined(const QList<QByteArray>& lines, const QByteArray& end)
{
    QByteArray text;
    for (const QByteArray& line : lines)
        text += line + end;
    return text;
}

inline QByteArray SampleFile()
{
    return "Halls of fame\r\n" + Joined(SampleLines(), "\r\n");
}

inline void FillSample(THalls& halls)
{
    for (int level = 1; level <= HallLevelCount; ++level)
        for (int place = 1; place <= HallPlaceCount; ++place) {
            halls[level].Names[place - 1] = SampleName(level, place);
            halls[level].Times[place - 1] = SampleTime(level, place);
        }
}

inline THallTable TableOf(const THalls& halls)
{
    THallTable table;
    for (int level = 1; level <= HallLevelCount; ++level)
        table[level - 1] = halls[level];
    return table;
}

// The table as text, one "name=time" per place and "|" between levels, so
// that a failed comparison shows where the tables part.
inline QString TableText(const THallTable& table)
{
    QStringList levels;
    for (const THallLevel& level : table) {
        QStringList places;
        for (int place = 0; place < HallPlaceCount; ++place)
            places << QString::fromStdString(level.Names[place]) + '=' + QString::number(level.Times[place]);
        levels << places.join(' ');
    }
    return levels.join(" | ");
}

inline QString TableText(const THalls& halls)
{
    return TableText(TableOf(halls));
}

// Saves the table, as a reset (CreateFame) or as a write (WriteHall); the
// error's message, or an empty text when the save went through.
inline QString SaveFailure(THalls& halls, bool reset)
{
    try {
        if (reset)
            halls.CreateFame();
        else
            halls.WriteHall();
    } catch (const THallsError& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// The files of a folder other than the hall of fame itself: a save that failed
// must leave no temporary file behind.
inline QStringList StrayFiles(const QString& folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.removeAll("Halls.dat");
    return names;
}

// The ways the game reads the file, each of them to change it but the load.
enum TAction { aLoad, aUpdate, aClear };

inline void Act(THalls& halls, TAction action, const std::function<bool(THallTable&)>& change,
                const std::function<void(const std::string&)>& showMessage = {})
{
    switch (action) {
    case aLoad:
        halls.Load(showMessage);
        break;
    case aUpdate:
        halls.Update(change);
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
