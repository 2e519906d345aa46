// The INI engine behind the configuration file.
#include "platform/PrivateProfile.h"
#include "support/TestEnv.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>
#include <functional>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using platform::ReadProfileString;
using platform::WriteProfileString;

namespace {

// A file that can't be opened gives an empty array, the same as an empty file, so the byte checks
// below compare against non-empty content and use QFile::exists where absence matters.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// GoogleTest builds a new fixture object for each test, so each one starts with its own empty
// temporary folder and no state passes between tests. Tests set up raw bytes with put(), act
// through write() and read(), and check the result with bytesOf(), so both the parsed value and
// the exact file layout are pinned.
class PrivateProfile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString file(const QString& name = "Quenal.cfg") const { return dir.filePath(name); }
    // Bypasses the engine, so a test can fix line ends, duplicates or invalid bytes exactly.
    void put(const QByteArray& bytes, const QString& name = "Quenal.cfg") { testenv::WriteFile(file(name), bytes); }
    bool write(const QString& s, const QString& k, const QString& v, const QString& name = "Quenal.cfg")
    {
        return WriteProfileString(s, k, v, file(name));
    }
    // nullopt means the key was not found; a key with nothing after its '=' gives an empty string
    // instead.
    std::optional<QString> read(const QString& s, const QString& k, const QString& name = "Quenal.cfg")
    {
        return ReadProfileString(s, k, file(name));
    }
};

TEST_F(PrivateProfile, FirstWriteCreatesTheFileAndKoreanValuesRoundTrip)
{
    // Reading an absent file must not create it as a side effect.
    EXPECT_EQ(read("Set", "calltext"), std::nullopt);
    EXPECT_FALSE(QFile::exists(file()));
    ASSERT_TRUE(write("SetTVR", "JobNO", "2"));
    EXPECT_EQ(bytesOf(file()), QByteArray("[SetTVR]\r\nJobNO=2\r\n"));

    const QString korean = "호출되었습니다. 포장◈웨이팅 ＆ 끝";
    ASSERT_TRUE(write("Set", "calltext", korean));
    EXPECT_EQ(read("Set", "calltext"), korean);
    EXPECT_TRUE(bytesOf(file()).contains(korean.toUtf8()));
    EXPECT_EQ(read("SetTVR", "JobNO"), QString("2"));
}

