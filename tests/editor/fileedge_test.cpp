// The window at the file's edge: another program writing or replacing the
// file while it is open, a second editor of the same file, a file of another
// kind, a name that is not UTF-8, and the host without its INFO area.
#include "editortestutil.h"

#include "base/filename.h"
#include "dialogs/msgboxflags.h"
#include "host/hostnotify.h"
#include "lang/langtexts.h"

#include <QScopeGuard>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>

namespace sorvak {

namespace {
struct Question {
    QString text;
    quint32 flags;
};
}

class FileEdgeTest : public EditorTest
{
protected:
    // Answers the window's questions in turn from answers (No once they run
    // out) and keeps them.
    void Answer(TFormStyleEditor &, QList<int> answers)
    {
        answerWith = [this, answers](const QString &text, quint32 flags) mutable {
            asked.append({text, flags});
            if ((flags & 0xF) == MB_OK)
                return IDOK;
            return answers.isEmpty() ? IDNO : answers.takeFirst();
        };
    }
    // Another window of the same program on args, with its own answer to
    // every question and its own error list.
    std::unique_ptr<TFormStyleEditor> OpenAnother(const QStringList &args, const int &reply, QList<Question> *asked,
                                                  QStringList *errors)
    {
        TEditorServices services;
        services.MsgDialog = [&reply, asked](QWidget *, const QString &text, const QString &, quint32 flags, qint32,
                                             quint8, const QString &) {
            if (asked)
                asked->append({text, flags});
            return reply;
        };
        services.ErrorReport = [errors](const QString &text) {
            if (errors)
                *errors << text;
        };
        services.HelpRequest = [](const QString &, int) {};
        return std::make_unique<TFormStyleEditor>(TEditorStart{programFile, args}, services);
    }
    static void Append(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(bytes);
    }
    // The notes of the start, shown once the window is up.
    void WaitForStartNotes() { QTest::qWait(20); }

    QList<Question> asked;
};

// Another program appended a style meanwhile: OK asks before it writes over
// it, No keeps the window and the other program's text.
TEST_F(FileEdgeTest, changedOnDisk_okAsks_noKeepsTheFile_yesWrites)
{
    for (int reply : {IDNO, IDYES}) {
        asked.clear();
        const QString path = StyleFile(QStringLiteral("book.sty"), QStringLiteral("[C0]\r\nSNAME=A\r\n\r\n"));
        TFormStyleEditor &w = Open({path});
        Answer(w, {reply});
        WaitForStartNotes();
        ASSERT_TRUE(asked.isEmpty());
        Append(path, "[C9]\r\nSNAME=Other\r\n\r\n");
        QTest::mouseClick(Child<QToolButton>(w, "btnOk"), Qt::LeftButton);
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked[0].text.startsWith(QStringLiteral("A(z) %1 fájl a megnyitása óta megváltozott a lemezen\r")
                                                 .arg(path)))
            << asked[0].text.toStdString();
        EXPECT_EQ(asked[0].flags & 0xF, MB_YESNO);
        if (reply == IDNO) {
            EXPECT_TRUE(w.isVisible());
            EXPECT_TRUE(ReadCp1250(path).contains(QStringLiteral("[C9]")));
        } else {
            EXPECT_FALSE(w.isVisible());
            EXPECT_FALSE(ReadCp1250(path).contains(QStringLiteral("[C9]")));
        }
        EXPECT_TRUE(errors.isEmpty());
        editor.reset();
    }
}

TEST_F(FileEdgeTest, replacedByLink_okAsks_noWritesNothing)
{
    const QString path = StyleFile(QStringLiteral("book.sty"), QStringLiteral("[C0]\r\n"));
    const QString other = StyleFile(QStringLiteral("other.sty"), QStringLiteral("[C5]\r\n"));
    TFormStyleEditor &w = Open({path});
    Answer(w, {IDNO});
    QFile::remove(path);
    ASSERT_TRUE(QFile::link(other, path));
    QTest::mouseClick(Child<QToolButton>(w, "btnOk"), Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].text,
              QStringLiteral("A(z) %1 fájlt a megnyitása óta lecserélték a lemezen (most egy hivatkozás erre: %2)\r"
                             "Mégis felülírja?")
                  .arg(path, other));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(ReadCp1250(other), QStringLiteral("[C5]\r\n"));
    EXPECT_TRUE(QFileInfo(path).isSymLink());
}

