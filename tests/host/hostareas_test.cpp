/*
 * Checks the host's side of the link on real shared-memory objects, which are looked at again
 * through descriptors opened by name, so the checks do not lean on the class that made them. The
 * tests follow an area's life: a create that succeeds or leaves nothing of its own behind, reads
 * and writes that check the size first, and removal by call or by destructor. The last two turn to
 * the contents, first the layout in a plain buffer, then a round trip in which the editor's
 * functions read what the host's functions filled in.
 */
#include "host/hostareas.h"

#include "host/strtext.h"
#include "hosttestutil.h"

#include <sys/stat.h>

namespace sorvak {

using HostAreasTest = HostLinkTest;

TEST_F(HostAreasTest, create_makesFourPrivateZeroedAreasOfTheirSizes_removeDeletesThem)
{
    HostAreas areas;
    QString error;
    ASSERT_TRUE(areas.Create("21", &error)) << error.toStdString();
    // The order must follow the values of SharedArea, since int(area) picks the prefix.
    const char *prefixes[] = {"SORVAK_SHARED_INFO_", "SORVAK_SHARED_DATA_", "SORVAK_SHARED_STR_", "SORVAK_SHARED_COMM_"};
    for (SharedArea area : kSharedAreas) {
        const QString name = objectName(prefixes[int(area)], "21");
        const int fd = shm_open(name.toLocal8Bit().constData(), O_RDONLY, 0);
        ASSERT_GE(fd, 0) << name.toStdString();
        struct stat st {};
        ASSERT_EQ(fstat(fd, &st), 0);
        close(fd);
        EXPECT_EQ(st.st_size, SharedAreaSize(area)) << name.toStdString();
        EXPECT_EQ(st.st_mode & 0777, 0600u) << name.toStdString();
        ASSERT_NE(areas.View(area), nullptr);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(areas.View(area)), SharedAreaSize(area)),
                  QByteArray(SharedAreaSize(area), '\0'));
    }
    EXPECT_EQ(areas.CreatedNames().size(), 4);
    EXPECT_EQ(areas.Read(SharedArea::Comm, &error), QByteArray(kSharedCommSize, '\0')) << error.toStdString();
    areas.Remove();
    for (const char *p : prefixes)
        EXPECT_FALSE(ObjectExists(objectName(p, "21"))) << p;
}

TEST_F(HostAreasTest, existingArea_failsNamingIt_removesOnlyItsOwn)
{
    // The mark put into this object would be lost if Create cleared or reused an area it found in
    // place.
    TestArea str(objectName("SORVAK_SHARED_STR_", "22"), 100);
    str.put(0, "mine");
    {
        HostAreas areas;
        QString error;
        EXPECT_FALSE(areas.Create("22", &error));
        EXPECT_TRUE(error.contains(objectName("SORVAK_SHARED_STR_", "22"))) << error.toStdString();
        EXPECT_TRUE(error.contains("already exists")) << error.toStdString();
        // Empty before the destructor has run: the failed Create itself takes back what it had
        // made.
        EXPECT_TRUE(areas.CreatedNames().isEmpty());
    }
    EXPECT_FALSE(ObjectExists(objectName("SORVAK_SHARED_INFO_", "22")));
    EXPECT_FALSE(ObjectExists(objectName("SORVAK_SHARED_DATA_", "22")));
    EXPECT_FALSE(ObjectExists(objectName("SORVAK_SHARED_COMM_", "22")));
    ASSERT_TRUE(ObjectExists(objectName("SORVAK_SHARED_STR_", "22")));
    EXPECT_EQ(str.bytes(0, 4), QByteArray("mine"));
}

TEST_F(HostAreasTest, destructor_removesTheAreas)
{
    {
        HostAreas areas;
        QString error;
        ASSERT_TRUE(areas.Create("23", &error));
    }
    EXPECT_FALSE(ObjectExists(objectName("SORVAK_SHARED_STR_", "23")));
    // What was made goes, also when the names of the link have changed
    // since (as a test's own name prefix is taken back before its host
    // areas go): nothing is left behind to meet a later process of the
    // same number.
    QStringList made;
    {
        HostAreas areas;
        QString error;
        ASSERT_TRUE(areas.Create("24", &error));
        made = areas.CreatedNames();
        // The prefix changes while the areas still live, so a destructor that formed the names
        // anew would look for other objects and leave these behind.
        SetHostLinkNamePrefix(QString());
    }
    SetHostLinkNamePrefix(TestNamePrefix());
    ASSERT_EQ(made.size(), 4);
    for (const QString &name : made)
        EXPECT_FALSE(ObjectExists(name)) << name.toStdString();
}

