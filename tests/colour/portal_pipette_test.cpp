// The pipette through the desktop portal, against the stand-in portal on the
// private session bus this binary runs on (dbus-run-session): the answer of
// a pick is one change, a cancel or an ended pick changes nothing, and
// without a portal (or with one too old for PickColor) the icon is off and
// its hint says why.
#include "colour/colorarith.h"
#include "colour/colorset.h"
#include "colour/portalpicker.h"
#include "lang/langtexts.h"

#include <QAction>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace sorvak {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");

bool PortalOnBus()
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(kService);
}

class PortalPipette : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { TPortalColorPicker::ForceWanted(true); }

    void TearDown() override
    {
        dlg.reset();
        if (portal.state() != QProcess::NotRunning) {
            portal.terminate();
            portal.waitForFinished(5000);
            QTRY_VERIFY_WITH_TIMEOUT(!PortalOnBus(), 5000);
        }
    }

    // Starts the stand-in with the given arguments and waits for its name.
    void StartPortal(const QStringList &args)
    {
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under dbus-run-session";
        portal.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        portal.start(QStringLiteral(FAKE_PORTAL), args + QStringList{QStringLiteral("--log"), LogPath()});
        ASSERT_TRUE(portal.waitForStarted(5000));
        QTRY_VERIFY_WITH_TIMEOUT(PortalOnBus(), 5000);
    }

    // The chooser, its colour set, once the probe has answered.
    void MakeChooser()
    {
        dlg = std::make_unique<TFormColorSet>();
        ASSERT_NE(dlg->PortalPicker(), nullptr);
        QObject::connect(dlg.get(), &TFormColorSet::OnColorChange, [this](ColorValue c) { changes.push_back(c); });
        dlg->SetColorValue(RGB(1, 2, 3));
        changes.clear();
        QTRY_VERIFY_WITH_TIMEOUT(dlg->PortalPicker()->State() != TPortalColorPicker::TState::Probing, 5000);
    }

    void PressIcon() { dlg->ImgPickerMouseDown(Qt::LeftButton, {}, dlg->ImgPicker->rect().center()); }

    // Waits for the end of the pick in progress.
    void AwaitAnswer()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->PortalPicker()->Busy(), 5000);
    }

    QString LogPath() const { return dir.filePath(QStringLiteral("calls.log")); }
    QStringList Calls() const
    {
        QFile f(LogPath());
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir dir;
    QProcess portal;
    std::unique_ptr<TFormColorSet> dlg;
    std::vector<ColorValue> changes;
};

} // namespace

TEST_F(PortalPipette, AnswersOfEveryShape_roundedClampedOrRefused)
{
    // Answers in turn: exact thirds of the range, values beyond it, and a
    // colour that is not three doubles.
    StartPortal({QStringLiteral("--answers"), QStringLiteral("0:0.5:1,-0.2:1.7:0.2,text"), QStringLiteral("--delay"),
                 QStringLiteral("0")});
    MakeChooser();
    QSignalSpy failed(dlg->PortalPicker(), &TPortalColorPicker::Failed);
    for (int i = 0; i < 3; ++i) {
        PressIcon();
        AwaitAnswer();
    }
    EXPECT_EQ(changes, (std::vector<ColorValue>{RGB(0, 128, 255), RGB(0, 255, 51)}));
    EXPECT_EQ(failed.count(), 1);
}

TEST_F(PortalPipette, PressOnIcon_takesPortalColourAsOneChange)
{
    StartPortal({QStringLiteral("--answers"), QStringLiteral("336699")});
    MakeChooser();
    ASSERT_TRUE(dlg->ImgPicker->isEnabled());
    EXPECT_EQ(dlg->ImgPicker->Hint(), LangText(Txt::PipetteHint));
    PressIcon();
    AwaitAnswer();
    EXPECT_EQ(changes, std::vector<ColorValue>{RGB(0x33, 0x66, 0x99)});
    EXPECT_EQ(dlg->GetColorValue(), RGB(0x33, 0x66, 0x99));
    // The release after the press starts nothing of its own.
    dlg->ImgPickerMouseUp({}, dlg->ImgPicker->rect().center());
    EXPECT_FALSE(dlg->Picking());
    // Our own token; no parent identifier off X11.
    const QStringList calls = Calls();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_TRUE(calls[0].startsWith(QStringLiteral("PickColor parent= token=sorvak_pick_"))) << calls[0].toStdString();
}

TEST_F(PortalPipette, MenuEntryAndSecondPress_oneCallEachPickTakesNextAnswer)
{
    StartPortal({QStringLiteral("--answers"), QStringLiteral("ff0000,00ff00"), QStringLiteral("--delay"), QStringLiteral("300")});
    MakeChooser();
    dlg->pmPickFromScreen->trigger();
    // A press while the portal's picker is open starts no second one.
    PressIcon();
    AwaitAnswer();
    dlg->pmPickFromScreen->trigger();
    AwaitAnswer();
    EXPECT_EQ(changes, (std::vector<ColorValue>{RGB(255, 0, 0), RGB(0, 255, 0)}));
    const QStringList calls = Calls();
    ASSERT_EQ(calls.size(), 2);
    EXPECT_NE(calls[0], calls[1]) << "each request has a token of its own";
}

TEST_F(PortalPipette, CancelledOrEndedPick_leavesColourUnannounced)
{
    for (const char *answer : {"cancel", "end"}) {
        SCOPED_TRACE(answer);
        StartPortal({QStringLiteral("--answers"), QString::fromLatin1(answer)});
        MakeChooser();
        QSignalSpy cancelled(dlg->PortalPicker(), &TPortalColorPicker::Cancelled);
        QSignalSpy failed(dlg->PortalPicker(), &TPortalColorPicker::Failed);
        PressIcon();
        AwaitAnswer();
        EXPECT_EQ(cancelled.count() + failed.count(), 1);
        EXPECT_TRUE(changes.empty());
        EXPECT_EQ(dlg->GetColorValue(), RGB(1, 2, 3));
        TearDown();
    }
}

TEST_F(PortalPipette, AnswerAfterEditingIsOff_changesNothing)
{
    StartPortal({QStringLiteral("--answers"), QStringLiteral("336699"), QStringLiteral("--delay"), QStringLiteral("200")});
    MakeChooser();
    PressIcon();
    dlg->SetEditable(false);
    AwaitAnswer();
    EXPECT_TRUE(changes.empty());
}

TEST_F(PortalPipette, NoPortalOrTooOld_iconAndMenuOffHintSaysWhy)
{
    for (bool old : {false, true}) {
        SCOPED_TRACE(old ? "version 1" : "no portal");
        if (old)
            StartPortal({QStringLiteral("--version"), QStringLiteral("1")});
        MakeChooser();
        EXPECT_EQ(dlg->PortalPicker()->State(), TPortalColorPicker::TState::Missing);
        EXPECT_FALSE(dlg->ImgPicker->isEnabled());
        EXPECT_FALSE(dlg->pmPickFromScreen->isEnabled());
        EXPECT_EQ(dlg->ImgPicker->Hint(), LangText(Txt::PipetteNoPortal));
        // Editing turned on again keeps the icon off.
        dlg->SetEditable(true);
        EXPECT_FALSE(dlg->ImgPicker->isEnabled());
        dlg->pmPickFromScreen->trigger();
        EXPECT_TRUE(Calls().isEmpty());
        TearDown();
    }
}

} // namespace sorvak
