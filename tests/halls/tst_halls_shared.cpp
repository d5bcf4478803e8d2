/*
 * Checks how saving and loading Halls.dat behave when another user owns the link, the leftover
 * file or the folder around it. A test takes its rows from the matching _data method, builds the
 * scene inside the temporary folder that init() makes and cleanup() removes, and then lets the
 * player act. The player is either this process, through THalls, or the user nobody, through
 * HALLS_PLAYER started with setpriv and judged by its output. Owners and modes have to be in place
 * before the player starts, and the checks afterwards look at the bytes, the owners and the names
 * left in the folder.
 */
#include "ChildProcess.h"
#include "HallsFile.h"
#include "HallsFixture.h"
#include "MountPoint.h"

#include <QDir>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <memory>

using namespace HallsFile;

namespace {

// The first item is the program and mid(1) gives its arguments. The closing "--" ends setpriv's
// own options, so the player's path and arguments can be appended after it. Clearing the groups
// matters because root's supplementary groups would otherwise stay with the process and could
// still grant access.
const QStringList AsNobody{"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"};

// Whether the user nobody can start the player from where it was built: not
// where the build lies in a folder that only its owner may enter, as in a
// private home or a chroot made by mktemp. The loader then fails with 127.
bool NobodyRunsThePlayer()
{
    // The file asked for does not exist and the output is thrown away: just the way the process
    // ends counts here.
    TChildProcess probe;
    probe.SetOutputs(TChildProcess::otDiscard, TChildProcess::otDiscard);
    if (!probe.Start(AsNobody.first(), AsNobody.mid(1) + QStringList{HALLS_PLAYER, "/nonexistent/Halls.dat"}))
        return false;
    probe.CloseInput();
    // An exit code other than 127 means that the program was started, even if it then failed over
    // the missing path. The code is tested for presence before it is read, so a probe that ended
    // without one counts as unable to run, as does one that is not over in time.
    return probe.WaitForEnd(10000) && probe.ExitCode() && *probe.ExitCode() != 127;
}

// Who owns a link, a leftover or a folder, seen from the player.
enum TOwner { oPlayer, oOther, oThird };

// What a name in the folder is.
enum TKind { kFile, kLink, kFolder };

// What a file carries before the folder gets a default ACL.
enum TAttributeSetup { asNone, asOwnAcl, asUserAttribute };

// An unknown name gives -1, which chown and lchown take as "leave the owner alone": they would
// succeed and change nothing. Callers therefore have to rule out -1 first, as
// WhyOtherUsersCannotPlay() does for the tests that use it.
uid_t UserId(const char* name)
{
    const passwd* user = ::getpwnam(name);
    return user ? user->pw_uid : static_cast<uid_t>(-1);
}

// Why a row that acts as other users can't run here, given what root is
// needed for; empty when it can.
QString WhyOtherUsersCannotPlay(const char* rootNeededFor, bool asNobody)
{
    // The order matters: setpriv can change the user only with root's rights, so the probe at the
    // end makes sense only once this check has passed. It also comes last because it starts a
    // process.
    if (::geteuid() != 0)
        return QString("%1 needs root").arg(rootNeededFor);
    // Both users are required for every row, even one that needs a single one of them, so the
    // tests can use UserId() afterwards without a check of their own.
    if (UserId("nobody") == static_cast<uid_t>(-1) || UserId("daemon") == static_cast<uid_t>(-1))
        return "the users nobody and daemon are needed";
    if (asNobody && !NobodyRunsThePlayer())
        return "the user nobody cannot run the player from this folder";
    return {};
}

// Every extended attribute of the file, not following a link.
QMap<QByteArray, QByteArray> AttributesOf(const QString& file)
{
    const QByteArray path = file.toLocal8Bit();
    QMap<QByteArray, QByteArray> attributes;
    // 4096 bytes is the limit for the list of names and for each value. A call that fails, for
    // lack of room or another reason, returns -1 and is counted as empty.
    QByteArray names(4096, '\0');
    const ssize_t size = ::llistxattr(path.constData(), names.data(), names.size());
    // The names arrive in one block, each ended by a zero byte, so splitting leaves an empty piece
    // at the end that must be passed over. An access ACL appears among them as an attribute too,
    // which is what lets defaultAcl() compare ACLs without parsing them.
    for (const QByteArray& name : names.left(size < 0 ? 0 : size).split('\0')) {
        if (name.isEmpty())
            continue;
        QByteArray value(4096, '\0');
        const ssize_t length = ::lgetxattr(path.constData(), name.constData(), value.data(), value.size());
        attributes.insert(name, value.left(length < 0 ? 0 : length));
    }
    return attributes;
}

struct stat StatOf(const QString& file)
{
    // lstat describes a link itself, so st_uid is the link's owner and not its target's. The zeros
    // are there for a call that fails; an owner of 0 then reads as root.
    struct stat info = {};
    ::lstat(file.toLocal8Bit().constData(), &info);
    return info;
}

}  // namespace

