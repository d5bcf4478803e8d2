#pragma once

#include <QString>
#include <QStringList>

// A file system mounted for one test on a folder or file of its own, and
// unmounted when the object goes. Mounting needs root and a system that
// allows it (a container may not): each Mount… returns an empty text when it
// worked, or why it could not, for the test to skip with.
class TMountPoint {
public:
    explicit TMountPoint(QString point);
    ~TMountPoint();
    TMountPoint(const TMountPoint&) = delete;
    TMountPoint& operator=(const TMountPoint&) = delete;

    // A tmpfs of that many bytes.
    [[nodiscard]] QString MountTmpfs(qint64 bytes);
    // An ext3 file system made in the image file, through a loop device.
    [[nodiscard]] QString MountExt3(const QString& image, qint64 bytes);
    // Another file or folder, seen at the mount point too.
    [[nodiscard]] QString Bind(const QString& source);

    [[nodiscard]] const QString& Point() const;

private:
    [[nodiscard]] QString Mounted(bool mounted, const QString& why);

    QString FPoint;
    bool FMounted = false;
};

// Runs a program to its end; an empty text when it exited with 0, else what
// it said on its error output.
[[nodiscard]] QString RunProgram(const QString& program, const QStringList& arguments);
