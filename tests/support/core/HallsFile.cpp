#include "HallsFile.h"

#include <QFile>

namespace HallsFile {

QString QtPath(const std::filesystem::path& file)
{
    return QString::fromStdString(file.string());
}

QByteArray ReadBytes(const std::filesystem::path& file)
{
    QFile in(QtPath(file));
    if (!in.open(QIODevice::ReadOnly))
        return {};
    return in.readAll();
}

bool WriteBytes(const std::filesystem::path& file, const QByteArray& bytes)
{
    QFile out(QtPath(file));
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size();
}

QByteArray FreshFile()
{
    QByteArray text = "Halls of fame\r\n";
    for (int i = 0; i < HallLevelCount * HallPlaceCount; ++i)
        text += "Unknown\r\n9999\r\n";
    return text;
}

QStringList Entries(const THallLevel& level)
{
    QStringList entries;
    for (int place = 0; place < HallPlaceCount; ++place)
        entries << QString::fromStdString(level.Names[place]) + '=' + QString::number(level.Times[place]);
    return entries;
}

QStringList EntriesInFile(const std::filesystem::path& file, int level)
{
    THalls loaded(file);
    loaded.Load([](const std::string&) {});
    return Entries(loaded[level]);
}

}  // namespace HallsFile