TEST_F(PrivateProfile, SectionKeyAndFileNameIgnoreLetterCase)
{
    ASSERT_TRUE(write("Set", "AutoCancelWait", "1"));
    EXPECT_EQ(read("SET", "autocancelwait"), QString("1"));
    EXPECT_EQ(read("set", "AUTOCANCELWAIT", "quenal.cfg"), QString("1"));
    // The path may also use a backslash before the file name, and the name still has to match
    // despite its different case.
    EXPECT_EQ(ReadProfileString("Set", "AutoCancelWait", dir.path() + "\\QUENAL.CFG"), QString("1"));

    // On a case-sensitive file system a plain open for writing would create a second file,
    // quenal.cfg, beside the first; the folder listing rules that out.
    ASSERT_TRUE(write("sEt", "autoCANCELwait", "0", "quenal.cfg"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Quenal.cfg"});
    EXPECT_EQ(bytesOf(file()), QByteArray("[Set]\r\nAutoCancelWait=0\r\n"));   // spelling in the file kept
}

TEST_F(PrivateProfile, WriteKeepsCommentsOrderAndOtherKeys)
{
    const QByteArray before =
        "; settings of the shop\r\n"
        "[Set]\r\n"
        "imagefile=C:\\pics\\bg.png\r\n"
        "  AutoCancelTO = 0   \r\n"
        "; a note inside\r\n"
        "calltext=호출되었습니다.\r\n"
        "\r\n"
        "[SetTVR]\r\n"
        "JobNO=3\r\n";
    put(before);

    ASSERT_TRUE(write("Set", "AutoCancelTO", "1"));
    // A new key goes after the last non-blank line of its section, so the blank line before
    // [SetTVR] stays where it was. A section that doesn't exist yet is appended at the end of the
    // file.
    ASSERT_TRUE(write("Set", "bottomtext", "하단"));
    ASSERT_TRUE(write("SetBK", "bold_empty_table", "0"));

    // Replacing a value keeps the line up to and including '=' and drops the rest: "  AutoCancelTO
    // = 0   " becomes "  AutoCancelTO =1", with the indent kept and the old padding gone.
    EXPECT_EQ(bytesOf(file()), QByteArray(
        "; settings of the shop\r\n"
        "[Set]\r\n"
        "imagefile=C:\\pics\\bg.png\r\n"
        "  AutoCancelTO =1\r\n"
        "; a note inside\r\n"
        "calltext=호출되었습니다.\r\n"
        "bottomtext=하단\r\n"
        "\r\n"
        "[SetTVR]\r\n"
        "JobNO=3\r\n"
        "[SetBK]\r\n"
        "bold_empty_table=0\r\n"));
    EXPECT_EQ(read("Set", "AutoCancelTO"), QString("1"));
    EXPECT_EQ(read("Set", "imagefile"), QString("C:\\pics\\bg.png"));
    EXPECT_EQ(read("Set", "; a note inside"), std::nullopt);
}

TEST_F(PrivateProfile, LineEndsAndMissingFinalLineEnd)
{
    put("[Set]\nA=1");   // LF only, no line end after the last line
    // Added lines take over the line end the file already uses, here LF. The unfinished last line
    // must be ended first, or the result would be "A=1B=2".
    ASSERT_TRUE(write("Set", "B", "2"));
    ASSERT_TRUE(write("Other", "C", "3"));
    EXPECT_EQ(bytesOf(file()), QByteArray("[Set]\nA=1\nB=2\n[Other]\nC=3\n"));

    // If the mark were taken as part of the first line, [Set] would not be recognised, and the
    // write would append a second [Set] instead of changing A.
    put("\xEF\xBB\xBF[Set]\r\nA=1\r\n");   // a byte-order mark before the first section
    EXPECT_EQ(read("Set", "A"), QString("1"));
    ASSERT_TRUE(write("Set", "A", "9"));
    EXPECT_EQ(bytesOf(file()), QByteArray("\xEF\xBB\xBF[Set]\r\nA=9\r\n"));
}

TEST_F(PrivateProfile, FirstMatchWins)
{
    // A key before the first section belongs to none, and a repeated section is not merged with
    // the first. B therefore counts as absent although the second [Set] has it, and writing it
    // adds a line at the end of the first [Set], after A=second.
    put("A=outside\r\n[Set]\r\nA=first\r\nA=second\r\n[Set]\r\nA=third\r\nB=only in the second\r\n");
    EXPECT_EQ(read("Set", "A"), QString("first"));
    EXPECT_EQ(read("Set", "B"), std::nullopt);
    ASSERT_TRUE(write("Set", "A", "new"));
    ASSERT_TRUE(write("Set", "B", "b"));
    EXPECT_EQ(bytesOf(file()),
              QByteArray("A=outside\r\n[Set]\r\nA=new\r\nA=second\r\nB=b\r\n[Set]\r\nA=third\r\nB=only in the second\r\n"));
}

TEST_F(PrivateProfile, ValuesAreReadWholeAndLineBreaksTravelAsTheToken)
{
    // Seven characters of three bytes each, a hundred times over; a fixed-size read buffer would
    // show up here as a cut value.
    const QString longValue = QString("가나다라마바사").repeated(100);   // 2100 bytes of UTF-8
    ASSERT_TRUE(write("Set", "long", longValue));
    EXPECT_EQ(read("Set", "long"), longValue);

    // A raw line break would split the value into lines of its own. CRLF and a lone LF both become
    // the token, and reading turns each token into CRLF, so a lone LF does not come back
    // unchanged.
    ASSERT_TRUE(write("Set", "calltext", "첫 줄\r\n둘째 줄\n셋째"));
    EXPECT_TRUE(bytesOf(file()).contains(QString("calltext=첫 줄!줄바꿈!둘째 줄!줄바꿈!셋째\r\n").toUtf8()));
    EXPECT_EQ(read("Set", "calltext"), QString("첫 줄\r\n둘째 줄\r\n셋째"));
    EXPECT_EQ(read("Set", "long"), longValue);   // no line of another key was broken

    ASSERT_TRUE(write("Set", "empty", ""));
    EXPECT_EQ(read("Set", "empty"), QString(""));
    EXPECT_EQ(read("Set", "a=b"), std::nullopt);
    // The line is split at its first '=', so later ones belong to the value.
    ASSERT_TRUE(write("Set", "eq", "a=b=c"));
    EXPECT_EQ(read("Set", "eq"), QString("a=b=c"));
}

TEST_F(PrivateProfile, BinaryGarbageAndInvalidUtf8NeverCrashAndOtherBytesAreKept)
{
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 rng(1);
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i) garbage.append(char(rng() & 0xff));
    put(garbage);
    EXPECT_EQ(read("SetTVR", "JobNO"), std::nullopt);
    ASSERT_TRUE(write("SetTVR", "JobNO", "1"));
    const QByteArray after = bytesOf(file());
    EXPECT_TRUE(after.startsWith(garbage));
    EXPECT_EQ(read("SetTVR", "JobNO"), QString("1"));

    // QByteArrayLiteral takes its length from the literal, so the zero byte and the text after it
    // are kept; a QByteArray built from a plain char pointer would stop there.
    const QByteArray broken = QByteArrayLiteral("[Set]\r\nname=\xff\xfe\xc3(\r\nnote=\x80 \x00 end\r\n");
    put(broken);
    EXPECT_TRUE(read("Set", "name").has_value());   // read, with replacement characters
    ASSERT_TRUE(write("Set", "AutoCancelTO", "1"));
    // Decoding the whole file and encoding it again would turn the invalid bytes into replacement
    // characters; untouched lines must keep their bytes.
    EXPECT_EQ(bytesOf(file()), broken + "AutoCancelTO=1\r\n");
}

TEST_F(PrivateProfile, FilesThatCannotBeUsedReadAsAbsentAndRefuseWrites)
{
    QDir(dir.path()).mkdir("Quenal.cfg");   // a folder in place of the file
    EXPECT_EQ(read("Set", "A"), std::nullopt);
    QString why;
    EXPECT_FALSE(WriteProfileString("Set", "A", "1", file(), &why));
    EXPECT_FALSE(why.isEmpty());

    put("x", "plain");   // a folder that cannot exist: below a regular file
    EXPECT_EQ(read("Set", "A", "plain/Quenal.cfg"), std::nullopt);
    EXPECT_FALSE(write("Set", "A", "1", "plain/Quenal.cfg"));
    EXPECT_FALSE(write("Set", "A", "1", "missing/Quenal.cfg"));   // the folder is not created
    EXPECT_FALSE(QFileInfo::exists(file("missing")));

    EXPECT_FALSE(WriteProfileString("Set", "A", "1", QString()));
    EXPECT_EQ(ReadProfileString("Set", "A", QString()), std::nullopt);
}

TEST_F(PrivateProfile, ReadOnlyFileRefusesWritesAndKeepsItsMark)
{
    put("[Set]\r\nA=1\r\n");
    const auto readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // Mode 0444 doesn't stop root from opening the file for writing, so the refusal has to come
    // from a check of the mode itself when the tests run as root.
    ASSERT_TRUE(QFile::setPermissions(file(), readOnly));
    QString why;
    EXPECT_FALSE(WriteProfileString("Set", "A", "2", file(), &why));
    EXPECT_TRUE(why.contains("read-only")) << why.toStdString();
    EXPECT_FALSE(write("New", "B", "1"));
    EXPECT_EQ(bytesOf(file()), QByteArray("[Set]\r\nA=1\r\n"));
    EXPECT_EQ(testenv::FileMode(file()), 0444);
    EXPECT_EQ(read("Set", "A"), QString("1"));   // still read as before

    ASSERT_TRUE(QFile::setPermissions(file(), readOnly | QFileDevice::WriteOwner));
    EXPECT_TRUE(write("Set", "A", "2"));
    EXPECT_EQ(testenv::FileMode(file()), 0644);   // the mode is kept
}

TEST_F(PrivateProfile, NamesThatWouldBreakTheFileAreRefused)
{
    put("[Set]\r\nA=1\r\n");
    // Each name would be read back as something else: ']' closes the header early, '=' moves the
    // split between key and value, a line break starts a new line, and a leading '[' or ';' turns
    // the entry into a header or a comment.
    const std::pair<QString, QString> bad[] = {{"", "A"}, {"Set", ""}, {"Se]t", "A"}, {"Set", "A=B"},
                                               {"S\r\net", "A"}, {"Set", "A\nB"}, {"Set", "[A]"}, {"Set", ";A"}};
    for (const auto& [s, k] : bad) EXPECT_FALSE(write(s, k, "x")) << s.toStdString() << "/" << k.toStdString();
    EXPECT_EQ(bytesOf(file()), QByteArray("[Set]\r\nA=1\r\n"));
}

TEST_F(PrivateProfile, WriteThroughALinkKeepsTheLink)
{
    put("[Set]\r\nA=1\r\n", "real.cfg");
    ASSERT_TRUE(QFile::link(file("real.cfg"), file()));
    // Replacing the path by renaming a new file over it would swap the link for a regular file and
    // leave real.cfg with A=1.
    ASSERT_TRUE(write("Set", "A", "2"));
    EXPECT_TRUE(QFileInfo(file()).isSymLink());
    EXPECT_EQ(bytesOf(file("real.cfg")), QByteArray("[Set]\r\nA=2\r\n"));
}

namespace {

// Runs the body in a child process as an ordinary user and gives its exit code (0 when the body
// returned true). The tests run as root, for whom no file mode is a barrier.
int asOrdinaryUser(const std::function<bool()>& body)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Groups and gid are dropped before the uid, because after setuid the process no longer
        // has the right to change them. A failed drop exits with 2, so the caller's check for 0
        // fails instead of the body running as root.
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(2);
        // _exit skips exit handlers and the flushing of buffers copied from the parent. Only the
        // exit code comes back, so the body reports by its return value; a failed EXPECT in the
        // child would not count in the parent.
        _exit(body() ? 0 : 1);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Whether another user can reach the folder at all (a temporary folder below a private one cannot).
bool reachableByOthers(QString path)
{
    for (QDir d(path); !d.isRoot(); d.cdUp()) {
        // The folder itself is exempt because the tests set its mode themselves before using it;
        // only its parents need the execute bit for others.
        if (!(QFileInfo(d.absolutePath()).permissions() & QFileDevice::ExeOther) && d.absolutePath() != path)
            return false;
    }
    return true;
}

} // namespace

TEST_F(PrivateProfile, ProgramFolderTheUserMayNotWriteStillTakesTheirFile)
{
    if (!reachableByOthers(dir.path())) GTEST_SKIP() << "the temporary folder lies in a private one";
    put("[Set]\r\nA=1\r\n");
    ASSERT_TRUE(QFile::setPermissions(file(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                                  QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));
    // The file is writable by everyone but the folder by no one, so a temporary file can't be
    // created beside it and the write has to go into the existing file. The mode is opened again
    // afterwards.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);

    EXPECT_EQ(asOrdinaryUser([&] { return write("Set", "A", "2") && write("SetTVR", "JobNO", "3"); }), 0);
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    EXPECT_EQ(bytesOf(file()), QByteArray("[Set]\r\nA=2\r\n[SetTVR]\r\nJobNO=3\r\n"));

    // A file that is not there cannot be made in such a folder: refused, nothing left behind.
    ::chmod(QFile::encodeName(dir.path()).constData(), 0555);
    // The body is negated: exit code 0 means the write was refused.
    EXPECT_EQ(asOrdinaryUser([&] { return !write("Set", "A", "1", "Other.cfg"); }), 0);
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    EXPECT_FALSE(QFile::exists(file("Other.cfg")));
}

TEST_F(PrivateProfile, FileOfAnotherUserIsNotTakenOverThroughAWritableFolder)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs a file owned by another user";
    if (!reachableByOthers(dir.path())) GTEST_SKIP() << "the temporary folder lies in a private one";
    put("[Set]\r\nA=1\r\n");   // root's, mode 0644
    ASSERT_EQ(::chmod(QFile::encodeName(file()).constData(), 0644), 0);
    // Write permission on a folder is enough to rename another file over one in it, whoever owns
    // that one. Such a replacement would succeed here and hand the file to the child's user, so
    // the write must be refused although the folder allows it.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);

    EXPECT_EQ(asOrdinaryUser([&] { return !write("Set", "A", "2") && read("Set", "A") == QString("1"); }), 0);
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
    EXPECT_EQ(bytesOf(file()), QByteArray("[Set]\r\nA=1\r\n"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(file()).constData(), &st), 0);
    // The content alone would not reveal a replaced file; the owner still being root does.
    EXPECT_EQ(st.st_uid, 0u);
}
