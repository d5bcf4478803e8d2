#pragma once

#include "Halls.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <filesystem>

// Reading and writing Halls.dat around the code under test, byte for byte.
namespace HallsFile {

[[nodiscard]] QString QtPath(const std::filesystem::path& file);

// The file's bytes; empty when it cannot be read.
[[nodiscard]] QByteArray ReadBytes(const std::filesystem::path& file);

// Replaces the file with bytes; false when that failed.
[[nodiscard]] bool WriteBytes(const std::filesystem::path& file, const QByteArray& bytes);

// The file a first start writes: the header, then the default entry 45 times.
[[nodiscard]] QByteArray FreshFile();

// A level's table as "name=time" per place, in place order, so that a failed
// comparison shows which place differs.
[[nodiscard]] QStringList Entries(const THallLevel& level);

// The level's table as a fresh load of the file finds it.
[[nodiscard]] QStringList EntriesInFile(const std::filesystem::path& file, int level);

}  // namespace HallsFile
