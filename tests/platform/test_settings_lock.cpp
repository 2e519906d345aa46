/*
 * Exercises the settings store and the single-instance lock, with the disk as the witness. The
 * settings tests save a value under a program, section and key, read it back and check the file's
 * place and mode; one goes without the fixture to see the default location. The lock tests set the
 * program's own lock against a plain QLockFile on a path from the same function, so the two sides
 * compete as two runs would.
 */
#include "platform/InstanceLock.h"
#include "platform/ProgramFolder.h"
#include "platform/Settings.h"
#include "support/TestEnv.h"
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <sys/wait.h>
#include <unistd.h>

using testenv::ProgramTest;

using SettingsTest = ProgramTest;

TEST_F(SettingsTest, AbsentValueGivesTheDefaultAndWritesNothing)
{
    EXPECT_EQ(platform::GetSetting("Ovantix", "Login", "A"), QString());
    EXPECT_EQ(platform::GetSetting("Ovantix", "Login", "A", "x"), QString("x"));
    // Reading must not create the folder: two lookups of a missing key leave the disk as it was.
    EXPECT_FALSE(QFileInfo::exists(platform::SettingsFolder()));
}

TEST_F(SettingsTest, SavedValueIsOnDiskAtOnceInAFileOnlyTheUserCanRead)
{
    const QString value = QStringLiteral("True◈False◈가게1◈p&ss=%+ ");
    ASSERT_TRUE(platform::SaveSetting("Ovantix", "Login", "A", value));
    const QString file = platform::SettingsFile("Ovantix");
    EXPECT_TRUE(file.startsWith(folder())) << file.toStdString();
    EXPECT_EQ(testenv::FileMode(file), 0600);
    EXPECT_EQ(testenv::FileMode(platform::SettingsFolder()), 0700);
    EXPECT_EQ(platform::GetSetting("Ovantix", "Login", "A"), value);

    // Another section or key does not disturb it; overwriting replaces it.
    ASSERT_TRUE(platform::SaveSetting("Ovantix", "Login", "B", "b"));
    // The slash is part of the section name, and key A here must stay apart from key A of Login,
    // which is overwritten next.
    ASSERT_TRUE(platform::SaveSetting("Ovantix", "Other/Sub", "A", "c"));
    ASSERT_TRUE(platform::SaveSetting("Ovantix", "Login", "A", "새 값"));
    EXPECT_EQ(platform::GetSetting("Ovantix", "Login", "A"), QString("새 값"));
    EXPECT_EQ(platform::GetSetting("Ovantix", "Login", "B"), QString("b"));
    EXPECT_EQ(platform::GetSetting("Ovantix", "Other/Sub", "A"), QString("c"));
    // Checked again after three more saves, since a store that replaces its file on saving must
    // give the new one 0600 too.
    EXPECT_EQ(testenv::FileMode(file), 0600);
}

TEST_F(SettingsTest, AnyTypedTextComesBackAsItWasSaved)
{
    // Characters the store's file format gives a meaning of its own.
    const QString values[] = {
        "True◈True◈a,b◈c,d",  "\"quoted\"◈x",   "back\\slash",      "semi;colon #hash",
        "  blanks around  ",     "=[Login]=",       "@Invalid()",        "",
        "가게◈비밀 번호",         "tab\tinside",    "%41%2F",            QString(300, QChar(0xAC00)),
    };
    for (const QString& v : values) {
        ASSERT_TRUE(platform::SaveSetting("Ovantix", "Login", "A", v));
        // No listed value equals the fallback "default", so a value lost on the way cannot pass
        // for one that came back.
        EXPECT_EQ(platform::GetSetting("Ovantix", "Login", "A", "default"), v) << v.toStdString();
    }
}

