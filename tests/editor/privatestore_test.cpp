// The private store of the colour panel's copy and paste: the window gives
// the panel the host's INFO byte as its source.
#include "editortestutil.h"

namespace sorvak {

class PrivateStoreTest : public EditorTest
{
};

TEST_F(PrivateStoreTest, panelFollowsTheHostsInfoByteAtEachUse)
{
    MakeHost(QStringLiteral("21"), {QStringLiteral("Arial")}, {QStringLiteral("[C0]")});
    TFormStyleEditor &w = Open({QStringLiteral("/P=1"), QStringLiteral("/SHA=21")});
    TFormColorSet *panel = w.ColorSet();
    EXPECT_FALSE(panel->PrivateStoreMode());
    host.View(SharedArea::Info)[kPrivateClipboardOffset] = 1;
    EXPECT_TRUE(panel->PrivateStoreMode());
    host.View(SharedArea::Info)[kPrivateClipboardOffset] = 0;
    EXPECT_FALSE(panel->PrivateStoreMode());
}

TEST_F(PrivateStoreTest, fileMode_neverPrivate)
{
    TFormStyleEditor &w = Open({StyleFile(QStringLiteral("c.sty"), QString::fromUtf8(kSampleStyles))});
    EXPECT_FALSE(w.ColorSet()->PrivateStoreMode());
}

} // namespace sorvak
