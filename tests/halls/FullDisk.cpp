// Loaded with LD_PRELOAD: write() to files under an armed folder fails with
// ENOSPC once a byte budget is spent, the way a disk that fills up does. A
// short write comes first when a write straddles the budget.

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

namespace {

using TWrite = ssize_t (*)(int, const void*, size_t);

char Folder[PATH_MAX];
long Budget = -1;

bool Watched(int fd)
{
    if (Budget < 0)
        return false;
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t length = ::readlink(link, target, sizeof target - 1);
    if (length < 0)
        return false;
    target[length] = '\0';
    return std::strncmp(target, Folder, std::strlen(Folder)) == 0;
}

}  // namespace

extern "C" {

// A negative budget disarms it.
__attribute__((visibility("default"))) void HallsTestFullDiskAfter(const char* folder, long bytes)
{
    std::snprintf(Folder, sizeof Folder, "%s/", folder);
    Budget = bytes;
}

__attribute__((visibility("default"))) ssize_t write(int fd, const void* data, size_t size)
{
    static const auto real = reinterpret_cast<TWrite>(::dlsym(RTLD_NEXT, "write"));
    if (!Watched(fd))
        return real(fd, data, size);
    if (Budget == 0 && size > 0) {
        errno = ENOSPC;
        return -1;
    }
    const ssize_t written = real(fd, data, std::min(size, static_cast<size_t>(Budget)));
    if (written > 0)
        Budget -= written;
    return written;
}

}
