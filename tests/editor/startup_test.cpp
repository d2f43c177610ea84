// Start-up in file mode and host mode, the texts, the help and the layout of
// the right-hand panel.
#include "editortestutil.h"

#include "style/conversionerror.h"

#include <sys/stat.h>

#include <QFileInfo>
#include <QHelpEvent>
#include <QToolTip>
#include <sys/mman.h>

namespace sorvak {

// With no arguments the editor runs in file mode on a default file beside the program. That file
// does not exist here, and this counts as an empty start and no error: the title has no brackets,
// yet Source() already holds the name that a later OK writes to.
TEST_F(EditorTest, start_noArgumentsNoDefaultFile_plainTitleEmptyListsFontPageNotDefined)
{
    TFormStyleEditor &w = Open({});
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Stílus szerkesztő"));
    EXPECT_EQ(w.Source().FileName(), programFolder + QStringLiteral("/sorvak2_hun.sty"));
    // No count can be negative, so a sum of 0 proves that the three lists are empty.
    EXPECT_EQ(w.ColorList().count() + w.FontList().count() + w.ParList().count(), 0);
    EXPECT_EQ(Child<QTabWidget>(w, "PageControl1")->currentWidget(), Child<QWidget>(w, "TabSheetFont"));
    // The note's parent must be the page on show, or NoteShown could not hold on the font page.
    EXPECT_EQ(Child<QPlainTextEdit>(w, "Memo")->parentWidget(), Child<QWidget>(w, "TabSheetFont"));
    EXPECT_TRUE(NoteShown(w));
    EXPECT_TRUE(Child<QToolButton>(w, "btnNewStyle")->isEnabled());
    EXPECT_FALSE(Child<QToolButton>(w, "btnDelete")->isEnabled());
    EXPECT_TRUE(w.StoresChanges());
    EXPECT_GT(Child<QComboBox>(w, "fsName")->count(), 0);   // the installed fonts
    EXPECT_EQ(w.width(), 440);
}

// The file has to be on disk before Open, because the start itself reads it. Unlike the start
// without a file, the title now carries the path in brackets and the note is gone, since a font
// style is there to show.
TEST_F(EditorTest, start_defaultFileExists_readAndNamedInTitle)
{
    const QString path = programFolder + QStringLiteral("/sorvak2_hun.sty");
    WriteCp1250(path, QString::fromUtf8(kSampleStyles));
    TFormStyleEditor &w = Open({});
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Stílus szerkesztő - [%1]").arg(path));
    EXPECT_EQ(w.ColorList().count(), 3);
    EXPECT_EQ(Child<QLineEdit>(w, "fsSName")->text(), QStringLiteral("Normál"));
    EXPECT_FALSE(NoteShown(w));
}

// The switch is given in lower case and still counts as a switch, while the path beside it must
// not be folded. File names here are case-sensitive, so a lowered name would find no file and the
// font list would stay at 0 instead of 3. A host window of 0 means file mode.
TEST_F(EditorTest, start_fileNameKeepsItsCase)
{
    const QString path = StyleFile(QStringLiteral("Mixed.Sty"), QString::fromUtf8(kSampleStyles));
    TFormStyleEditor &w = Open({QStringLiteral("/p=0"), path});
    EXPECT_EQ(w.Source().HostWindow(), 0);
    EXPECT_EQ(w.Source().FileName(), path);
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("/Mixed.Sty]")));
    EXPECT_EQ(w.FontList().count(), 3);
}

TEST_F(EditorTest, start_badSwitchValue_throwsExitCode2BeforeAnyWindow)
{
    // The window is built directly as a local, so the texts that the error message uses are set up
    // first.
    InitLanguageWith();
    try {
        TFormStyleEditor w(TEditorStart{programFile, {QStringLiteral("/P=x1")}});
        ADD_FAILURE() << "start-up went on";
    } catch (const TStartupError &e) {
        // A bad command line ends with code 2; input that cannot be read or parsed ends with code
        // 1, as the tests below expect.
        EXPECT_EQ(e.ExitCode(), 2);
        EXPECT_TRUE(e.Text().contains(QStringLiteral("/P=x1")));
    }
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().cbegin(), QApplication::topLevelWidgets().cend(),
                             [](QWidget *t) { return t->isVisible(); }));
}

