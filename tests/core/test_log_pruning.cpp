// Pruning of the daily logs: each pattern keeps its 21 newest files, at start and at the first line
// of each new day of a run.
#include "core/StartUp.h"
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

// A console that runs for days: every family is pruned again at the first line of each new day,
// whichever family writes it, with no restart.
class NewDayPruning : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        now = QDateTime(QDate(2026, 3, 4), QTime(9, 0));
        platform::SetNowForTest([this] { return now; });
    }
    void TearDown() override
    {
        lib_misc::SetRemoveFileForTest({});
        ProgramTest::TearDown();
    }
    // 25 files of each family, for days before the run.
    void oldLogs()
    {
        for (const QString& f : QDir(folder()).entryList({"*.log"}, QDir::Files)) QFile::remove(path(f));
        for (const QString& family : kFamilies)
            for (int i = 0; i < 25; ++i) testenv::WriteFile(path(dayName(i) + family + ".log"), "x\r\n");
    }
    QStringList family(const QString& f) const
    {
        return QDir(folder()).entryList({"??????" + f + ".log"}, QDir::Files, QDir::Name);
    }

    const QStringList kFamilies = {"", "_XmlHttp", "_WinHttp", "_WinHttp_1", "_WinHttp_3", "1"};
    QDateTime now;
};

TEST_F(NewDayPruning, TheFirstLineOfEachNewDayPrunesEveryFamilyToItsNewest21)
{
    StartUp::Main();
    ASSERT_TRUE(QFile::exists(path("260304.log")));
    // One midnight after another, each new day's first line written to another family.
    QDate day = now.date();
    for (const QString& writer : kFamilies) {
        SCOPED_TRACE("written to \"" + writer.toStdString() + "\"");
        oldLogs();
        // Late on the day already pruned: a line prunes nothing.
        now = QDateTime(day, QTime(23, 59, 59, 900));
        lib_misc::WriteLog("늦은 줄", writer);
        for (const QString& f : kFamilies) EXPECT_EQ(family(f).size(), f == writer ? 26 : 25) << f.toStdString();

        day = day.addDays(1);
        now = QDateTime(day, QTime(0, 0, 0, 100));
        lib_misc::WriteLog("새 날의 첫 줄", writer);
        const QString newDay = day.toString("yyMMdd") + writer + ".log";
        for (const QString& f : kFamilies) {
            SCOPED_TRACE(f.toStdString());
            const QStringList left = family(f);
            ASSERT_EQ(left.size(), 21);
            if (f == writer) {
                // Its two newest are the last line's and the new day's.
                EXPECT_EQ(left.last(), newDay);
                EXPECT_EQ(left.first(), dayName(6) + f + ".log");
            } else {
                EXPECT_EQ(left.first(), dayName(4) + f + ".log");
                EXPECT_EQ(left.last(), dayName(24) + f + ".log");
            }
        }
        EXPECT_EQ(testenv::ReadFile(path(newDay)).count("새 날의 첫 줄"), 1);

        // Later lines of that day prune nothing more.
        testenv::WriteFile(path(dayName(0) + ".log"), "x\r\n");
        now = now.addSecs(3600);
        lib_misc::WriteLog("한 시간 뒤", writer);
        lib_misc::WriteLog("한 시간 뒤");
        EXPECT_TRUE(QFile::exists(path(dayName(0) + ".log")));
    }
}

TEST_F(NewDayPruning, AFileThatCannotBeDeletedAtANewDayLogsItsLineAndTheRestGoOn)
{
    lib_misc::PruneDailyLogs();
    oldLogs();
    // The oldest file of each family refuses.
    lib_misc::SetRemoveFileForTest([](const QString& p) {
        if (QFileInfo(p).fileName().startsWith(dayName(0))) return EACCES;
        return QFile::remove(p) ? 0 : EIO;
    });
    now = QDateTime(QDate(2026, 3, 5), QTime(0, 0, 1));
    lib_misc::WriteLog("새 날", "_WinHttp_1");

    // Each family's pruning logged its own line once (the line itself a line of the new day, which
    // prunes nothing again), and deleted all the others it should.
    const QStringList lines = testenv::LogEntries(log(""));
    ASSERT_EQ(lines.size(), kFamilies.size());
    for (const QString& l : lines)
        EXPECT_EQ(l, QString("e)lib_misc->로그_파일_삭제[Erl:=4, Eno:=70]\r\n   Permission denied"));
    for (const QString& f : kFamilies) {
        SCOPED_TRACE(f.toStdString());
        const QStringList left = family(f);
        EXPECT_TRUE(left.contains(dayName(0) + f + ".log"));
        EXPECT_EQ(left.size(), f.isEmpty() ? 23 : 22);   // the main log of the new day holds the lines
    }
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