// A folder that other users share with the player: links and leftovers they
// put there, and the access the folder gives new files. Rows that need
// another user's files are made as root and skip themselves otherwise.
class TestHallsShared : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs init() before and cleanup() after every data row, so no row sees the files of
    // another.
    void init();
    void cleanup();
    void plantedLink_data();
    void plantedLink();
    void plantedCopy_data();
    void plantedCopy();
    void folderOwnersDanglingLink_data();
    void folderOwnersDanglingLink();
    void staleTemporaryFiles_data();
    void staleTemporaryFiles();
    void defaultAcl_data();
    void defaultAcl();

private:
    [[nodiscard]] QString File() const;

    std::unique_ptr<QTemporaryDir> FDir;
};

void TestHallsShared::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
}

void TestHallsShared::cleanup()
{
    // Destroying the QTemporaryDir deletes the folder and what is in it, including files that a
    // row gave to another user, which root may remove.
    FDir.reset();
}

QString TestHallsShared::File() const
{
    return FDir->filePath("Halls.dat");
}

void TestHallsShared::plantedLink_data()
{
    QTest::addColumn<bool>("asNobody");  // the player: root, or nobody in a process of its own
    // The owner columns hold TOwner values as int; they name roles, and plantedLink() turns them
    // into user ids.
    QTest::addColumn<int>("linkOwner");
    QTest::addColumn<int>("folderOwner");
    QTest::addColumn<int>("folderMode");
    // In these rows a link is followed if the player or the folder's owner made it, or if nobody
    // but the folder's owner may write to the folder. The first row meets none of these: the link
    // is nobody's, the folder is root's, and its mode is 01777.
    QTest::addColumn<bool>("followed");
    QTest::newRow("another user's link in a shared folder") << false << int(oOther) << int(oPlayer) << 01777 << false;
    // 0775 gives other users no write access, but the group's is enough for the link to be
    // refused. With 0755 in the next row the same link is followed.
    QTest::newRow("another user's link in a group-writable folder")
        << false << int(oOther) << int(oPlayer) << 0775 << false;
    QTest::newRow("another user's link in a folder only its owner writes")
        << false << int(oOther) << int(oPlayer) << 0755 << true;
    QTest::newRow("the player's own link in a shared folder") << false << int(oPlayer) << int(oOther) << 01777 << true;
    QTest::newRow("the folder owner's link in a shared folder") << false << int(oOther) << int(oOther) << 01777 << true;
    QTest::newRow("as nobody, another user's link in root's shared folder")
        << true << int(oThird) << int(oOther) << 01777 << false;
    QTest::newRow("as nobody, the player's own link") << true << int(oPlayer) << int(oOther) << 01777 << true;
}