// Reads and writes go through the descriptors after a size check: an area
// someone cut shorter fails with its name and size (never a fault, and a
// write does not grow it back); a grown one still reads.
TEST_F(HostAreasTest, readAndWrite_areaCutOrGrown_failsNamingItNeverFaults)
{
    // size is what the area is cut or grown to from outside, and usable tells whether reads and
    // writes must still work.
    struct Case {
        SharedArea area;
        const char *prefix;
        off_t size;
        bool usable;
    } cases[] = {
        {SharedArea::Str, "SORVAK_SHARED_STR_", 0, false},
        {SharedArea::Str, "SORVAK_SHARED_STR_", 5, false},
        {SharedArea::Str, "SORVAK_SHARED_STR_", kSharedStrSize - 1, false},
        {SharedArea::Info, "SORVAK_SHARED_INFO_", 100, false},
        {SharedArea::Str, "SORVAK_SHARED_STR_", kSharedStrSize + 4096, true},
    };
    for (const Case &c : cases) {
        HostAreas areas;
        QString error;
        ASSERT_TRUE(areas.Create("25", &error)) << error.toStdString();
        ASSERT_TRUE(areas.Write(c.area, "before", &error)) << error.toStdString();
        const QString name = objectName(c.prefix, "25");
        const int fd = shm_open(name.toLocal8Bit().constData(), O_RDWR, 0);
        ASSERT_GE(fd, 0);
        // This goes past HostAreas, as another process would. Cut to 0, the mapping has no page
        // behind it, and touching it would raise SIGBUS.
        ASSERT_EQ(ftruncate(fd, c.size), 0);
        const std::optional<QByteArray> read = areas.Read(c.area, &error);
        const bool written = areas.Write(c.area, "after", &error);
        struct stat st {};
        ASSERT_EQ(fstat(fd, &st), 0);
        close(fd);
        EXPECT_EQ(st.st_size, c.size) << c.size;
        if (c.usable) {
            ASSERT_TRUE(read.has_value()) << error.toStdString();
            // The 4096 bytes added to the area are left out of the result.
            EXPECT_EQ(read->size(), SharedAreaSize(c.area));
            EXPECT_TRUE(read->startsWith("before"));
            EXPECT_TRUE(written) << error.toStdString();
        } else {
            EXPECT_FALSE(read.has_value()) << c.size;
            EXPECT_FALSE(written) << c.size;
            EXPECT_EQ(error,
                      QStringLiteral("the shared area %1 has shrunk to %2 of its %3 bytes (cut by another process)")
                          .arg(name)
                          .arg(c.size)
                          .arg(SharedAreaSize(c.area)));
        }
    }
    HostAreas none;
    QString error;
    EXPECT_FALSE(none.Read(SharedArea::Str, &error).has_value());
    EXPECT_TRUE(error.endsWith("is not open")) << error.toStdString();
}

TEST_F(HostAreasTest, fillHostInfo_layoutAndLimits)
{
    // The 0xEE filling tells the bytes that are written from those left alone, such as 511 just
    // before the name.
    std::vector<quint8> info(size_t(kSharedInfoSize), 0xEE);
    QString error;
    ASSERT_TRUE(FillHostInfo(info.data(), QStringLiteral("Kémia 1"), true, &error));
    // The name is a length byte at 512 and then one byte a character: "Kémia 1" has 7, so 07 comes
    // first and é is the single byte E9.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(info.data()) + 512, 8), QByteArray("\x07K\xE9mia 1"));
    EXPECT_EQ(info[2337], 1);
    EXPECT_EQ(info[511], 0xEE);

    // 255 is the most one length byte can tell; 256 must fail, not wrap to 0. The buffer is used
    // again, so the flag at 2337 has to go from 1 back to 0.
    ASSERT_TRUE(FillHostInfo(info.data(), QString(255, u'd'), false, &error));
    EXPECT_EQ(info[512], 255);
    EXPECT_EQ(info[2337], 0);
    EXPECT_FALSE(FillHostInfo(info.data(), QString(256, u'd'), false, &error));
    EXPECT_TRUE(error.contains("256")) << error.toStdString();
    EXPECT_FALSE(FillHostInfo(info.data(), QStringLiteral("\u4E2D"), false, &error));
}

TEST_F(HostAreasTest, hostFillsAndEditorTakes_roundTrip)
{
    HostAreas areas;
    QString error;
    ASSERT_TRUE(areas.Create("24", &error));
    ASSERT_TRUE(FillHostInfo(areas.View(SharedArea::Info), QStringLiteral("Fizika"), true, &error));
    ASSERT_TRUE(FillHostStr(areas.View(SharedArea::Str), kSharedStrSize, {"Arial", "Tahoma"}, {"[C0]", "SNAME=Zöld"},
                            &error));
    // The editor's functions now open the same objects by number. TearDown closes the link only
    // after areas has gone, which works because a mapping outlives the removal of its name.
    OpenSharedLink("24");
    EXPECT_EQ(SharedDocName(), QStringLiteral("Fizika"));
    EXPECT_TRUE(SharedPrivateClipboard());
    const std::optional<HostStartText> start = TakeSharedStartText();
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(start->FontNames, QStringList({"Arial", "Tahoma"}));
    EXPECT_EQ(start->StyleLines, QStringList({"[C0]", "SNAME=Zöld"}));
    // Taking the start text also rewrites the area: the font names are gone from the host's view
    // and the style lines remain, each ended by CR LF.
    EXPECT_EQ(ReadStrText(areas.View(SharedArea::Str), kSharedStrSize), QStringLiteral("[C0]\r\nSNAME=Zöld\r\n"));
}

} // namespace sorvak
