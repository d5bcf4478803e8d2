/*
 * Hands one descriptor from owner to owner, with -1 marking an object that holds none.
 */
#include "Descriptor.h"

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
    // The descriptor held here before stays open, now in other's hands.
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

bool TDescriptor::Close()
{
    // FFd is emptied first, so the destructor cannot close the number again, even after a failure.
    return ::close(std::exchange(FFd, -1)) == 0;
}
