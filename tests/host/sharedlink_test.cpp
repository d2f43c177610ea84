/*
 * Checks the editor's side of the link against shared-memory objects made by hand, so that a name,
 * size or byte position that drifts from the agreed layout fails here. Plain tests first settle
 * how area names and notification paths are formed. The fixture's tests then put objects in place,
 * open the link by number, and look at which areas count as open and what the read and write
 * functions make of their bytes. The name prefix and the open link belong to the whole process, so
 * each test has to leave the prefix empty and the link closed for the next one.
 */
#include "host/sharedlink.h"

#include "base/codec.h"
#include "host/hostnotify.h"
#include "host/strtext.h"
#include "hosttestutil.h"

#include <sys/stat.h>

#include <memory>
#include <stdexcept>

namespace sorvak {

namespace {
// Prefixes and sizes are written out here, not taken from the code under test, so a changed
// constant shows as a failure.
struct AreaSpec {
    const char *prefix;
    qsizetype size;
    SharedArea area;
};
// The order must be that of SharedArea's values: the table is indexed with int(area), and tests
// below use fixed positions, 0 for INFO, 2 for STR and 3 for COMM.
const AreaSpec kAreas[] = {
    {"SORVAK_SHARED_INFO_", 2368, SharedArea::Info},
    {"SORVAK_SHARED_DATA_", 65536, SharedArea::Data},
    {"SORVAK_SHARED_STR_", 65536, SharedArea::Str},
    {"SORVAK_SHARED_COMM_", 2056, SharedArea::Comm},
};
}

TEST(SharedAreaNames, formedFromPrefixAndLinkNumber)
{
    // A plain TEST has no fixture that sets the prefix, so it is cleared here before whole names
    // are compared.
    SetHostLinkNamePrefix(QString());
    EXPECT_EQ(SharedAreaName(SharedArea::Info, u"5"), QStringLiteral("SORVAK_SHARED_INFO_5"));
    EXPECT_EQ(SharedAreaName(SharedArea::Data, u"5"), QStringLiteral("SORVAK_SHARED_DATA_5"));
    EXPECT_EQ(SharedAreaName(SharedArea::Str, u"5"), QStringLiteral("SORVAK_SHARED_STR_5"));
    EXPECT_EQ(SharedAreaName(SharedArea::Comm, u"5"), QStringLiteral("SORVAK_SHARED_COMM_5"));
    EXPECT_EQ(SharedAreaObjectName(SharedArea::Str, u"-12"), QStringLiteral("/SORVAK_SHARED_STR_-12"));
    const ScopedVariable runtime("XDG_RUNTIME_DIR"), announced(kRuntimeDirVariable);
    qunsetenv(kRuntimeDirVariable);
    qputenv("XDG_RUNTIME_DIR", "/run/user/1000");
    EXPECT_EQ(HostEndpointPath(4711), QStringLiteral("/run/user/1000/sorvak/host-4711"));
    // The handle as an unsigned number: -1 and $FFFFFFFF are one host.
    EXPECT_EQ(HostEndpointPath(-1), QStringLiteral("/run/user/1000/sorvak/host-4294967295"));
    // The folder a host announces comes first.
    qputenv(kRuntimeDirVariable, "/tmp/sorvak-7-Ab12Cd");
    // The announced folder is used as it stands, while the runtime folder above gets /sorvak
    // added.
    EXPECT_EQ(HostEndpointPath(4711), QStringLiteral("/tmp/sorvak-7-Ab12Cd/host-4711"));
    // Relative values are not taken; with neither variable no folder is known.
    qputenv(kRuntimeDirVariable, "relative");
    qputenv("XDG_RUNTIME_DIR", "relative");
    EXPECT_EQ(HostEndpointFolder(), QString());
    EXPECT_EQ(HostEndpointPath(3), QString());
    for (SharedArea area : kSharedAreas)
        EXPECT_EQ(SharedAreaSize(area), kAreas[int(area)].size);
}

TEST(SharedAreaNames, testPrefixGoesBeforeEveryName)
{
    SetHostLinkNamePrefix("t1_");
    // The prefix goes behind the leading slash of an object name, and behind the folder in an
    // endpoint path.
    EXPECT_EQ(SharedAreaObjectName(SharedArea::Info, u"5"), QStringLiteral("/t1_SORVAK_SHARED_INFO_5"));
    EXPECT_EQ(HostEndpointPath(QStringLiteral("/run/f"), 7), QStringLiteral("/run/f/t1_host-7"));
    // No TearDown follows a plain TEST, so a prefix left set would get into the names of later
    // tests.
    SetHostLinkNamePrefix(QString());
}

TEST_F(HostLinkTest, openSharedLink_opensTheFourAreasOfTheNumber_sharedBothWays)
{
    // A TestArea can be neither copied nor moved, so the vector holds pointers.
    std::vector<std::unique_ptr<TestArea>> areas;
    for (const AreaSpec &a : kAreas)
        areas.push_back(std::make_unique<TestArea>(objectName(a.prefix, "5"), a.size));
    // The length 7 is four characters, CR LF and the literal's own zero byte, which ends the text
    // for the reader.
    areas[2]->put(0, QByteArray("[C0]\r\n", 7));
    EXPECT_TRUE(OpenSharedLink("5"));
    for (const AreaSpec &a : kAreas)
        EXPECT_TRUE(SharedAreaOpen(a.area)) << a.prefix;
    // What the host put is read, what the editor writes the host sees.
    EXPECT_EQ(ReadSharedStr(), QStringLiteral("[C0]\r\n"));
    // Put only after the link was opened: the flag must come from the shared memory as it is now,
    // not from a copy made at opening.
    areas[0]->put(kPrivateClipboardOffset, QByteArray(1, '\1'));
    EXPECT_TRUE(SharedPrivateClipboard());
    ASSERT_TRUE(WriteSharedStr({QStringLiteral("[F1]")}));
    EXPECT_EQ(areas[2]->bytes(0, 7), QByteArray("[F1]\r\n", 7));
    CloseSharedLink();
    for (const AreaSpec &a : kAreas) {
        EXPECT_FALSE(SharedAreaOpen(a.area));
        EXPECT_TRUE(ObjectExists(objectName(a.prefix, "5"))) << "the editor never removes an area";
    }
}

// The held link is open while its holder lives and closed when it goes, by
// the end of its scope or by an error leaving it.
TEST_F(HostLinkTest, scopedSharedLink_openWhileHeld_closedWhenItGoesAnyWay)
{
    std::vector<std::unique_ptr<TestArea>> areas;
    for (const AreaSpec &a : kAreas)
        areas.push_back(std::make_unique<TestArea>(objectName(a.prefix, "6"), a.size));
    for (const bool throws : {false, true}) {
        try {
            // Held inside the try block, so an error destroys it on the way out, before the
            // handler and the checks below run.
            const ScopedSharedLink held(QStringLiteral("6"));
            for (const AreaSpec &a : kAreas)
                EXPECT_TRUE(SharedAreaOpen(a.area)) << a.prefix;
            if (throws)
                throw std::runtime_error("start-up failed");
        } catch (const std::runtime_error &) {
        }
        for (const AreaSpec &a : kAreas)
            EXPECT_FALSE(SharedAreaOpen(a.area)) << a.prefix << (throws ? " after an error" : "");
    }
}

// An object that another user could read or write, one of another user, or
// a link counts as absent.
TEST_F(HostLinkTest, areaNotPrivateToTheUser_countsAsAbsent)
{
    const QString name = objectName("SORVAK_SHARED_STR_", "21");
    // On Linux these objects are files in /dev/shm, and the object name brings its own slash;
    // chmod, chown and symlink can so work on the path.
    const QByteArray shmPath = "/dev/shm" + name.toLocal8Bit();
    // 0660 lets the group in, 0604 lets others read, 0666 does both. 0700 is the counter-case: it
    // gives rights to the owner alone, so the area is taken although its mode is not 0600.
    for (const mode_t mode : {0660, 0604, 0666, 0700}) {
        TestArea str(name, kSharedStrSize);
        ASSERT_EQ(chmod(shmPath.constData(), mode), 0);
        OpenSharedLink("21");
        EXPECT_EQ(SharedAreaOpen(SharedArea::Str), mode == 0700) << std::oct << mode;
        CloseSharedLink();
    }
    // Only root can give an object to another user. Root could also open it whoever owns it, so
    // the refusal has to come from a check of the owner, not from the permission bits.
    if (geteuid() == 0) {
        TestArea str(name, kSharedStrSize);
        ASSERT_EQ(chown(shmPath.constData(), 65534, 65534), 0);
        OpenSharedLink("21");
        EXPECT_FALSE(SharedAreaOpen(SharedArea::Str)) << "an area of another user";
        CloseSharedLink();
    }
    // The link's target is a proper area, private and of full size, so only the link itself can be
    // the reason for the refusal.
    TestArea real(objectName("SORVAK_SHARED_STR_", "22"), kSharedStrSize);
    ASSERT_EQ(symlink(("/dev/shm" + objectName("SORVAK_SHARED_STR_", "22")).toLocal8Bit().constData(),
                      shmPath.constData()), 0);
    OpenSharedLink("21");
    EXPECT_FALSE(SharedAreaOpen(SharedArea::Str)) << "a link";
    CloseSharedLink();
    // No TestArea made the link, so it is removed by hand.
    unlink(shmPath.constData());
}

// A host that shrinks STR while the editor runs: reading and writing fail
// with a clear word, and nothing faults.
TEST_F(HostLinkTest, areaShrunkWhileOpen_readsAndWritesFailNeverFault)
{
    TestArea str(objectName("SORVAK_SHARED_STR_", "23"), kSharedStrSize);
    str.put(0, QByteArray("[C0]\r\n", 7));
    OpenSharedLink("23");
    ASSERT_TRUE(SharedAreaOpen(SharedArea::Str));
    const int fd = shm_open(objectName("SORVAK_SHARED_STR_", "23").toLocal8Bit().constData(), O_RDWR, 0);
    ASSERT_GE(fd, 0);
    // The seven bytes of text still lie within the 100 that remain, yet the calls below must fail:
    // the size of the area decides, not whether the text would fit.
    ASSERT_EQ(ftruncate(fd, 100), 0);
    close(fd);
    EXPECT_FALSE(ReadSharedStr().has_value());
    EXPECT_FALSE(TakeSharedStartText().has_value());
    QString error;
    EXPECT_FALSE(WriteSharedStr({QStringLiteral("[C0]")}, &error));
    EXPECT_EQ(error, QStringLiteral("the host's text area has shrunk or is gone"));
}

TEST_F(HostLinkTest, otherLinkNumber_opensNothing)
{
    TestArea str(objectName("SORVAK_SHARED_STR_", "5"), kSharedStrSize);
    EXPECT_FALSE(OpenSharedLink("6"));
    EXPECT_FALSE(SharedAreaOpen(SharedArea::Str));
    // Some of these contain the 5 of the area that exists, so a reader of numbers that skipped odd
    // characters would open it.
    for (const char *text : {"", "-", "5 ", "05x", "../5", "$5"}) {
        EXPECT_FALSE(OpenSharedLink(text)) << text;
        EXPECT_FALSE(SharedAreaOpen(SharedArea::Str)) << text;
    }
}

TEST_F(HostLinkTest, onlyStrPresent_othersStayUnmapped)
{
    TestArea str(objectName("SORVAK_SHARED_STR_", "5"), kSharedStrSize);
    str.put(0, QByteArray("[C0]\r\n", 7));
    OpenSharedLink("5");
    EXPECT_TRUE(SharedAreaOpen(SharedArea::Str));
    EXPECT_FALSE(SharedAreaOpen(SharedArea::Info));
    EXPECT_FALSE(SharedAreaOpen(SharedArea::Data));
    EXPECT_FALSE(SharedAreaOpen(SharedArea::Comm));
    // Without INFO there is no name at all, which is not the same as the empty name of an INFO
    // area whose length byte is 0.
    EXPECT_FALSE(SharedDocName().has_value());
    EXPECT_FALSE(SharedPrivateClipboard());
    EXPECT_EQ(ReadSharedStr(), QStringLiteral("[C0]\r\n"));
}

TEST_F(HostLinkTest, areaOneByteTooSmall_countsAsAbsent)
{
    // Each round makes one area a byte short, such as COMM with 2055 of its 2056 bytes, and the
    // other three must still open.
    for (size_t small = 0; small < std::size(kAreas); ++small) {
        std::vector<std::unique_ptr<TestArea>> areas;
        for (size_t i = 0; i < std::size(kAreas); ++i)
            areas.push_back(std::make_unique<TestArea>(objectName(kAreas[i].prefix, "9"),
                                                       kAreas[i].size - (i == small ? 1 : 0)));
        const bool flag = OpenSharedLink("9");
        for (size_t i = 0; i < std::size(kAreas); ++i)
            EXPECT_EQ(!SharedAreaOpen(kAreas[i].area), i == small) << kAreas[small].prefix << " small, " << kAreas[i].prefix;
        // The flag tells about the last area that could be opened: COMM.
        EXPECT_EQ(flag, small != 3) << kAreas[small].prefix;
        CloseSharedLink();
    }
}

TEST_F(HostLinkTest, emptyObject_countsAsAbsent_largerOneIsMapped)
{
    TestArea info(objectName("SORVAK_SHARED_INFO_", "3"), 0);
    TestArea str(objectName("SORVAK_SHARED_STR_", "3"), kSharedStrSize + 4096);
    OpenSharedLink("3");
    EXPECT_FALSE(SharedAreaOpen(SharedArea::Info));
    EXPECT_TRUE(SharedAreaOpen(SharedArea::Str));
}

TEST_F(HostLinkTest, infoFields_docNameAndPrivateClipboard)
{
    TestArea info(objectName("SORVAK_SHARED_INFO_", "5"), kSharedInfoSize);
    // 0xF6 = ö in Windows-1250; the bytes after the length are not part of it.
    info.put(512, QByteArray("\x05K\xF6nyvXYZ", 9));
    // 7 and not 1: another value than 0 counts as set too.
    info.put(2337, QByteArray(1, char(7)));
    OpenSharedLink("5");
    EXPECT_EQ(SharedDocName(), QStringLiteral("Könyv"));
    EXPECT_TRUE(SharedPrivateClipboard());

    // The link stays open, so the changes must show without opening it again.
    info.put(512, QByteArray(1, char(0)));
    info.put(2337, QByteArray(1, char(0)));
    EXPECT_EQ(SharedDocName(), QString());
    EXPECT_FALSE(SharedPrivateClipboard());

    info.put(512, QByteArray(1, char(255)) + QByteArray(255, 'n'));
    EXPECT_EQ(SharedDocName(), QString(255, u'n'));
}

TEST_F(HostLinkTest, strWithoutZeroByte_isReadToTheEndOfTheArea)
{
    TestArea str(objectName("SORVAK_SHARED_STR_", "5"), kSharedStrSize);
    // With no zero byte anywhere, only the area's size can end the read, at 65536 characters.
    std::memset(str.data(), 'a', size_t(kSharedStrSize));
    OpenSharedLink("5");
    EXPECT_EQ(ReadSharedStr(), QString(kSharedStrSize, u'a'));
}

TEST_F(HostLinkTest, writeSharedStr_fitsExactlyOrIsRefused)
{
    TestArea str(objectName("SORVAK_SHARED_STR_", "5"), kSharedStrSize);
    OpenSharedLink("5");
    QString error;

    // 65533 characters + CR LF + zero byte = 65536: fits.
    const QStringList exact{QString(kSharedStrSize - 3, u'x')};
    ASSERT_TRUE(WriteSharedStr(exact, &error)) << error.toStdString();
    EXPECT_EQ(str.bytes(kSharedStrSize - 3, 3), QByteArray("\r\n\0", 3));

    // The area now holds this short text and, from byte 7 on, the x characters of the write
    // before; both are marks that a refused write must leave alone.
    std::memcpy(str.data(), "kept\r\n", 7);
    // 65534 characters + CR LF + zero byte = 65537, one more than the area holds.
    const QStringList tooLong{QString(kSharedStrSize - 2, u'y')};
    EXPECT_FALSE(WriteSharedStr(tooLong, &error));
    EXPECT_TRUE(error.contains("65537")) << error.toStdString();
    EXPECT_EQ(str.bytes(0, 7), QByteArray("kept\r\n", 7));
    EXPECT_EQ(str.data()[7], 'x') << "nothing of the long text was written";

    // Windows-1250 has the euro sign but not the second line's character; one such character
    // refuses the whole text, the good first line included.
    EXPECT_FALSE(WriteSharedStr({QStringLiteral("\u20AC ok"), QStringLiteral("\u4E2D")}, &error));
    // A zero character would end the text early for its reader, so it is refused as well. The
    // message counts lines from 1.
    EXPECT_FALSE(WriteSharedStr({QStringLiteral("a"), QString(QChar(0)) + "b"}, &error));
    EXPECT_TRUE(error.contains("line 2")) << error.toStdString();
    EXPECT_EQ(str.bytes(0, 7), QByteArray("kept\r\n", 7));

    ASSERT_TRUE(WriteSharedStr({QStringLiteral("[F1]"), QStringLiteral("SNAME=Cím")}, &error));
    // 6 bytes for [F1] with its line end, 9 for SNAME=Cím with í as the one byte ED, 2 for CR LF
    // and the zero byte make 18.
    EXPECT_EQ(str.bytes(0, 18), QByteArray("[F1]\r\nSNAME=C\xEDm\r\n\0", 18));
}

TEST_F(HostLinkTest, strNotMapped_readAndWriteDoNothing)
{
    // No object of this number exists, so the link has no text area: reads give no value, and the
    // write fails with a message.
    OpenSharedLink("5");
    EXPECT_FALSE(ReadSharedStr().has_value());
    QString error;
    EXPECT_FALSE(WriteSharedStr({"x"}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(TakeSharedStartText().has_value());
}

TEST_F(HostLinkTest, takeSharedStartText_onTheMappedArea)
{
    TestArea str(objectName("SORVAK_SHARED_STR_", "5"), kSharedStrSize);
    // The first line is the number of font names that follow, here 2; the lines after them are the
    // styles.
    const QByteArray hosted("2\r\nArial\r\nVerdana\r\n[C0]\r\nSNAME=K\xE9k\r\n");
    str.put(0, hosted + '\0');
    OpenSharedLink("5");
    const std::optional<HostStartText> start = TakeSharedStartText();
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(start->FontNames, QStringList({"Arial", "Verdana"}));
    EXPECT_EQ(start->StyleLines, QStringList({"[C0]", "SNAME=Kék"}));
    // The styles have moved to the front of the area, over the count and the font names, and end
    // with a zero byte of their own.
    EXPECT_EQ(str.bytes(0, 18), QByteArray("[C0]\r\nSNAME=K\xE9k\r\n\0", 18));
}

} // namespace sorvak
