#pragma once

#include <cstddef>
#include <string_view>

#include <sys/types.h>

// An open file descriptor, closed when the object goes, and the calls the
// save makes on it, each retried when a signal interrupts it.
class TDescriptor {
public:
    explicit TDescriptor(int fd = -1);
    ~TDescriptor();
    TDescriptor(TDescriptor&& other) noexcept;
    TDescriptor& operator=(TDescriptor&& other) noexcept;
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;

    [[nodiscard]] int Fd() const;
    [[nodiscard]] bool Valid() const;

    // All of text at the current offset; false, with errno set, when it did
    // not all go out.
    [[nodiscard]] bool WriteAll(std::string_view text) const;
    // Up to size bytes from offset, fewer only at the end of the file;
    // negative, with errno set, when the read failed.
    [[nodiscard]] ssize_t ReadAt(char* data, std::size_t size, off_t offset) const;
    // The content on the disk; false, with errno set, when it may not be.
    [[nodiscard]] bool Sync() const;

    // Closes it now; false, with errno set, for a late write error (NFS
    // reports them here).
    [[nodiscard]] bool Close();

private:
    int FFd;
};
