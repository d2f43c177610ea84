// OK, Cancel and the close box: the file, the host's text area and the
// notifications, and the failures that keep the window open.
#include "editortestutil.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "host/hostnotify.h"

#include <QFileInfo>
#include <sys/stat.h>

namespace sorvak {

class SaveTest : public EditorTest
{
protected:
    // The host's endpoint for /P=<handle>, bound before the editor starts.
    void BindHost(qint32 handle)
    {
        QString error;
        ASSERT_TRUE(endpoint.Bind(handle, &error)) << error.toStdString();
        // As a host tells the editor it starts where its socket is.
        qputenv(kRuntimeDirVariable, endpoint.Folder().toLocal8Bit());
    }
    void TearDown() override
    {
        qunsetenv(kRuntimeDirVariable);
        EditorTest::TearDown();
    }
    HostEndpoint endpoint;
};

TEST_F(SaveTest, ok_defaultFileMissing_createdWithStyleText)
{
    TFormStyleEditor &w = Open({});
    QTest::mouseClick(Child<QToolButton>(w, "btnNewStyle"), Qt::LeftButton);
    Child<QLineEdit>(w, "fsSName")->setText(QStringLiteral("Új"));
    QTest::mouseClick(Child<QToolButton>(w, "btnOk"), Qt::LeftButton);
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.ColorSet(), nullptr);
    const QString text = ReadCp1250(programFolder + QStringLiteral("/sorvak2_hun.sty"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("[F0]\r\nSNAME=Új\r\nNAME=Times New Roman\r\n"))) << text.toStdString();
}

TEST_F(SaveTest, ok_editsRoundTrip)
{
    const QString path = StyleFile(QStringLiteral("r.sty"), QString::fromUtf8(kSampleStyles));
    TFormStyleEditor &w = Open({path});
    Child<TIntEdit>(w, "fsSize")->SetValue(16);
    ShowPage(2);
    Child<QComboBox>(w, "psAlign")->setCurrentIndex(2);
    emit Child<QComboBox>(w, "psAlign")->activated(2);
    ShowPage(0);
    Child<QLineEdit>(w, "csSName")->setText(QStringLiteral("Zöld"));
    QTest::mouseClick(Child<QToolButton>(w, "btnOk"), Qt::LeftButton);
    const QString text = ReadCp1250(path);
    EXPECT_TRUE(text.contains(QStringLiteral("[C0]\r\nSNAME=Zöld\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("SIZE=16\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("ALIGN=RIGHT\r\n")));
}

TEST_F(SaveTest, cancelAndCloseBox_writeNothing)
{
    for (bool closeBox : {false, true}) {
        const QString text = QString::fromUtf8(kSampleStyles);
        const QString path = StyleFile(QStringLiteral("c.sty"), text);
        TFormStyleEditor &w = Open({path});
        Child<QLineEdit>(w, "fsSName")->setText(QStringLiteral("Más"));
        if (closeBox)
            w.close();
        else
            QTest::mouseClick(Child<QToolButton>(w, "btnCancel"), Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(w.ColorSet(), nullptr);
        EXPECT_EQ(ReadCp1250(path), text);
        EXPECT_EQ(questions, 0);
        editor.reset();
    }
}

TEST_F(SaveTest, ok_saveFails_errorNamesFile_windowStaysOpen_oldFileUntouched)
{
    const QString missing = dir.path() + QStringLiteral("/no/such/folder/x.sty");
    // A folder nobody can create files in, whatever the user's rights.
    const QString readOnly = QStringLiteral("/proc/sorvak-editor-test.sty");
    for (const QString &path : {missing, readOnly}) {
        errors.clear();
        TFormStyleEditor &w = Open({path});
        QTest::mouseClick(Child<QToolButton>(w, "btnNewStyle"), Qt::LeftButton);
        QTest::mouseClick(Child<QToolButton>(w, "btnOk"), Qt::LeftButton);
        ASSERT_EQ(errors.size(), 1) << path.toStdString();
        EXPECT_TRUE(errors[0].contains(path)) << errors[0].toStdString();
        // In the user's language, Hungarian here.
        EXPECT_TRUE(errors[0].contains(QStringLiteral(": nem írható: "))) << errors[0].toStdString();
        EXPECT_TRUE(w.isVisible());
        EXPECT_NE(w.ColorSet(), nullptr);
        EXPECT_FALSE(QFileInfo::exists(path));
        // The user can still cancel.
        QTest::mouseClick(Child<QToolButton>(w, "btnCancel"), Qt::LeftButton);
        EXPECT_FALSE(w.isVisible());
        editor.reset();
    }
    if (geteuid() != 0) {
        // An existing file in a folder without write permission stays as it was.
        const QString folder = dir.path() + QStringLiteral("/ro");
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/x.sty");
        WriteCp1250(path, QStringLiteral("[C0]\r\n"));
        chmod(folder.toLocal8Bit().constData(), 0555);
        errors.clear();
        TFormStyleEditor &w = Open({path});
        QTest::mouseClick(Child<QToolButton>(w, "btnOk"), Qt::LeftButton);
        EXPECT_EQ(errors.size(), 1);
        EXPECT_EQ(ReadCp1250(path), QStringLiteral("[C0]\r\n"));
        chmod(folder.toLocal8Bit().constData(), 0755);
    }
}

TEST_F(SaveTest, hostMode_ok_strAndThreeNotificationsInOrder_fileToo)
{
    BindHost(4242);
    MakeHost(QStringLiteral("11"), {QStringLiteral("Arial")}, {QStringLiteral("[C0]"), QStringLiteral("SNAME=H")});
    const QString path = dir.path() + QStringLiteral("/host-copy.sty");
    TFormStyleEditor &w = Open({QStringLiteral("/P=4242"), QStringLiteral("/SHA=11"), path});
    ShowPage(0);
    Child<QLineEdit>(w, "csSName")->setText(QStringLiteral("Gazda"));
    QTest::mouseClick(Child<QToolButton>(w, "btnOk"), Qt::LeftButton);
    EXPECT_TRUE(errors.isEmpty());
    const QString expected = QStringLiteral("[C0]\r\nSNAME=Gazda\r\nCOLOR=$0\r\n\r\n");
    EXPECT_EQ(HostStrText(), expected);
    EXPECT_EQ(ReadCp1250(path), expected);
    const QList<HostNotification> got = endpoint.TakeWaiting();
    ASSERT_EQ(got.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(got[i], (HostNotification{2024, 3004, 2011 + i}));
    EXPECT_FALSE(SharedAreaOpen(SharedArea::Str));   // the link is closed with the window
}

// A host that cannot be told (no endpoint yet): the user hears why in their
// language, the window stays open with the text in STR, and a later OK
// tells the host.
TEST_F(SaveTest, hostMode_notificationNotDelivered_toldAndOkAgainDelivers)
{
    MakeHost(QStringLiteral("15"), {}, {QStringLiteral("[C0]"), QStringLiteral("SNAME=H")});
    TFormStyleEditor &w = Open({QStringLiteral("/P=4246"), QStringLiteral("/SHA=15")});
    QTest::mouseClick(Child<QToolButton>(w, "btnOk"), Qt::LeftButton);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("A gazdaprogram nem kapta meg az értesítést: "))) << errors[0].toStdString();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(HostStrText(), QStringLiteral("[C0]\r\nSNAME=H\r\nCOLOR=$0\r\n\r\n"));
    BindHost(4246);
    QTest::mouseClick(Child<QToolButton>(w, "btnOk"), Qt::LeftButton);
    EXPECT_EQ(errors.size(), 1);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(endpoint.TakeWaiting().size(), 3);
}

// A host that shrinks STR while the editor runs: OK fails with a clear word,
// the window stays open, nothing is posted, nothing crashes.
TEST_F(SaveTest, hostMode_strShrunkDuringRun_okFailsClearly)
{
    BindHost(4247);
    MakeHost(QStringLiteral("16"), {}, {QStringLiteral("[C0]")});
    TFormStyleEditor &w = Open({QStringLiteral("/P=4247"), QStringLiteral("/SHA=16")});
    for (const QString &name : host.CreatedNames()) {
        if (!name.contains(QStringLiteral("STR")))
            continue;
        const int fd = shm_open(name.toLocal8Bit().constData(), O_RDWR, 0);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(ftruncate(fd, 16), 0);
        close(fd);
    }
    errors.clear();
    QTest::mouseClick(Child<QToolButton>(w, "btnOk"), Qt::LeftButton);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0], LangText(Txt::MsgStylesNotHanded).arg(LangText(Txt::MsgAreaShrunk)));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(endpoint.TakeWaiting().isEmpty());
}

