// Pruning of the daily logs: each family keeps its 21 newest daily files, the day's own among them,
// at start and at the first line of each new day of a run; no other file of the folder is touched.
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

// The day of the fixture's clock, whose file is the family's newest.
const QDate kToday(2026, 3, 4);

TEST_F(LogPruning, KeepsThe21NewestCountingTodaysFileWrittenOrNot)
{
    struct Case {
        int count;          // older files
        bool todayWritten;  // whether today's file is there yet
        int deleted;        // the oldest ones
    };
    const Case cases[] = {{0, false, 0}, {20, false, 0}, {21, false, 1}, {22, false, 2}, {30, false, 10},
                          {0, true, 0},  {20, true, 0},  {21, true, 1},  {22, true, 2},  {30, true, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << (c.todayWritten ? " and today's" : ""));
        for (const QString& f : files()) QFile::remove(path(f));
        for (int i = 0; i < c.count; ++i) make(dayName(i) + ".log");
        if (c.todayWritten) make("260304.log");
        EXPECT_TRUE(lib_misc::로그_파일_삭제("", kToday));
        QStringList left = files();
        EXPECT_EQ(left.size(), c.count - c.deleted + c.todayWritten);
        for (int i = 0; i < c.deleted; ++i) EXPECT_FALSE(left.contains(dayName(i) + ".log")) << i;
        for (int i = c.deleted; i < c.count; ++i) EXPECT_TRUE(left.contains(dayName(i) + ".log")) << i;
        EXPECT_EQ(left.contains("260304.log"), c.todayWritten);
    }
}