void TestHallsShared::plantedLink()
{
    // A link named Halls.dat that someone else put where everyone may write
    // must not make the player's game write the player's other files.
    QFETCH(bool, asNobody);
    QFETCH(int, linkOwner);
    QFETCH(int, folderOwner);
    QFETCH(int, folderMode);
    QFETCH(bool, followed);
    if (const QString why = WhyOtherUsersCannotPlay("making another user's link", asNobody); !why.isEmpty())
        QSKIP(qPrintable(why));
    const uid_t nobody = UserId("nobody");
    const uid_t daemon = UserId("daemon");
    const uid_t player = asNobody ? nobody : 0;
    const uid_t other = asNobody ? 0 : nobody;
    // Maps a role to a user id. As nobody, the three roles are nobody, root and daemon; otherwise
    // they are root, nobody and daemon. The sixth row thus has daemon's link in root's folder with
    // nobody playing.
    const auto owner = [&](int who) { return who == oPlayer ? player : who == oOther ? other : daemon; };

    // QTemporaryDir makes a folder that only its owner may enter, so nobody could not reach
    // "shared" without this.
    QVERIFY(::chmod(FDir->path().toLocal8Bit().constData(), 0755) == 0);
    const QString shared = FDir->filePath("shared");
    const QString target = FDir->filePath("Private.dat");
    const QString link = shared + "/Halls.dat";
    QVERIFY(QDir().mkdir(shared));
    QVERIFY(::chown(shared.toLocal8Bit().constData(), owner(folderOwner), static_cast<gid_t>(-1)) == 0);
    // The mode is set with chmod because the one given at mkdir is narrowed by the umask, which
    // would lose the write bits that the row is about.
    QVERIFY(::chmod(shared.toLocal8Bit().constData(), static_cast<mode_t>(folderMode)) == 0);
    QVERIFY(WriteBytes(target.toStdString(), SampleFile()));
    // The target is the player's own, so file modes would not stop a write through the link. If
    // its bytes stay the same, it is because the link was refused.
    QVERIFY(::chown(target.toLocal8Bit().constData(), player, static_cast<gid_t>(-1)) == 0);
    QVERIFY(::symlink(target.toLocal8Bit().constData(), link.toLocal8Bit().constData()) == 0);
    // lchown acts on the link; chown would go through it and give the target away instead.
    QVERIFY(::lchown(link.toLocal8Bit().constData(), owner(linkOwner), static_cast<gid_t>(-1)) == 0);

    QString failure;
    // Running the player as nobody in a child process leaves this one with root's rights for the
    // checks at the end.
    if (asNobody) {
        TChildProcess game;
        game.SetOutputs(TChildProcess::otCollect, TChildProcess::otForward);
        QVERIFY2(game.Start(AsNobody.first(), AsNobody.mid(1) + QStringList{HALLS_PLAYER, link}),
                 qPrintable(game.ErrorText()));
        QVERIFY(game.Write("clear\n"));
        // Closing the input after the command tells the player that no more will come. It has to
        // happen before the wait, or a player that reads to the end of its input would never
        // finish.
        game.CloseInput();
        QVERIFY2(game.WaitForEnd(30000), qPrintable(game.ErrorText()));
        const QStringList said = QString::fromUtf8(game.Output()).split('\n', Qt::SkipEmptyParts);
        // The first line answers the load and the second the clear. Loading has to work in both
        // outcomes; a second line other than "cleared" is kept as the reason for the refusal.
        QCOMPARE(said.value(0), QString("loaded"));
        if (said.value(1) != "cleared")
            failure = said.value(1);
    } else {
        THalls halls(link.toStdString());
        // Load() stays outside the try because reading through the link must succeed in every row.
        // Only the save may be refused.
        halls.Load({});
        try {
            halls.CreateFame();
        } catch (const THallsError& error) {
            failure = QString::fromUtf8(error.what());
        }
    }

    if (followed) {
        QCOMPARE(failure, QString());
        QCOMPARE(ReadBytes(target.toStdString()), FreshFile());
    } else {
        QVERIFY2(failure.contains("link") && failure.contains("not followed") && failure.contains(link),
                 qPrintable(failure));
        QCOMPARE(ReadBytes(target.toStdString()), SampleFile());
    }
    // The link has to survive a save that follows it as well: a new file renamed over the link
    // itself would leave a plain file here, and the link target would come back empty.
    QCOMPARE(QFileInfo(link).symLinkTarget(), target);
    QCOMPARE(StatOf(link).st_uid, owner(linkOwner));
    // Hidden and system entries are listed too, so a forgotten temporary file would show. System
    // also brings in links whose target is missing.
    QCOMPARE(QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"Halls.dat"});
    QCOMPARE(StrayFiles(FDir->path()), (QStringList{"Private.dat", "shared"}));
}