// Two editors of one file: the second sees the first's lock, views only
// unless it takes the lock over, and writes once the first has gone.
TEST_F(FileEdgeTest, secondEditor_seesLock_viewsOnly_writesAfterTheFirstEnds)
{
    const QString path = StyleFile(QStringLiteral("book.sty"), QString::fromUtf8(kSampleStyles));
    TFormStyleEditor &first = Open({path});
    Answer(first, {});
    QList<Question> secondAsked;
    QStringList secondErrors;
    int secondReply = IDNO;
    auto second = OpenAnother({path}, secondReply, &secondAsked, &secondErrors);
    second->show();
    WaitForStartNotes();
    ASSERT_EQ(secondAsked.size(), 1);
    EXPECT_TRUE(secondAsked[0].text.startsWith(QStringLiteral("A(z) %1 fájlt már szerkeszti: ").arg(path)))
        << secondAsked[0].text.toStdString();
    EXPECT_TRUE(secondAsked[0].text.contains(QStringLiteral("%1. folyamat, sorvak-style-editor").arg(getpid())))
        << secondAsked[0].text.toStdString();
    EXPECT_TRUE(second->windowTitle().endsWith(QStringLiteral(" (csak megtekintésre)]")))
        << second->windowTitle().toStdString();

    Child<QLineEdit>(*second, "fsSName")->setText(QStringLiteral("Második"));
    QTest::mouseClick(Child<QToolButton>(*second, "btnOk"), Qt::LeftButton);
    ASSERT_EQ(secondErrors.size(), 1);
    EXPECT_TRUE(secondErrors[0].startsWith(QStringLiteral("A(z) %1 nem írható, amíg ").arg(path)))
        << secondErrors[0].toStdString();
    EXPECT_TRUE(second->isVisible());
    EXPECT_FALSE(ReadCp1250(path).contains(QStringLiteral("Második")));

    // The first saves and ends; the second's OK then finds another file in
    // the place of the one it read.
    Child<QLineEdit>(first, "fsSName")->setText(QStringLiteral("Első"));
    QTest::mouseClick(Child<QToolButton>(first, "btnOk"), Qt::LeftButton);
    EXPECT_TRUE(errors.isEmpty());
    editor.reset();
    QTest::mouseClick(Child<QToolButton>(*second, "btnOk"), Qt::LeftButton);
    ASSERT_EQ(secondAsked.size(), 2);
    EXPECT_TRUE(secondAsked[1].text.contains(QStringLiteral("lecserélték a lemezen"))) << secondAsked[1].text.toStdString();
    EXPECT_TRUE(ReadCp1250(path).contains(QStringLiteral("SNAME=Első")));
    secondReply = IDYES;
    QTest::mouseClick(Child<QToolButton>(*second, "btnOk"), Qt::LeftButton);
    EXPECT_FALSE(second->isVisible());
    EXPECT_TRUE(ReadCp1250(path).contains(QStringLiteral("SNAME=Második")));
    second.reset();
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/.book.sty.lock")));
}

TEST_F(FileEdgeTest, secondEditor_takesLockOver_firstCannotWriteThen)
{
    const QString path = StyleFile(QStringLiteral("book.sty"), QString::fromUtf8(kSampleStyles));
    TFormStyleEditor &first = Open({path});
    Answer(first, {});
    const int secondReply = IDYES;
    auto second = OpenAnother({path}, secondReply, nullptr, nullptr);
    second->show();
    WaitForStartNotes();
    EXPECT_FALSE(second->windowTitle().contains(QStringLiteral("csak megtekintésre")));
    QTest::mouseClick(Child<QToolButton>(first, "btnOk"), Qt::LeftButton);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("A(z) %1 nem írható, amíg ").arg(path))) << errors[0].toStdString();
    EXPECT_TRUE(first.isVisible());
    QTest::mouseClick(Child<QToolButton>(*second, "btnOk"), Qt::LeftButton);
    EXPECT_FALSE(second->isVisible());
}