// What is no regular file stops the start at once with a message that names
// it and why: nothing is opened that could block or grow without bound.
TEST_F(EditorTest, start_fifoDeviceOrFolder_refusedAtOnceNamingWhy)
{
    const QString fifo = dir.path() + QStringLiteral("/pipe.sty");
    // Opening a pipe for reading waits until a writer comes, and none does here, so a start that
    // opened it would hang the test. /dev/zero is the other trap: reading it never reaches an end.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        QString file;
        const char *why;
    } cases[] = {
        {fifo, "csővezeték"},
        {QStringLiteral("/dev/zero"), "eszköz"},
        {dir.path(), "mappa"},
    };
    for (const auto &c : cases) {
        try {
            Open({c.file});
            ADD_FAILURE() << "no error for " << c.file.toStdString();
        } catch (const TStartupError &e) {
            EXPECT_EQ(e.ExitCode(), 1);
            // The message is built as path, then the Hungarian for "not readable", then the
            // reason, so the path has to stand at the very front.
            EXPECT_TRUE(e.Text().startsWith(c.file + QStringLiteral(": nem olvasható: "))) << e.Text().toStdString();
            EXPECT_TRUE(e.Text().contains(QString::fromUtf8(c.why))) << e.Text().toStdString();
        }
        editor.reset();
    }
}

TEST_F(EditorTest, start_readerError_throwsExitCode1NamingFileLineAndText_fileUntouched)
{
    const QString text = QStringLiteral("[C0]\r\nSNAME=A\r\nCOLOR=$FF\r\n[F0]\r\nSIZE=zwölf\r\n");
    const QString path = StyleFile(QStringLiteral("bad.sty"), text);
    InitLanguageWith();
    try {
        TFormStyleEditor w(TEditorStart{programFile, {path}});
        ADD_FAILURE() << "start-up went on";
    } catch (const TStartupError &e) {
        EXPECT_EQ(e.ExitCode(), 1);
        EXPECT_TRUE(e.Text().contains(path)) << e.Text().toStdString();
        EXPECT_TRUE(e.Text().contains(QStringLiteral(", 5. sor: "))) << e.Text().toStdString();
        EXPECT_TRUE(e.Text().contains(QStringLiteral("zwölf"))) << e.Text().toStdString();
    }
    // A failed start must not write the file back, not even the part that was read without error.
    EXPECT_EQ(ReadCp1250(path), text);
}

// The reader's own words in a Hungarian window come in Hungarian too, through
// the translator of the core libraries' messages.
TEST_F(EditorTest, start_readerErrors_inHungarian)
{
    const struct {
        const char *text;
        const char *message;
    } cases[] = {
        {"[F0]\r\nSIZE=abc\r\n", "2. sor: „abc” nem érvényes egész szám"},
        {"[P0]\r\nCHARGAP=x\r\n", "2. sor: „x” nem érvényes lebegőpontos szám"},
        {"[C0]\r\n\r\n[C31999]\r\n", "3. sor: „31999” nem érvényes stílussorszám (0 és 31998 között)"},
        {"[C0]\r\nCOLOR=$FF\r\n\r\n[F0]\r\nCOLOR=C7\r\n", "5. sor: „C7” a definiált színstílusokon túli színstílust nevez meg"},
    };
    InitLanguageWith();
    for (const auto &c : cases) {
        const QString path = StyleFile(QStringLiteral("bad.sty"), QString::fromUtf8(c.text));
        try {
            TFormStyleEditor w(TEditorStart{programFile, {path}});
            ADD_FAILURE() << "start-up went on: " << c.text;
        } catch (const TStartupError &e) {
            // The whole text is compared, so nothing may stand between the path and the line
            // number or follow the reader's words.
            EXPECT_EQ(e.Text(), path + QStringLiteral(", ") + QString::fromUtf8(c.message)) << e.Text().toStdString();
        }
    }
    // The whole message, as an error that escapes a handler shows it.
    EXPECT_EQ(ConversionError(ConversionError::Kind::Integer, QStringLiteral("abc"), 2).fullMessage(),
              QStringLiteral("„abc” nem érvényes egész szám (2. sor)"));
}