void TestHallsShared::plantedCopy_data()
{
    QTest::addColumn<bool>("asNobody");   // the player: root, or nobody in a process of its own
    QTest::addColumn<int>("kind");        // what another user planted as Halls.dat.damaged
    QTest::addColumn<bool>("everyName");  // and as every numbered name after it
    QTest::addColumn<QString>("copy");    // where the damaged bytes go, as a pattern
    // The plain name is taken, so the copy is expected under the first free number, 1. Where the
    // numbers up to 1000 are taken as well, the last row expects six letters or digits instead.
    QTest::newRow("a planted file") << false << int(kFile) << false << R"(Halls\.dat\.damaged\.1)";
    QTest::newRow("a planted link to the player's file") << false << int(kLink) << false << R"(Halls\.dat\.damaged\.1)";
    QTest::newRow("as nobody, a planted file") << true << int(kFile) << false << R"(Halls\.dat\.damaged\.1)";
    QTest::newRow("as nobody, a planted link to the player's file")
        << true << int(kLink) << false << R"(Halls\.dat\.damaged\.1)";
    QTest::newRow("as nobody, a planted folder") << true << int(kFolder) << false << R"(Halls\.dat\.damaged\.1)";
    QTest::newRow("as nobody, every name planted")
        << true << int(kFile) << true << R"(Halls\.dat\.damaged\.[A-Za-z0-9]{6})";
}