TEST_F(SettingsTest, GarbledStoreGivesTheDefaultAndIsRewrittenWhole)
{
    ASSERT_TRUE(QDir().mkpath(platform::SettingsFolder()));
    // The length is given because of the zero byte: without it the array would end after two bytes
    // instead of holding all 11.
    testenv::WriteFile(platform::SettingsFile("Ovantix"), QByteArray("\xff\xfe\0[Login\nA", 11));
    EXPECT_EQ(platform::GetSetting("Ovantix", "Login", "A", "d"), QString("d"));
    ASSERT_TRUE(platform::SaveSetting("Ovantix", "Login", "A", "True◈False◈x◈y"));
    EXPECT_EQ(platform::GetSetting("Ovantix", "Login", "A"), QString("True◈False◈x◈y"));
    EXPECT_EQ(testenv::FileMode(platform::SettingsFile("Ovantix")), 0600);
}

TEST_F(SettingsTest, UnwritableLocationReportsFailure)
{
    // A regular file in the middle of the path keeps the folder from being created even for root,
    // whom permission bits would not stop.
    testenv::WriteFile(path("blocker"), "a file where the folder should be");
    platform::SetSettingsFolderForTest(path("blocker/Ovantix"));
    EXPECT_FALSE(platform::SaveSetting("Ovantix", "Login", "A", "x"));
    EXPECT_EQ(platform::GetSetting("Ovantix", "Login", "A", "d"), QString("d"));
}

TEST(SettingsLocation, TestsNeverReachTheUsersOwnFolder)
{
    // The test main switches the standard locations to their test variants.
    EXPECT_TRUE(QStandardPaths::isTestModeEnabled());
    EXPECT_TRUE(platform::SettingsFolder().endsWith("/Ovantix"));
    EXPECT_TRUE(platform::SettingsFolder().contains(".qttest")) << platform::SettingsFolder().toStdString();
}

using InstanceLockTest = ProgramTest;

TEST_F(InstanceLockTest, SecondHolderIsRefusedUntilTheFirstLetsGo)
{
    const QString lockPath = platform::InstanceLockPath(folder());
    EXPECT_FALSE(lockPath.startsWith(folder()));
    ASSERT_TRUE(platform::AcquireInstanceLock());
    EXPECT_TRUE(platform::AcquireInstanceLock());   // again in the same run: still ours

    QLockFile other(lockPath);
    EXPECT_FALSE(other.tryLock(0));
    platform::ReleaseInstanceLockForTest();
    EXPECT_TRUE(other.tryLock(0));
    // Having held the lock before counts for nothing: the program is refused while other has it.
    EXPECT_FALSE(platform::AcquireInstanceLock());
    other.unlock();
    EXPECT_TRUE(platform::AcquireInstanceLock());
    // The program's folder itself stays untouched.
    EXPECT_TRUE(QDir(folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
}

TEST_F(InstanceLockTest, EachProgramFolderHasItsOwnLock)
{
    EXPECT_NE(platform::InstanceLockPath("/opt/a"), platform::InstanceLockPath("/opt/b"));
    EXPECT_EQ(platform::InstanceLockPath("/opt/a/"), platform::InstanceLockPath("/opt/a"));
    QLockFile elsewhere(platform::InstanceLockPath(folder() + "/other"));
    ASSERT_TRUE(elsewhere.tryLock(0));
    EXPECT_TRUE(platform::AcquireInstanceLock());
}

TEST_F(InstanceLockTest, LockLeftByAProcessThatDiedIsTakenOver)
{
    const QByteArray lockPath = QFile::encodeName(platform::InstanceLockPath(folder()));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // _exit skips destructors, and the one of l would remove the lock file. The exit status
        // carries the result to the parent: 0 when locked, 1 when not.
        QLockFile l(QFile::decodeName(lockPath));
        _exit(l.tryLock(0) ? 0 : 1);   // ends without letting go, as a crash would
    }
    int status = 0;
    // The child is collected before the takeover: until then its process number still exists as a
    // zombie, and the lock could look held by a live process.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    ASSERT_TRUE(QFileInfo::exists(QFile::decodeName(lockPath)));
    EXPECT_TRUE(platform::AcquireInstanceLock());
}
