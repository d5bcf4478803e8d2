#pragma once

#include <cerrno>
#include <filesystem>

// Calls a system call again for as long as a signal interrupts it: the
// player's SIGTERM handler may run during any of them.
template <typename TCall>
auto RetryInterrupted(TCall call)
{
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

// The folder that holds a file named with or without one.
[[nodiscard]] inline std::filesystem::path FolderOf(const std::filesystem::path& file)
{
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}
