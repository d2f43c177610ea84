// The window's source of style text on its own: what it reads from a file
// or the host, how long it holds the host link and the file's lock, and the
// order in which OK's write asks and writes on both sides.
#include "editortestutil.h"

#include "editor/stylesource.h"
#include "host/hostnotify.h"
#include "lang/langtexts.h"
#include "style/conversionerror.h"
#include "style/stylereader.h"

#include <QFileInfo>

namespace sorvak {

class StyleSourceTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        InitLanguageWith();
    }
    void TearDown() override
    {
        qunsetenv(kRuntimeDirVariable);
        EditorTest::TearDown();
    }
    void BindHost(qint32 handle)
    {
        QString error;
        ASSERT_TRUE(endpoint.Bind(handle, &error)) << error.toStdString();
        qputenv(kRuntimeDirVariable, endpoint.Folder().toLocal8Bit());
    }
    HostEndpoint endpoint;
};

TEST_F(StyleSourceTest, read_fileOrHost_textCaptionFontsAndNotes)
{
    MakeHost(QStringLiteral("5"), {QStringLiteral("Arial"), QStringLiteral("Tahoma")},
             {QStringLiteral("[F1]"), QStringLiteral("SNAME=Host font")}, QStringLiteral("Kémia 9"));
    const QString book = StyleFile(QStringLiteral("book.sty"), QStringLiteral("[C0]\r\nSNAME=A\r\n"));
    const QString missing = dir.path() + QStringLiteral("/new.sty");
    const QString hostText = LangText(Txt::MsgHostStyleText);
    const struct {
        const char *name;
        QStringList args;
        QString text;
        QString caption;   // null: the editor's name alone
        std::optional<QStringList> fonts;
        QString textName;
        bool hostNote;
    } cases[] = {
        {"file", {book}, QStringLiteral("[C0]\r\nSNAME=A\r\n"), book, std::nullopt, book, false},
        {"file not made yet", {missing}, QString(), QString(), std::nullopt, missing, false},
        // A link number asks for the host's fonts even without a host.
        {"file with a link number", {QStringLiteral("/SHA=5"), book}, QStringLiteral("[C0]\r\nSNAME=A\r\n"), book,
         QStringList(), book, false},
        {"host", {QStringLiteral("/P=4711"), QStringLiteral("/SHA=5")}, QStringLiteral("[F1]\r\nSNAME=Host font\r\n"),
         QStringLiteral("Kémia 9"), QStringList{QStringLiteral("Arial"), QStringLiteral("Tahoma")}, hostText, false},
        {"host without a link number", {QStringLiteral("/P=4711")}, QString(), QString(), std::nullopt, hostText, true},
        {"host whose areas are missing", {QStringLiteral("/P=4711"), QStringLiteral("/SHA=79")}, QString(), QString(),
         QStringList(), hostText, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TStyleSource source(ParseCommandLine(c.args), programFile);
        EXPECT_EQ(source.Read(), c.text);
        EXPECT_EQ(source.CaptionName().isNull(), c.caption.isNull());
        EXPECT_EQ(source.CaptionName(), c.caption);
        EXPECT_EQ(source.Fonts(), c.fonts);
        EXPECT_EQ(source.TextName(), c.textName);
        EXPECT_EQ(source.HostTextNote().isEmpty(), !c.hostNote);
        EXPECT_FALSE(source.ViewOnly());
        EXPECT_TRUE(source.FileNotes().isEmpty());
    }
    // The host's text went back into STR without its font list.
    EXPECT_EQ(HostStrText(), QStringLiteral("[F1]\r\nSNAME=Host font\r\n"));
}

// The link is open from the source's making until it goes, however it goes;
// the file's lock likewise, also when the file does not read.
TEST_F(StyleSourceTest, linkAndLock_heldWhileTheSourceLives_releasedWhenItGoesOnAnErrorToo)
{
    MakeHost(QStringLiteral("12"), {}, {QStringLiteral("[F0]"), QStringLiteral("SIZE=x")});
    try {
        TStyleSource source(ParseCommandLine({QStringLiteral("/P=1"), QStringLiteral("/SHA=12")}), programFile);
        EXPECT_TRUE(SharedAreaOpen(SharedArea::Str)) << "opened before the text is read";
        StyleLists lists;
        ReadStyleText(source.Read(), &lists.ColorList, &lists.FontList, &lists.ParList, nullptr);
        ADD_FAILURE() << "the reader took SIZE=x";
    } catch (const ConversionError &) {
    }
    EXPECT_FALSE(SharedAreaOpen(SharedArea::Str));

    {
        TStyleSource source(ParseCommandLine({QStringLiteral("/P=1"), QStringLiteral("/SHA=12")}), programFile);
        source.Read();
        source.CloseLink();
        EXPECT_FALSE(SharedAreaOpen(SharedArea::Str)) << "closed with the window, before the source goes";
    }

    const QString folder = dir.path() + QStringLiteral("/folder.sty");
    QDir().mkpath(folder);
    const QString lock = dir.path() + QStringLiteral("/.folder.sty.lock");
    {
        TStyleSource source(ParseCommandLine({folder}), programFile);
        EXPECT_THROW(source.Read(), TStartupError);
        EXPECT_TRUE(QFileInfo::exists(lock));
    }
    EXPECT_FALSE(QFileInfo::exists(lock));
}

// Host mode with a file beside it: the file's question comes before the host
// hears anything; No leaves both sides as they were, Yes gives both the same
// bytes and then the notifications.
TEST_F(StyleSourceTest, write_hostWithFile_fileAskedFirst_thenBothTheSameBytes)
{
    BindHost(4250);
    MakeHost(QStringLiteral("17"), {}, {QStringLiteral("[C0]"), QStringLiteral("SNAME=H")});
    const QString path = StyleFile(QStringLiteral("copy.sty"), QStringLiteral("[C0]\r\n"));
    TStyleSource source(ParseCommandLine({QStringLiteral("/P=4250"), QStringLiteral("/SHA=17"), path}), programFile);
    source.Read();
    // Another program writes the file after the start.
    WriteCp1250(path, QStringLiteral("[C0]\r\nSNAME=Other\r\n"));
    const QString started = HostStrText();
    const QStringList lines{QStringLiteral("[C0]"), QStringLiteral("SNAME=Szerkesztett"), QString()};
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        QStringList asked, reported;
        const TSourceDialogs dialogs{[&](const QString &question) {
                                         asked << question;
                                         return yes;
                                     },
                                     [&](const QString &error) { reported << error; }};
        EXPECT_EQ(source.Write(lines, dialogs), yes);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked[0].contains(QStringLiteral("megváltozott"))) << asked[0].toStdString();
        EXPECT_TRUE(reported.isEmpty()) << reported.join(u'\n').toStdString();
        if (!yes) {
            EXPECT_EQ(ReadCp1250(path), QStringLiteral("[C0]\r\nSNAME=Other\r\n"));
            EXPECT_EQ(HostStrText(), started);
            EXPECT_TRUE(endpoint.TakeWaiting().isEmpty());
        }
    }
    const QString written = QStringLiteral("[C0]\r\nSNAME=Szerkesztett\r\n\r\n");
    EXPECT_EQ(ReadCp1250(path), written);
    EXPECT_EQ(HostStrText(), written);
    EXPECT_EQ(endpoint.TakeWaiting().size(), 3);
}

} // namespace sorvak