void TestHallsShared::plantedCopy()
{
    // Another user's file under the damaged copy's name must neither stop the
    // copy nor change: the copy takes a free name, the player's own.
    QFETCH(bool, asNobody);
    QFETCH(int, kind);
    QFETCH(bool, everyName);
    QFETCH(QString, copy);
    if (const QString why = WhyOtherUsersCannotPlay("making another user's file", asNobody); !why.isEmpty())
        QSKIP(qPrintable(why));
    const uid_t nobody = UserId("nobody");
    const uid_t daemon = UserId("daemon");
    const uid_t player = asNobody ? nobody : 0;
    // When nobody plays, the planter is daemon and not root as in plantedLink(), so the planted
    // files belong to an unprivileged user in either case.
    const uid_t other = asNobody ? daemon : nobody;

    QVERIFY(::chmod(FDir->path().toLocal8Bit().constData(), 0755) == 0);
    const QString shared = FDir->filePath("shared");
    const QString file = shared + "/Halls.dat";
    const QString privateFile = FDir->filePath("Private.dat");
    QVERIFY(QDir().mkdir(shared));
    // Everyone may add files here, but the sticky bit stops nobody from renaming or removing
    // daemon's. The copy therefore has to find another name and can't clear the taken one.
    QVERIFY(::chmod(shared.toLocal8Bit().constData(), 01777) == 0);
    // The header says "Hall" where a good file says "Halls", and the lines after it are sound: the
    // header alone makes the file damaged.
    const QByteArray damaged = "Hall of fame\r\n" + Joined(SampleLines(), "\r\n");
    QVERIFY(WriteBytes(file.toStdString(), damaged));
    QVERIFY(::chown(file.toLocal8Bit().constData(), player, static_cast<gid_t>(-1)) == 0);
    QVERIFY(WriteBytes(privateFile.toStdString(), "the player's"));
    QVERIFY(::chown(privateFile.toLocal8Bit().constData(), player, static_cast<gid_t>(-1)) == 0);
    QStringList planted{"Halls.dat.damaged"};
    // everyName is part of the loop's condition, so without it no number is planted. With it the
    // list grows to 1001 names: the plain one and .1 to .1000.
    for (int n = 1; everyName && n <= 1000; ++n)
        planted << QString("Halls.dat.damaged.%1").arg(n);
    for (const QString& name : planted) {
        const QByteArray path = (shared + '/' + name).toLocal8Bit();
        if (kind == kLink)
            QVERIFY(::symlink(privateFile.toLocal8Bit().constData(), path.constData()) == 0);
        else if (kind == kFolder)
            QVERIFY(QDir().mkdir(QString::fromLocal8Bit(path)));
        else
            QVERIFY(WriteBytes(path.toStdString(), "planted"));
        // For a planted link, this must change the link's owner and leave the player's private
        // file with its own.
        QVERIFY(::lchown(path.constData(), other, static_cast<gid_t>(-1)) == 0);
    }

    if (asNobody) {
        TChildProcess game;
        game.SetOutputs(TChildProcess::otCollect, TChildProcess::otForward);
        QVERIFY2(game.Start(AsNobody.first(), AsNobody.mid(1) + QStringList{HALLS_PLAYER, file}),
                 qPrintable(game.ErrorText()));
        // No command is sent, so the load alone has to notice the damage, keep the copy and write
        // a fresh file.
        game.CloseInput();
        QVERIFY2(game.WaitForEnd(30000), qPrintable(game.ErrorText()));
        QCOMPARE(QString::fromUtf8(game.Output()).trimmed(), QString("loaded damaged"));
    } else {
        THalls halls(file.toStdString());
        halls.Load({});
    }

    QCOMPARE(ReadBytes(file.toStdString()), FreshFile());
    QCOMPARE(ReadBytes(privateFile.toStdString()), QByteArray("the player's"));
    // The copy is found by elimination: the planted names and Halls.dat are struck off, and
    // exactly one name must remain. removeOne() returns false for a name that is gone, so a
    // planted entry that was removed or renamed fails the test as well.
    QStringList names = QDir(shared).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : planted) {
        const QString path = shared + '/' + name;
        QVERIFY2(names.removeOne(name), qPrintable(name));
        QCOMPARE(StatOf(path).st_uid, other);
        if (kind == kFile)
            QCOMPARE(ReadBytes(path.toStdString()), QByteArray("planted"));
        if (kind == kLink)
            QCOMPARE(QFileInfo(path).symLinkTarget(), privateFile);
    }
    QVERIFY(names.removeOne("Halls.dat"));
    QCOMPARE(names.size(), 1);
    // Anchoring makes the pattern cover the whole name, so ".damaged.12" would not pass for
    // ".damaged.1".
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(copy)).match(names.first()).hasMatch(),
             qPrintable(names.first()));
    QCOMPARE(ReadBytes((shared + '/' + names.first()).toStdString()), damaged);
    QCOMPARE(StatOf(shared + '/' + names.first()).st_uid, player);
}

void TestHallsShared::folderOwnersDanglingLink_data()
{
    QTest::addColumn<bool>("asNobody");  // the player: root, or nobody in a process of its own
    QTest::newRow("as root") << false;
    QTest::newRow("as nobody") << true;
}

