/*
 * Owns one file descriptor, with -1 standing for none, and turns partial reads and writes into
 * whole ones. Failures come back as return values with the cause in errno.
 */
#include "Descriptor.h"

#include "SystemCall.h"

#include <cerrno>
#include <utility>

#include <unistd.h>

TDescriptor::TDescriptor(int fd) : FFd(fd)
{
}

TDescriptor::~TDescriptor()
{
    // Keeps the errno of the failure that made the caller give up.
    const int error = errno;
    if (FFd >= 0)
        ::close(FFd);
    errno = error;
}

TDescriptor::TDescriptor(TDescriptor&& other) noexcept : FFd(std::exchange(other.FFd, -1))
{
}

TDescriptor& TDescriptor::operator=(TDescriptor&& other) noexcept
{
    // The old descriptor passes to other and is closed when other goes, which for a temporary is
    // at the end of the statement.
    std::swap(FFd, other.FFd);
    return *this;
}

int TDescriptor::Fd() const
{
    return FFd;
}

bool TDescriptor::Valid() const
{
    return FFd >= 0;
}

bool TDescriptor::WriteAll(std::string_view text) const
{
    // A short write hides its cause; writing the rest again brings it out.
    while (!text.empty()) {
        const ssize_t written = RetryInterrupted([&] { return ::write(FFd, text.data(), text.size()); });
        if (written <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

ssize_t TDescriptor::ReadAt(char* data, std::size_t size, off_t offset) const
{
    std::size_t got = 0;
    while (got < size) {
        const ssize_t read =
            RetryInterrupted([&] { return ::pread(FFd, data + got, size - got, offset + static_cast<off_t>(got)); });
        if (read < 0)
            return -1;
        // Zero is the end of the file: 10 bytes asked for at offset 95 of a 100-byte file give 5.
        if (read == 0)
            break;
        got += static_cast<std::size_t>(read);
    }
    return static_cast<ssize_t>(got);
}

bool TDescriptor::Sync() const
{
    return RetryInterrupted([this] { return ::fsync(FFd); }) == 0;
}

bool TDescriptor::Close()
{
    // FFd is cleared first, so the destructor can't close the same number again after another open
    // has reused it.
    return ::close(std::exchange(FFd, -1)) == 0;
}