// A file of another kind, or one with lines the editor does not keep: told
// once the window shows, asked again at OK.
TEST_F(FileEdgeTest, fileWithTextTheEditorDoesNotKeep_toldAtStart_askedAtOk)
{
    const struct {
        const char *name;
        const char *text;
        QString note;
    } cases[] = {
        {"notes.txt", "Shopping: bread, milk\r\nCall Anna\r\n",
         QStringLiteral("A(z) %1 nem tartalmaz stílusdefiníciókat; az OK lecserélné a 34 bájtját.")},
        {"tex.sty", "\\NeedsTeXFormat{LaTeX2e}\n\\ProvidesPackage{tex}\n",
         QStringLiteral("A(z) %1 nem tartalmaz stílusdefiníciókat; az OK lecserélné a 47 bájtját.")},
        {"notes.sty", "Kept by hand\r\n[C0]\r\nSNAME=A\r\n\r\nCOLOR=$FF\r\nmore\r\n",
         QStringLiteral("A(z) %1 3 sora (az első a(z) 1. sor) egyik stílusszakaszhoz sem tartozik; az OK elhagyná őket.")},
    };
    for (const auto &c : cases) {
        asked.clear();
        const QString path = StyleFile(QString::fromUtf8(c.name), QString::fromUtf8(c.text));
        TFormStyleEditor &w = Open({path});
        Answer(w, {IDNO});
        WaitForStartNotes();
        const QString note = c.note.arg(path);
        ASSERT_EQ(asked.size(), 1) << c.name;
        EXPECT_EQ(asked[0].text, note);
        EXPECT_EQ(asked[0].flags & 0xF, MB_OK);
        QTest::mouseClick(Child<QToolButton>(w, "btnOk"), Qt::LeftButton);
        ASSERT_EQ(asked.size(), 2) << c.name;
        EXPECT_EQ(asked[1].text, note + QStringLiteral("\rMégis felülírja?"));
        EXPECT_EQ(ReadCp1250(path), QString::fromUtf8(c.text));
        EXPECT_TRUE(w.isVisible());
        editor.reset();
    }
    // Blank lines alone hold nothing to lose.
    asked.clear();
    const QString blank = StyleFile(QStringLiteral("blank.sty"), QStringLiteral("\r\n  \r\n"));
    TFormStyleEditor &w = Open({blank});
    Answer(w, {});
    WaitForStartNotes();
    QTest::mouseClick(Child<QToolButton>(w, "btnOk"), Qt::LeftButton);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_FALSE(w.isVisible());
}

// A name that is not UTF-8 opens and saves that very file.
TEST_F(FileEdgeTest, nonUtf8Name_opensAndSavesThatFile)
{
    const QByteArray folder = FileNameBytes(dir.path());
    const QByteArray name = folder + "/caf\xe9.sty";
    {
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "[C0]\r\nSNAME=A\r\n\r\n", 17), 17);
        ::close(fd);
    }
    const QString file = FileNameFromBytes(name);
    TFormStyleEditor &w = Open({file});
    EXPECT_EQ(w.ColorList().at(0)->SName, QStringLiteral("A"));
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("/caf\\xe9.sty]"))) << w.windowTitle().toStdString();
    ShowPage(0);
    Child<QLineEdit>(w, "csSName")->setText(QStringLiteral("B"));
    QTest::mouseClick(Child<QToolButton>(w, "btnOk"), Qt::LeftButton);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    char buffer[64] = {};
    const int fd = ::open(name.constData(), O_RDONLY);
    ASSERT_GE(fd, 0);
    EXPECT_GT(::read(fd, buffer, sizeof buffer - 1), 0);
    ::close(fd);
    EXPECT_TRUE(QByteArray(buffer).startsWith("[C0]\r\nSNAME=B\r\n"));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QString::fromUtf8("/caf\uFFFD.sty")));
    ::unlink(name.constData());
}

// INFO names the document and asks for the private clipboard; without it the
// caption is the plain one, and OK returns the edits as ever.
TEST_F(FileEdgeTest, hostInfoMissing_noWarning_okReturnsTheText)
{
    HostEndpoint endpoint;
    QString error;
    ASSERT_TRUE(endpoint.Bind(4343, &error)) << error.toStdString();
    qputenv(kRuntimeDirVariable, endpoint.Folder().toLocal8Bit());
    const auto unannounce = qScopeGuard([] { qunsetenv(kRuntimeDirVariable); });
    MakeHost(QStringLiteral("93"), {QStringLiteral("Arial")}, {QStringLiteral("[C0]"), QStringLiteral("SNAME=H")});
    for (const QString &name : host.CreatedNames())
        if (name.contains(QStringLiteral("INFO")))
            shm_unlink(name.toLocal8Bit().constData());
    TFormStyleEditor &w = Open({QStringLiteral("/P=4343"), QStringLiteral("/SHA=93")});
    WaitForStartNotes();
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Stílus szerkesztő"));
    ShowPage(0);
    Child<QLineEdit>(w, "csSName")->setText(QStringLiteral("Vissza"));
    QTest::mouseClick(Child<QToolButton>(w, "btnOk"), Qt::LeftButton);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(HostStrText().contains(QStringLiteral("SNAME=Vissza")));
}

// A language file's caption of any length: cut, so that the window system
// takes it (a caption of megabytes ended the program with an X11 error).
TEST_F(FileEdgeTest, hugeCaption_cutToWhatATitleBarTakes)
{
    InitLanguageWith(QStringLiteral("3000=") + QString(4000, u'K') + QStringLiteral("\r\n"));
    const QString path = StyleFile(QStringLiteral("book.sty"), QStringLiteral("[C0]\r\n"));
    for (const QStringList &args : {QStringList{}, QStringList{path}}) {
        TFormStyleEditor &w = Open(args);
        EXPECT_EQ(w.windowTitle().size(), 1024);
        EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("KKK")));
        EXPECT_TRUE(w.windowTitle().endsWith(QChar(0x2026)));
        editor.reset();
    }
}

} // namespace sorvak