void TestHallsShared::folderOwnersDanglingLink()
{
    // The folder's owner may swap in a link to where the player's game would
    // make a file of lines the owner chose: the owner's links are followed,
    // but never to make their target.
    QFETCH(bool, asNobody);
    if (const QString why = WhyOtherUsersCannotPlay("making another user's folder", asNobody); !why.isEmpty())
        QSKIP(qPrintable(why));
    const uid_t nobody = UserId("nobody");
    const uid_t daemon = UserId("daemon");
    const uid_t owner = asNobody ? daemon : nobody;

    // With 0777 even nobody could create Login.sh here. Its absence at the end then shows a
    // refusal and not a mere lack of access.
    QVERIFY(::chmod(FDir->path().toLocal8Bit().constData(), 0777) == 0);
    const QString served = FDir->filePath("served");
    const QString link = served + "/Halls.dat";
    const QString target = FDir->filePath("Login.sh");
    QVERIFY(QDir().mkdir(served));
    QVERIFY(::chown(served.toLocal8Bit().constData(), owner, static_cast<gid_t>(-1)) == 0);
    // The link is the folder owner's and only that owner may write here, so by the rows of
    // plantedLink() it would be followed. The missing target is the one thing left to refuse.
    QVERIFY(::chmod(served.toLocal8Bit().constData(), 0755) == 0);
    QVERIFY(::symlink(target.toLocal8Bit().constData(), link.toLocal8Bit().constData()) == 0);
    QVERIFY(::lchown(link.toLocal8Bit().constData(), owner, static_cast<gid_t>(-1)) == 0);

    QString failure;
    if (asNobody) {
        TChildProcess game;
        game.SetOutputs(TChildProcess::otCollect, TChildProcess::otForward);
        QVERIFY2(game.Start(AsNobody.first(), AsNobody.mid(1) + QStringList{HALLS_PLAYER, link}),
                 qPrintable(game.ErrorText()));
        game.CloseInput();
        QVERIFY2(game.WaitForEnd(30000), qPrintable(game.ErrorText()));
        failure = QString::fromUtf8(game.Output()).trimmed();
    } else {
        THalls halls(link.toStdString());
        // Unlike in plantedLink(), the load itself has to fail here, since a missing file behind
        // the link must not be treated as a new one to be made.
        try {
            halls.Load({});
        } catch (const THallsError& error) {
            failure = QString::fromUtf8(error.what());
        }
    }
    QVERIFY2(failure.contains(link) && failure.contains("does not exist"), qPrintable(failure));
    QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(QFileInfo(link).symLinkTarget(), target);
    QCOMPARE(StatOf(link).st_uid, owner);
}

void TestHallsShared::staleTemporaryFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("owner");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("removed");
    // A name is removed only if it has a leading dot, the file's own name, six letters or digits
    // and .tmp, and is a plain file of the player's. Each later row breaks just one of these
    // conditions: aB3xY has five characters, for example, and aB3xY9z seven.
    QTest::newRow("the player's leftover") << ".Halls.dat.aB3xY9.tmp" << int(oPlayer) << int(kFile) << true;
    QTest::newRow("another user's leftover") << ".Halls.dat.aB3xY9.tmp" << int(oOther) << int(kFile) << false;
    QTest::newRow("five random characters") << ".Halls.dat.aB3xY.tmp" << int(oPlayer) << int(kFile) << false;
    QTest::newRow("seven random characters") << ".Halls.dat.aB3xY9z.tmp" << int(oPlayer) << int(kFile) << false;
    QTest::newRow("a sign among them") << ".Halls.dat.aB3-Y9.tmp" << int(oPlayer) << int(kFile) << false;
    QTest::newRow("no leading dot") << "Halls.dat.aB3xY9.tmp" << int(oPlayer) << int(kFile) << false;
    QTest::newRow("another ending") << ".Halls.dat.aB3xY9.tmp~" << int(oPlayer) << int(kFile) << false;
    QTest::newRow("another file's leftover") << ".Other.dat.aB3xY9.tmp" << int(oPlayer) << int(kFile) << false;
    QTest::newRow("a link of that name") << ".Halls.dat.aB3xY9.tmp" << int(oPlayer) << int(kLink) << false;
    QTest::newRow("a folder of that name") << ".Halls.dat.aB3xY9.tmp" << int(oPlayer) << int(kFolder) << false;
}

