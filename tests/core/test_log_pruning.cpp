// Start-up pruning of the daily logs: each pattern keeps its 21 newest files.
#include "core/lib_misc.h"
#include "platform/Clock.h"
#include "platform/ProgramFolder.h"
#include "support/TestEnv.h"
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <random>

using testenv::ProgramTest;

namespace {

QString dayName(int i)   // consecutive days, oldest first for ascending i
{
    return QDate(2024, 1, 1).addDays(i).toString("yyMMdd");
}

} // namespace

class LogPruning : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        platform::SetNowForTest([] { return QDateTime(QDate(2026, 3, 4), QTime(9, 0, 0, 0)); });
    }
    void TearDown() override
    {
        lib_misc::SetRemoveFileForTest({});
        ProgramTest::TearDown();
    }
    void make(const QString& name) { testenv::WriteFile(path(name), "x\r\n"); }
    QStringList files() const
    {
        QStringList l = QDir(folder()).entryList(QDir::Files, QDir::Name);
        return l;
    }
};

TEST_F(LogPruning, KeepsThe21NewestOfThePattern)
{
    struct Case { int count; int deleted; };
    const Case cases[] = {{0, 0}, {20, 0}, {21, 0}, {22, 1}, {30, 9}};
    for (const auto& c : cases) {
        for (const QString& f : files()) QFile::remove(path(f));
        for (int i = 0; i < c.count; ++i) make(dayName(i) + ".log");
        EXPECT_TRUE(lib_misc::로그_파일_삭제("??????.log"));
        QStringList left = files();
        EXPECT_EQ(left.size(), c.count - c.deleted) << c.count;
        for (int i = 0; i < c.deleted; ++i) EXPECT_FALSE(left.contains(dayName(i) + ".log")) << c.count << " " << i;
        for (int i = c.deleted; i < c.count; ++i) EXPECT_TRUE(left.contains(dayName(i) + ".log")) << c.count << " " << i;
    }
}

TEST_F(LogPruning, EachFamilysPatternTouchesThatFamilyOnly)
{
    // The daily families of the program folder, named as the start prunes them.
    const QStringList families = {"", "_XmlHttp", "_WinHttp", "_WinHttp_1", "_WinHttp_3", "1"};
    for (const QString& pruned : families) {
        SCOPED_TRACE(pruned.toStdString());
        for (const QString& f : files()) QFile::remove(path(f));
        for (const QString& f : families)
            for (int i = 0; i < 25; ++i) make(dayName(i) + f + ".log");
        make("Quenal.cfg");
        make("notes.txt");

        lib_misc::로그_파일_삭제("??????" + pruned + ".log");

        const QStringList left = files();
        EXPECT_TRUE(left.contains("Quenal.cfg"));
        EXPECT_TRUE(left.contains("notes.txt"));
        for (const QString& f : families) {
            int count = 0;
            for (int i = 0; i < 25; ++i) count += left.contains(dayName(i) + f + ".log");
            EXPECT_EQ(count, f == pruned ? 21 : 25) << f.toStdString();
        }
        EXPECT_FALSE(left.contains(dayName(3) + pruned + ".log"));
        EXPECT_TRUE(left.contains(dayName(4) + pruned + ".log"));
    }
    EXPECT_EQ(log(""), QString());
}

TEST_F(LogPruning, NamesThatAreNotDatesSortByCharacterCodeAndFoldersAreLeftAlone)
{
    for (int i = 0; i < 21; ++i) make(dayName(i) + ".log");
    make("abcdef.log");                          // matches, sorts after every digit: kept
    QDir(folder()).mkdir("000000.log");          // a folder is no log file
    QFile ro(path(dayName(0) + ".log"));
    ro.setPermissions(QFileDevice::ReadOwner);   // read-only logs are deleted all the same

    lib_misc::로그_파일_삭제("??????.log");

    const QStringList left = files();
    EXPECT_TRUE(left.contains("abcdef.log"));
    EXPECT_FALSE(left.contains(dayName(0) + ".log"));
    EXPECT_EQ(left.size(), 21);
    EXPECT_TRUE(QFileInfo(path("000000.log")).isDir());
}

TEST_F(LogPruning, UndeletableFileLogsOneErrorLineAndTheRestAreStillDeleted)
{
    for (int i = 0; i < 25; ++i) make(dayName(i) + ".log");
    QStringList tried;
    lib_misc::SetRemoveFileForTest([&](const QString& p) {
        tried << QFileInfo(p).fileName();
        if (tried.size() <= 2) return EACCES;    // the two oldest refuse
        return QFile::remove(p) ? 0 : EIO;
    });

    EXPECT_TRUE(lib_misc::로그_파일_삭제("??????.log"));

    EXPECT_EQ(tried.size(), 4);
    const QStringList left = files();
    EXPECT_EQ(left.size(), 25 - 2 + 1);          // the main log of today holds the error line
    EXPECT_TRUE(left.contains(dayName(0) + ".log"));
    EXPECT_TRUE(left.contains(dayName(1) + ".log"));
    EXPECT_FALSE(left.contains(dayName(2) + ".log"));
    EXPECT_FALSE(left.contains(dayName(3) + ".log"));
    EXPECT_EQ(log(""), QString("[260304-090000.000]e)lib_misc->로그_파일_삭제[Erl:=4, Eno:=70]\r\n   Permission denied\r\n"));
}

TEST_F(LogPruning, FileThatVanishedMeanwhileIsReportedAsNotFound)
{
    for (int i = 0; i < 22; ++i) make(dayName(i) + ".log");
    lib_misc::SetRemoveFileForTest([](const QString& p) {
        QFile::remove(p);   // someone else was quicker
        return ENOENT;
    });
    lib_misc::로그_파일_삭제("??????.log");
    EXPECT_TRUE(log("").contains("e)lib_misc->로그_파일_삭제[Erl:=4, Eno:=53]\r\n   File not found\r\n"));
}

TEST_F(LogPruning, MissingProgramFolderIsNoError)
{
    platform::SetProgramFolder(path("missing/folder"));
    EXPECT_TRUE(lib_misc::로그_파일_삭제("??????.log"));
}

TEST(QuickSort, SortsByCharacterCode)
{
    std::mt19937 rng(7);
    const QString alphabet = "0123456789aAzZ_가나◈";
    for (int round = 0; round < 200; ++round) {
        QStringList v;
        const int n = int(rng() % 40);
        for (int i = 0; i < n; ++i) {
            QString s;
            const int len = int(rng() % 4);
            for (int k = 0; k < len; ++k) s += alphabet[int(rng() % alphabet.size())];
            v << s;
        }
        QStringList expected = v;
        std::sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) {
            return QString::compare(a, b, Qt::CaseSensitive) < 0;
        });
        lib_misc::QuickSort(v);
        EXPECT_EQ(v, expected) << round;
    }
}

TEST(QuickSort, SortsOnlyTheGivenRange)
{
    QStringList v{"d", "c", "b", "a", "0"};
    lib_misc::QuickSort(v, 1, 3);
    EXPECT_EQ(v, (QStringList{"d", "a", "b", "c", "0"}));
    lib_misc::QuickSort(v, -2, 2);
    EXPECT_EQ(v, (QStringList{"a", "b", "d", "c", "0"}));
    lib_misc::QuickSort(v, 3, -2);
    EXPECT_EQ(v, (QStringList{"a", "b", "d", "0", "c"}));
    QStringList empty;
    lib_misc::QuickSort(empty);
    EXPECT_TRUE(empty.isEmpty());
}