// Only the names the console gives its daily files: a real date of six digits, then exactly the
// family's suffix.
TEST(DailyLogNames, AreARealDateOfSixDigitsThenExactlyTheFamilysSuffix)
{
    struct Case {
        const char* name;
        const char* family;
        bool daily;
    };
    const Case cases[] = {
        {"260304.log", "", true},
        {"000101.log", "", true},
        {"240229.log", "", true},              // a leap day
        {"000229.log", "", true},              // 2000 was a leap year, 1900 was not
        {"010229.log", "", false},
        {"991231_XmlHttp.log", "_XmlHttp", true},
        {"260304_WinHttp_1.log", "_WinHttp_1", true},
        {"2603041.log", "1", true},
        {"#notes.log", "", false},             // six characters, no date
        {"orders.log", "", false},
        {"abcdef.log", "", false},
        {"260230.log", "", false},             // no 30th of February
        {"230229.log", "", false},             // no leap year
        {"261301.log", "", false},             // no 13th month
        {"260300.log", "", false},
        {"26030.log", "", false},
        {"2603045.log", "", false},
        {"+26030.log", "", false},
        {"26 304.log", "", false},
        {"260304.LOG", "", false},
        {"260304.log.bak", "", false},
        {"260304_XmlHttp.log", "", false},     // another family's
        {"260304.log", "_XmlHttp", false},
        {"260304_WinHttp_1.log", "_WinHttp", false},
        {"260304_WinHttp.log", "_WinHttp_1", false},
        {"2603041.log", "", false},
        {"260304_xmlhttp.log", "_XmlHttp", false},
        {"notes.txt", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lib_misc::IsDailyLogName(QString::fromUtf8(c.name), QString::fromUtf8(c.family)), c.daily)
            << c.name << " of \"" << c.family << "\"";
    EXPECT_EQ(lib_misc::DailyLogName(QDate(2026, 3, 4), "_WinHttp_3"), "260304_WinHttp_3.log");
}

TEST_F(LogPruning, EachFamilyIsPrunedAloneAndNothingElseIsTouched)
{
    // The daily families of the program folder, named as the start prunes them.
    const QStringList families = {"", "_XmlHttp", "_WinHttp", "_WinHttp_1", "_WinHttp_3", "1"};
    const QStringList others = {"Quenal.cfg", "notes.txt", "#notes.log", "orders.log", "abcdef.log", "260230.log",
                                "2603045.log", "260304.log.bak"};
    for (const QString& pruned : families) {
        SCOPED_TRACE(pruned.toStdString());
        for (const QString& f : files()) QFile::remove(path(f));
        for (const QString& f : families)
            for (int i = 0; i < 25; ++i) make(dayName(i) + f + ".log");
        for (const QString& o : others) make(o);
        QDir(folder()).mkdir("000101.log");   // a folder is no log file, however old its name

        lib_misc::로그_파일_삭제(pruned, kToday);

        const QStringList left = files();
        for (const QString& o : others) EXPECT_TRUE(left.contains(o)) << o.toStdString();
        EXPECT_TRUE(QFileInfo(path("000101.log")).isDir());
        for (const QString& f : families) {
            int count = 0;
            for (int i = 0; i < 25; ++i) count += left.contains(dayName(i) + f + ".log");
            // Today's file, not written yet, is the pruned family's 21st.
            EXPECT_EQ(count, f == pruned ? 20 : 25) << f.toStdString();
        }
        EXPECT_FALSE(left.contains(dayName(4) + pruned + ".log"));
        EXPECT_TRUE(left.contains(dayName(5) + pruned + ".log"));
    }
    EXPECT_EQ(log(""), QString());
}

TEST_F(LogPruning, ReadOnlyLogsAreDeletedAllTheSame)
{
    for (int i = 0; i < 21; ++i) make(dayName(i) + ".log");
    QFile ro(path(dayName(0) + ".log"));
    ro.setPermissions(QFileDevice::ReadOwner);

    lib_misc::로그_파일_삭제("", kToday);

    const QStringList left = files();
    EXPECT_FALSE(left.contains(dayName(0) + ".log"));
    EXPECT_EQ(left.size(), 20);
}

TEST_F(LogPruning, UndeletableFileLogsOneErrorLineNamingItAndTheRestAreStillDeleted)
{
    for (int i = 0; i < 25; ++i) make(dayName(i) + ".log");
    QStringList tried;
    lib_misc::SetRemoveFileForTest([&](const QString& p) {
        tried << QFileInfo(p).fileName();
        if (tried.size() <= 2) return EACCES;    // the two oldest refuse
        return QFile::remove(p) ? 0 : EIO;
    });

    EXPECT_TRUE(lib_misc::로그_파일_삭제("", kToday));

    EXPECT_EQ(tried.size(), 5);                  // 25 and today's: the 5 oldest go
    const QStringList left = files();
    EXPECT_EQ(left.size(), 25 - 3 + 1);          // the main log of today holds the error line
    EXPECT_TRUE(left.contains(dayName(0) + ".log"));
    EXPECT_TRUE(left.contains(dayName(1) + ".log"));
    for (int i = 2; i < 5; ++i) EXPECT_FALSE(left.contains(dayName(i) + ".log"));
    EXPECT_EQ(log(""), QString("[260304-090000.000]e)lib_misc->로그_파일_삭제[Erl:=4, Eno:=70]\r\n   Permission denied: " +
                               dayName(0) + ".log\r\n"));
}

TEST_F(LogPruning, FileThatVanishedMeanwhileIsReportedAsNotFound)
{
    for (int i = 0; i < 22; ++i) make(dayName(i) + ".log");
    lib_misc::SetRemoveFileForTest([](const QString& p) {
        QFile::remove(p);   // someone else was quicker
        return ENOENT;
    });
    lib_misc::로그_파일_삭제("", kToday);
    EXPECT_TRUE(log("").contains("e)lib_misc->로그_파일_삭제[Erl:=4, Eno:=53]\r\n   File not found: " + dayName(0) +
                                 ".log\r\n"));
}

TEST_F(LogPruning, MissingProgramFolderIsNoError)
{
    platform::SetProgramFolder(path("missing/folder"));
    EXPECT_TRUE(lib_misc::로그_파일_삭제("", kToday));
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
    // 25 files of each family, for days before the run, and files of the staff's own beside them.
    void oldLogs()
    {
        for (const QString& f : QDir(folder()).entryList({"*.log", "*.txt"}, QDir::Files)) QFile::remove(path(f));
        for (const QString& family : kFamilies)
            for (int i = 0; i < 25; ++i) testenv::WriteFile(path(dayName(i) + family + ".log"), "x\r\n");
        for (const QString& o : kOthers) testenv::WriteFile(path(o), "mine\r\n");
    }
    QStringList family(const QString& f) const
    {
        QStringList names;
        for (const QString& n : QDir(folder()).entryList(QDir::Files, QDir::Name))
            if (lib_misc::IsDailyLogName(n, f)) names << n;
        return names;
    }
    void expectOthersUntouched() const
    {
        for (const QString& o : kOthers) EXPECT_EQ(testenv::ReadFile(path(o)), "mine\r\n") << o.toStdString();
    }

    const QStringList kFamilies = {"", "_XmlHttp", "_WinHttp", "_WinHttp_1", "_WinHttp_3", "1"};
    // Names that look like a family's at a glance: no log of the console's.
    const QStringList kOthers = {"#notes.log", "orders.log", "notes.txt"};
    QDateTime now;
};

// A folder of 25 old files of each family and the staff's own files: after the start and after a
// new day, each family holds 21 files, the day's own among them, and the rest is as it was.
TEST_F(NewDayPruning, EachFamilyHolds21FilesWithTheDaysOwnAfterTheStartAndAfterANewDay)
{
    oldLogs();
    StartUp::Main();
    for (int day = 0; day < 2; ++day) {
        SCOPED_TRACE(day ? "after a new day" : "after the start");
        // Each family's first line of the day, as a running console writes them.
        for (const QString& f : kFamilies) lib_misc::WriteLog("그날의 줄", f);
        for (const QString& f : kFamilies) {
            SCOPED_TRACE(f.toStdString());
            const QStringList left = family(f);
            EXPECT_EQ(left.size(), 21);
            ASSERT_FALSE(left.isEmpty());
            EXPECT_EQ(left.last(), lib_misc::DailyLogName(now.date(), f));
        }
        expectOthersUntouched();
        now = now.addDays(1);
    }
}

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
            if (f == writer) {
                // Its two newest are the last line's and the new day's.
                ASSERT_EQ(left.size(), 21);
                EXPECT_EQ(left.last(), newDay);
                EXPECT_EQ(left.first(), dayName(6) + f + ".log");
            } else {
                // The new day's file, not written yet, holds the 21st place.
                ASSERT_EQ(left.size(), 20);
                EXPECT_EQ(left.first(), dayName(5) + f + ".log");
                EXPECT_EQ(left.last(), dayName(24) + f + ".log");
            }
        }
        EXPECT_EQ(testenv::ReadFile(path(newDay)).count("새 날의 첫 줄"), 1);
        expectOthersUntouched();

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
    for (int k = 0; k < lines.size(); ++k)
        EXPECT_EQ(lines[k], "e)lib_misc->로그_파일_삭제[Erl:=4, Eno:=70]\r\n   Permission denied: " + dayName(0) +
                                kFamilies[k] + ".log");
    for (const QString& f : kFamilies) {
        SCOPED_TRACE(f.toStdString());
        const QStringList left = family(f);
        EXPECT_TRUE(left.contains(dayName(0) + f + ".log"));
        // 21 with the new day's own and the one refused; the new day's is there for the family
        // that wrote the line and for the main log that holds the error lines.
        const bool written = f.isEmpty() || f == "_WinHttp_1";
        EXPECT_EQ(left.size(), 21 + 1 - (written ? 0 : 1));
    }
    expectOthersUntouched();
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