TEST_F(SaveTest, hostMode_cancel_strHoldsStartTextNothingPosted)
{
    BindHost(4243);
    MakeHost(QStringLiteral("12"), {QStringLiteral("Arial")}, {QStringLiteral("[C0]"), QStringLiteral("SNAME=H")});
    TFormStyleEditor &w = Open({QStringLiteral("/P=4243"), QStringLiteral("/SHA=12")});
    ShowPage(0);
    Child<QLineEdit>(w, "csSName")->setText(QStringLiteral("Gazda"));
    QTest::mouseClick(Child<QToolButton>(w, "btnCancel"), Qt::LeftButton);
    EXPECT_EQ(HostStrText(), QStringLiteral("[C0]\r\nSNAME=H\r\n"));
    EXPECT_TRUE(endpoint.TakeWaiting().isEmpty());
}

// Without STR nothing can go back: OK posts nothing, says so, and the window
// stays open (Cancel ends it).
TEST_F(SaveTest, hostMode_strNotMapped_okPostsNothingSaysSoStaysOpen)
{
    BindHost(4244);
    TFormStyleEditor &w = Open({QStringLiteral("/P=4244"), QStringLiteral("/SHA=13")});
    errors.clear();
    QTest::mouseClick(Child<QToolButton>(w, "btnOk"), Qt::LeftButton);
    EXPECT_EQ(errors, QStringList{LangText(Txt::MsgNothingReturned)});
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(endpoint.TakeWaiting().isEmpty());
}

TEST_F(SaveTest, hostMode_textTooLongForStr_errorWithSizes_nothingWrittenNothingPosted)
{
    BindHost(4245);
    // Bare section headers: the writer gives every paragraph style all its
    // keys, so the text written back grows far past the 64 KiB of STR.
    QStringList headers;
    for (int i = 0; i < 1000; ++i)
        headers << QStringLiteral("[P%1]").arg(i);
    MakeHost(QStringLiteral("14"), {}, headers);
    const QString path = dir.path() + QStringLiteral("/never.sty");
    TFormStyleEditor &w = Open({QStringLiteral("/P=4245"), QStringLiteral("/SHA=14"), path});
    const QString before = HostStrText();
    QTest::mouseClick(Child<QToolButton>(w, "btnOk"), Qt::LeftButton);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("65536"))) << errors[0].toStdString();
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("A stílusok nem lettek mentve: a stílusszöveg (")))
        << errors[0].toStdString();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(HostStrText(), before);
    EXPECT_TRUE(endpoint.TakeWaiting().isEmpty());
}

} // namespace sorvak
