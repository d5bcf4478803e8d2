#pragma once

#include "Levels.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

inline constexpr int HallPlaceCount = 5;

struct THallLevel {                                 // place p is at index p - 1
    std::array<std::string, HallPlaceCount> Names;  // UTF-8 bytes as typed, at most 255 bytes
    std::array<std::int32_t, HallPlaceCount> Times; // seconds
};

class THallsError : public std::runtime_error {
    using runtime_error::runtime_error;
};

// The hall of fame of the nine ranked levels and its file. A fresh table holds
// the default entry everywhere, so a failed load still leaves a usable table.
class THalls {
public:
    explicit THalls(std::filesystem::path file = "Halls.dat");
    [[nodiscard]] THallLevel& operator[](int level);             // 1 … 9, else out_of_range
    [[nodiscard]] const THallLevel& operator[](int level) const;
    // Fills the table from the file, or creates it; showMessage tells a damaged header.
    void Load(const std::function<void(const std::string&)>& showMessage);
    void CreateFame();        // throws THallsError, table unchanged, when the file can't be made
    void WriteHall() const;   // throws THallsError naming the file and the reason
    [[nodiscard]] const std::filesystem::path& File() const;

private:
    std::filesystem::path FFile;
    std::array<THallLevel, HallLevelCount> FLevels;
};

// The longest name the table and the file keep, in bytes.
inline constexpr std::size_t HallNameLimit = 255;

// The name cut to HallNameLimit bytes, never inside a UTF-8 character.
[[nodiscard]] std::string CutName(std::string name);