void TestHallsShared::staleTemporaryFiles()
{
    // A kill between the temporary file's creation and its rename leaves it;
    // the next save removes the player's own, and nothing else.
    QFETCH(QString, name);
    QFETCH(int, owner);
    QFETCH(int, kind);
    QFETCH(bool, removed);
    // Only the row with another owner needs root. In the others, the leftover belongs to whoever
    // runs the test, who is also the player.
    if (owner == oOther && ::geteuid() != 0)
        QSKIP("making another user's file needs root");
    const QString leftover = FDir->filePath(name);
    QVERIFY(WriteBytes(File().toStdString(), SampleFile()));
    switch (TKind(kind)) {
    case kFile:
        QVERIFY(WriteBytes(leftover.toStdString(), "Halls of fame\r\nhalf"));
        break;
    case kLink:
        // The relative target leads to the real Halls.dat beside the link. A check that followed
        // the link would see a plain file of the player's and take the link for a leftover.
        QVERIFY(::symlink("Halls.dat", leftover.toLocal8Bit().constData()) == 0);
        break;
    case kFolder:
        QVERIFY(QDir().mkdir(leftover));
        break;
    }
    if (owner == oOther)
        QVERIFY(::lchown(leftover.toLocal8Bit().constData(), UserId("nobody"), static_cast<gid_t>(-1)) == 0);

    THalls halls(File().toStdString());
    halls.Load({});
    halls.CreateFame();
    QCOMPARE(ReadBytes(File().toStdString()), FreshFile());
    // The list must match exactly, so it also shows that the save left no temporary file of its
    // own.
    QCOMPARE(StrayFiles(FDir->path()), removed ? QStringList() : QStringList{name});
}

void TestHallsShared::defaultAcl_data()
{
    QTest::addColumn<int>("setup");
    QTest::newRow("no attributes") << int(asNone);
    QTest::newRow("an ACL of its own") << int(asOwnAcl);
    QTest::newRow("a user attribute") << int(asUserAttribute);
}

void TestHallsShared::defaultAcl()
{
    // A new file takes the folder's default ACL; the file that replaces the
    // old one must give nobody an access that the old one did not.
    QFETCH(int, setup);
    QVERIFY(WriteBytes(File().toStdString(), SampleFile()));
    // 0640 shuts other users out, while the default ACL set below offers them reading and writing.
    // A wrongly inherited access would therefore show as a difference.
    QVERIFY(::chmod(File().toLocal8Bit().constData(), 0640) == 0);
    QString why;
    switch (TAttributeSetup(setup)) {
    case asNone:
        break;
    case asOwnAcl:
        why = RunProgram("setfacl", {"-m", "u:daemon:r", File()});
        break;
    case asUserAttribute:
        // The length 4 covers "kept" without its closing zero byte, and the flags of 0 allow both
        // creating and replacing the attribute.
        if (::setxattr(File().toLocal8Bit().constData(), "user.note", "kept", 4, 0) < 0)
            why = "this file system takes no user attributes";
        break;
    }
    // The default ACL is set after Halls.dat was made, since a folder passes it on only to new
    // entries. The old file thus has just what its row gave it.
    if (why.isEmpty())
        why = RunProgram("setfacl", {"-d", "-m", "u:nobody:rw,g::rw,o::rw", FDir->path()});
    if (!why.isEmpty())
        QSKIP(qPrintable(why));
    const QMap<QByteArray, QByteArray> before = AttributesOf(File());
    const struct stat old = StatOf(File());

    THalls halls(File().toStdString());
    halls.Load({});
    halls.CreateFame();

    QCOMPARE(ReadBytes(File().toStdString()), FreshFile());
    const struct stat now = StatOf(File());
    // A new inode proves that the file was replaced. Had it been rewritten in place, it would have
    // kept its mode and attributes anyway, and the next two comparisons would show nothing.
    QVERIFY(now.st_ino != old.st_ino);
    QCOMPARE(now.st_mode, old.st_mode);
    // The mode is not enough for a file with an ACL: its group bits then show the ACL's mask and
    // not the named users. An entry for nobody taken over from the folder would show up here.
    QCOMPARE(AttributesOf(File()), before);
    QCOMPARE(StrayFiles(FDir->path()), QStringList());
}

// The class is declared in this source file, so its moc code has to be included at the end, after
// the class is complete.
QTEST_GUILESS_MAIN(TestHallsShared)
#include "tst_halls_shared.moc"