// A missing file is accepted as an empty start, so this failure needs a name that exists and still
// gives no text.
TEST_F(EditorTest, start_styleFileUnreadable_throwsExitCode1NamingFile)
{
    // A folder exists under the name but cannot be read as a file.
    const QString path = dir.path() + QStringLiteral("/folder.sty");
    QDir().mkpath(path);
    InitLanguageWith();
    try {
        TFormStyleEditor w(TEditorStart{programFile, {path}});
        ADD_FAILURE() << "start-up went on";
    } catch (const TStartupError &e) {
        EXPECT_EQ(e.ExitCode(), 1);
        EXPECT_TRUE(e.Text().contains(path)) << e.Text().toStdString();
    }
}

TEST_F(EditorTest, start_shaWithoutP_fileModeNoAreaOpenedFontBoxEmpty)
{
    MakeHost(QStringLiteral("3"), {QStringLiteral("Arial")}, {QStringLiteral("[C0]"), QStringLiteral("SNAME=Host")});
    // The leading 1 would be a font count in a host's text, and taking it as one would swallow the
    // [C0] line after it. In file mode it must be left alone, so SNAME=File still lands in colour
    // style 0.
    const QString path = StyleFile(QStringLiteral("x.sty"), QStringLiteral("1\r\n[C0]\r\nSNAME=File\r\n"));
    TFormStyleEditor &w = Open({QStringLiteral("/SHA=3"), path});
    EXPECT_EQ(w.Source().HostWindow(), 0);
    EXPECT_FALSE(SharedAreaOpen(SharedArea::Str));
    // Neither the installed fonts nor the host's Arial may appear: the link number alone is enough
    // to keep the installed ones out.
    EXPECT_EQ(Child<QComboBox>(w, "fsName")->count(), 0);
    ASSERT_NE(w.ColorList().at(0), nullptr);
    EXPECT_EQ(w.ColorList().at(0)->SName, QStringLiteral("File"));
    // The count and font lines are still in front, which shows that the editor did not take them
    // off as it does in host mode.
    EXPECT_EQ(HostStrText(), QStringLiteral("1\r\nArial\r\n[C0]\r\nSNAME=Host\r\n"));
}

