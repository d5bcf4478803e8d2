#pragma once

// An open file descriptor, closed when the object goes.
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

    // Closes it now; false, with errno set, for a late write error (NFS
    // reports them here).
    [[nodiscard]] bool Close();

private:
    int FFd;
};