// The host puts a count and that many font names in front of the style text. The start moves those
// names into the font box and writes the rest back to STR, so the area holds plain style text from
// then on.
TEST_F(EditorTest, start_hostMode_fontsFromFrontStyleTextRestWrittenBackTitleWithDocName)
{
    MakeHost(QStringLiteral("5"), {QStringLiteral("Arial"), QStringLiteral("Tahoma")},
             {QStringLiteral("[F1]"), QStringLiteral("NAME=Tahoma"), QStringLiteral("SNAME=Host font")});
    TFormStyleEditor &w = Open({QStringLiteral("/P=4711"), QStringLiteral("/SHA=5")});
    EXPECT_EQ(w.Source().HostWindow(), 4711);
    EXPECT_EQ(w.Source().LinkNumber(), 5);
    EXPECT_TRUE(w.Source().FileName().isEmpty());
    EXPECT_EQ(ComboItems(Child<QComboBox>(w, "fsName")), (QStringList{QStringLiteral("Arial"), QStringLiteral("Tahoma")}));
    // The number in the header is the index in the list, so [F1] fills place 1 even though no [F0]
    // was given.
    ASSERT_NE(w.FontList().at(1), nullptr);
    EXPECT_EQ(w.FontList().at(1)->SName, QStringLiteral("Host font"));
    EXPECT_EQ(HostStrText(), QStringLiteral("[F1]\r\nNAME=Tahoma\r\nSNAME=Host font\r\n"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Stílus szerkesztő - [Könyv]"));
    EXPECT_EQ(Child<QWidget>(w, "Panel1")->palette().color(QPalette::Window), QColor(0, 128, 150));
}

TEST_F(EditorTest, start_hostTextWithoutFontCount_nothingRemovedRewrittenWithCrLf)
{
    QString error;
    ASSERT_TRUE(host.Create(QStringLiteral("6"), &error));
    const QByteArray raw = "[C0]\nSNAME=Lf\nCOLOR=$FF\n";
    // The extra byte copies the closing zero of the QByteArray, which ends the text inside the
    // area.
    memcpy(host.View(SharedArea::Str), raw.constData(), size_t(raw.size()) + 1);
    TFormStyleEditor &w = Open({QStringLiteral("/P=1"), QStringLiteral("/SHA=6")});
    EXPECT_EQ(Child<QComboBox>(w, "fsName")->count(), 0);
    ASSERT_NE(w.ColorList().at(0), nullptr);
    EXPECT_EQ(w.ColorList().at(0)->SName, QStringLiteral("Lf"));
    // The text is written back even when there were no font lines to remove, and the bare LF ends
    // become CR LF on the way.
    EXPECT_EQ(HostStrText(), QStringLiteral("[C0]\r\nSNAME=Lf\r\nCOLOR=$FF\r\n"));
    // No INFO area content: the name is empty but INFO is mapped.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Stílus szerkesztő - []"));
}

// No host area was made for link 77, and the start still goes through. The title has no brackets
// at all here, whereas a mapped but empty INFO gives "[]".
TEST_F(EditorTest, start_hostAreasMissing_plainTitleEmptyTextAndFontBox)
{
    TFormStyleEditor &w = Open({QStringLiteral("/P=9"), QStringLiteral("/SHA=77")});
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Stílus szerkesztő"));
    EXPECT_EQ(Child<QComboBox>(w, "fsName")->count(), 0);
    EXPECT_EQ(w.FontList().count(), 0);
}

TEST_F(EditorTest, start_hostStrMissing_titleStillNamesDocument)
{
    MakeHost(QStringLiteral("9"), {}, {QStringLiteral("[C0]")});
    // The host made every area but STR.
    for (const QString &name : host.CreatedNames())
        if (name.contains(QStringLiteral("STR")))
            shm_unlink(name.toLocal8Bit().constData());
    TFormStyleEditor &w = Open({QStringLiteral("/P=1"), QStringLiteral("/SHA=9")});
    EXPECT_FALSE(SharedAreaOpen(SharedArea::Str));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Stílus szerkesztő - [Könyv]"));
    EXPECT_EQ(Child<QComboBox>(w, "fsName")->count(), 0);
    EXPECT_EQ(w.ColorList().count(), 0);
}

// In host mode without the host's text (no link, or STR missing) the user is
// told once the window shows, and OK says that nothing went back instead of
// closing as if it had.
TEST_F(EditorTest, hostModeWithoutText_toldAtStart_okReportsNothingReturned)
{
    for (const QStringList &args : {QStringList{QStringLiteral("/P=5")},
                                    QStringList{QStringLiteral("/P=5"), QStringLiteral("/SHA=78")}}) {
        SCOPED_TRACE(args.join(u' ').toStdString());
        errors.clear();
        TFormStyleEditor &w = Open(args);
        // The message comes after the window is shown, so the event loop has to run before it can
        // be seen; the wait gives up after 2 seconds.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !errors.isEmpty(); }, 2000));
        EXPECT_EQ(errors, QStringList{LangText(Txt::MsgHostTextUnusable)});
        QTest::mouseClick(Child<QToolButton>(w, "btnOk"), Qt::LeftButton);
        // One message from the start and one from OK: a third would mean that the start message
        // was repeated.
        EXPECT_EQ(errors.size(), 2);
        EXPECT_EQ(errors.back(), LangText(Txt::MsgNothingReturned));
        EXPECT_TRUE(w.isVisible());
        editor.reset();
    }
}

// The reader fails after STR has been mapped, inside the constructor. The window's destructor does
// not run for an object whose constructor throws, so the link must be closed on the way out by
// other means.
TEST_F(EditorTest, start_hostReaderError_exitCode1AndLinkClosed)
{
    MakeHost(QStringLiteral("8"), {}, {QStringLiteral("[F0]"), QStringLiteral("SIZE=x")});
    InitLanguageWith();
    try {
        TFormStyleEditor w(TEditorStart{programFile, {QStringLiteral("/P=1"), QStringLiteral("/SHA=8")}});
        ADD_FAILURE() << "start-up went on";
    } catch (const TStartupError &e) {
        EXPECT_EQ(e.ExitCode(), 1);
        EXPECT_TRUE(e.Text().contains(QStringLiteral("A gazdaprogram stílusszövege, 2. sor: "))) << e.Text().toStdString();
    }
    EXPECT_FALSE(SharedAreaOpen(SharedArea::Str));
}

TEST_F(EditorTest, texts_defaultsWithoutLanguageFile_accessKeysKept)
{
    TFormStyleEditor &w = Open({});
    EXPECT_EQ(Child<QLabel>(w, "Label16")->text(), QStringLiteral("Azonosító:"));
    // The & must survive in the text, since Qt takes the access key from it.
    EXPECT_EQ(Child<QLabel>(w, "Label4")->text(), QStringLiteral("&Előtte:"));
    EXPECT_EQ(Child<QGroupBox>(w, "GroupBox1")->title(), QStringLiteral(" Stílus "));
    EXPECT_EQ(Child<QTabWidget>(w, "PageControl1")->tabText(2), QStringLiteral("Bekezdések"));
    EXPECT_EQ(Child<QPlainTextEdit>(w, "Memo")->toPlainText().split(u'\n').size(), 5);
    EXPECT_TRUE(Child<QPlainTextEdit>(w, "Memo")->toPlainText().split(u'\n').at(1).isEmpty());
    EXPECT_EQ(ComboItems(Child<QComboBox>(w, "psAlign")).last(), QStringLiteral("Folytatódó sorkizárt"));
    ASSERT_EQ(Child<TmOwnerDrawCombo>(w, "coCharset")->count(), 19);
    EXPECT_EQ(Child<TmOwnerDrawCombo>(w, "coCharset")->itemText(0), QStringLiteral("1=alapértelmezett"));
    EXPECT_EQ(Child<TmOwnerDrawCombo>(w, "coCharset")->itemText(18), QStringLiteral("163=vietnámi"));
    EXPECT_EQ(Child<QToolButton>(w, "btnOk")->toolTip(), QStringLiteral("Stílus fájl mentése"));
    EXPECT_EQ(Child<TmShape>(w, "Shape7")->toolTip(), QStringLiteral("számérték képpontban"));
    EXPECT_EQ(Child<TIntEdit>(w, "psSpBefore")->toolTip(), QStringLiteral("Számérték képpontban"));
    EXPECT_EQ(Child<QLineEdit>(w, "psTabs")->toolTip(), QStringLiteral("Képpontban mért számértékek felsorolása"));
    EXPECT_EQ(Child<TmFontSample>(w, "ImgSample")->toolTip(), QStringLiteral("Minta szöveg"));
    // Those two hints are never shown; the number boxes' are.
    const struct {
        QWidget *widget;
        int page;
        bool shown;
    } hints[] = {{Child<TIntEdit>(w, "psSpBefore"), 2, true}, {Child<QLineEdit>(w, "psTabs"), 2, false}, {Child<TmFontSample>(w, "ImgSample"), 1, false}};
    for (const auto &h : hints) {
        ShowPage(h.page);
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), h.widget->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(h.widget, &help);
        // A tip left over from the widget before cannot pass for a new one, because the three hint
        // texts differ. The psTabs check therefore holds even if the psSpBefore tip is still up.
        EXPECT_EQ(QToolTip::text() == h.widget->toolTip(), h.shown) << h.widget->objectName().toStdString();
    }
    QToolTip::hideText();
}

TEST_F(EditorTest, texts_fromLanguageFile)
{
    // The language file must be in place before the window is built. A | in a text stands for a
    // line break, and the texts hold the bare words: the code adds the spaces round "Colour" and
    // the "0=" before "Western".
    InitLanguageWith(QStringLiteral("CharSet=238\r\n3000=Style editor\r\n3104=one|two\r\n3102=Id:\r\n"
                                    "3201=Colour\r\n161=Western\r\n3410a=Left\r\n3113=Save|the file\r\n"));
    const QString path = StyleFile(QStringLiteral("s.sty"), QStringLiteral("[C0]\r\n"));
    TFormStyleEditor &w = Open({path});
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Style editor - [%1]").arg(path));
    EXPECT_EQ(Child<QPlainTextEdit>(w, "Memo")->toPlainText(), QStringLiteral("one\ntwo"));
    EXPECT_EQ(Child<QLabel>(w, "Label11")->text(), QStringLiteral("Id:"));
    EXPECT_EQ(Child<QGroupBox>(w, "gbColor")->title(), QStringLiteral(" Colour "));
    EXPECT_EQ(Child<TmOwnerDrawCombo>(w, "coCharset")->itemText(1), QStringLiteral("0=Western"));
    EXPECT_EQ(Child<QComboBox>(w, "psAlign")->itemText(0), QStringLiteral("Left"));
    // A tooltip breaks its lines at LF only.
    EXPECT_EQ(Child<QToolButton>(w, "btnOk")->toolTip(), QStringLiteral("Save\nthe file"));
}

TEST_F(EditorTest, panel1Resize_stacksButtonsFromTheBottom)
{
    TFormStyleEditor &w = Open({});
    ShowPage(0);
    // The positions below depend on this height, so the test stops here if it differs.
    ASSERT_EQ(w.height(), 235);
    EXPECT_EQ(Child<QWidget>(w, "Panel1")->height(), 235);
    // Cancel sits 38 pixels above the bottom, 235 - 38 = 197, and the buttons above it follow in
    // steps of 34: 163, 129, 95.
    EXPECT_EQ(Child<QToolButton>(w, "btnCancel")->y(), 197);
    EXPECT_EQ(Child<QToolButton>(w, "btnOk")->y(), 163);
    EXPECT_EQ(Child<QToolButton>(w, "btnNewStyle")->y(), 129);
    EXPECT_EQ(Child<QToolButton>(w, "btnDelete")->y(), 95);
    EXPECT_EQ(Child<TmImage>(w, "ImageLogo")->geometry(), QRect(5, 5, 40, 40));
    // The panel's left edge plus its width, 390 + 50, gives the window width of 440. The 40-pixel
    // logo with 5 pixels on either side fills those 50.
    EXPECT_EQ(Child<QWidget>(w, "Panel1")->geometry(), QRect(390, 0, 50, 235));
}

// The counterpart of the fixed colour that the panel takes in host mode: here it follows the
// application's palette.
TEST_F(EditorTest, panel1_fileModeButtonFace)
{
    TFormStyleEditor &w = Open({});
    EXPECT_EQ(Child<QWidget>(w, "Panel1")->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
}

TEST_F(EditorTest, help_f1ContextByPage_logoOpensHelpFile)
{
    // The temporary QFile creates an empty file and closes it at the end of the statement, before
    // the editor starts.
    QFile(programFile + QStringLiteral(".hlp")).open(QIODevice::WriteOnly);
    TFormStyleEditor &w = Open({});
    EXPECT_EQ(w.HelpFile, programFile + QStringLiteral(".hlp"));
    w.activateWindow();
    // Keyboard focus takes effect in the active window, so the F1 presses below have to wait for
    // it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const struct {
        int page;
        QWidget *focus;
        int context;
    } cases[] = {{0, Child<QLineEdit>(w, "csSName"), 2000}, {1, Child<TIntEdit>(w, "fsSize"), 2010}, {2, Child<QLineEdit>(w, "psTabs"), 2020}};
    for (const auto &c : cases) {
        ShowPage(c.page);
        // A disabled widget accepts no focus, and no style is defined here, so the field is
        // enabled by hand before F1 is pressed in it.
        c.focus->setEnabled(true);
        c.focus->setFocus();
        QTest::keyClick(c.focus, Qt::Key_F1);
        ASSERT_FALSE(helps.empty());
        EXPECT_EQ(helps.back().context, c.context) << c.page;
        EXPECT_EQ(helps.back().file, w.HelpFile);
    }
    // Dropping the F1 requests makes the count of 1 below stand for the click on the logo alone,
    // which asks for context 0 and not for a page's number.
    helps.clear();
    QTest::mouseClick(Child<TmImage>(w, "ImageLogo"), Qt::LeftButton);
    ASSERT_EQ(helps.size(), 1u);
    EXPECT_EQ(helps[0].context, 0);
}

} // namespace sorvak
