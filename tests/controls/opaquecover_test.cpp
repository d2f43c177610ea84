// The cover that is opaque to Qt only where that pays: a repaint of the
// cover alone leaves its container out, a resize or show of its window
// makes it transparent to Qt until its own next paint (the container then
// paints beneath it), and it follows the cover into another window.
#include "controls/opaquecover.h"

#include <QPainter>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace sorvak {

namespace {
class TCounting : public QWidget
{
public:
    using QWidget::QWidget;
    int Paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++Paints; }
};

// Paints every pixel, as a cover must.
class TSolid : public QWidget
{
public:
    explicit TSolid(QWidget *parent) : QWidget(parent), Cover(new TOpaqueCover(this)) { Cover->SetCovers(true); }
    TOpaqueCover *const Cover;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), Qt::darkCyan);
        Cover->Painted();
    }
};

struct TScene {
    std::unique_ptr<QWidget> Window = std::make_unique<QWidget>();
    TCounting *Box = new TCounting(Window.get());
    TSolid *Solid = new TSolid(Box);

    TScene()
    {
        Window->resize(200, 120);
        Box->setGeometry(10, 10, 180, 100);
        Solid->setGeometry(20, 20, 40, 30);
    }
    bool Show()
    {
        Window->show();
        return QTest::qWaitForWindowExposed(Window.get());
    }
    // Every repaint asked for, painted.
    static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest); }
    bool Opaque() const { return Solid->testAttribute(Qt::WA_OpaquePaintEvent); }
    // Whether a repaint of the cover alone repaints its container too.
    bool RepaintReachesBox()
    {
        Settle();
        const int before = Box->Paints;
        Solid->update();
        Settle();
        return Box->Paints != before;
    }
};
} // namespace

TEST(OpaqueCoverTest, coverAloneRepaintsWithoutItsContainerOnceItHasPainted)
{
    TScene scene;
    ASSERT_TRUE(scene.Show());
    scene.Settle();
    EXPECT_TRUE(scene.Opaque());
    EXPECT_FALSE(scene.RepaintReachesBox());
}

TEST(OpaqueCoverTest, windowResizeOrShowMakesItTransparentUntilItsNextPaint)
{
    struct TCase {
        const char *Name;
        bool ShownBefore;
        std::function<void(TScene &)> Change;
    };
    const std::vector<TCase> cases = {
        {"first show", false, [](TScene &s) { s.Window->show(); }},
        {"resize", true, [](TScene &s) { s.Window->resize(220, 140); }},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        TScene scene;
        if (c.ShownBefore) {
            ASSERT_TRUE(scene.Show());
            scene.Settle();
        }
        ASSERT_TRUE(scene.Opaque());
        const int before = scene.Box->Paints;
        c.Change(scene);
        EXPECT_FALSE(scene.Opaque());
        // The window's repaint paints the container beneath the cover, then
        // the cover, which is opaque to Qt again from then on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(scene.Window.get()));
        scene.Settle();
        EXPECT_GT(scene.Box->Paints, before);
        EXPECT_TRUE(scene.Opaque());
        EXPECT_FALSE(scene.RepaintReachesBox());
    }
}

TEST(OpaqueCoverTest, coverThatDoesNotCoverIsNeverOpaque)
{
    TScene scene;
    scene.Solid->Cover->SetCovers(false);
    ASSERT_TRUE(scene.Show());
    scene.Settle();
    EXPECT_FALSE(scene.Opaque());
    EXPECT_TRUE(scene.RepaintReachesBox());
    // Covering again while the window's resize holds it waits for the paint.
    scene.Window->resize(230, 150);
    scene.Solid->Cover->SetCovers(true);
    EXPECT_FALSE(scene.Opaque());
    scene.Settle();
    scene.Solid->repaint();
    EXPECT_TRUE(scene.Opaque());
}

TEST(OpaqueCoverTest, followsTheCoverIntoAnotherWindow)
{
    TScene scene;
    ASSERT_TRUE(scene.Show());
    QWidget other;
    other.resize(150, 100);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    scene.Solid->setParent(&other);
    scene.Solid->show();
    scene.Settle();
    scene.Solid->repaint();
    ASSERT_TRUE(scene.Opaque());
    // The window it left no longer holds it; the one it is in does.
    scene.Window->resize(240, 160);
    EXPECT_TRUE(scene.Opaque());
    other.resize(170, 110);
    EXPECT_FALSE(scene.Opaque());
    // Handed back, it leaves the other window's scope as it goes.
    scene.Solid->repaint();
    scene.Solid->setParent(scene.Box);
    scene.Solid->show();
    scene.Solid->repaint();
    ASSERT_TRUE(scene.Opaque());
    other.resize(180, 120);
    EXPECT_TRUE(scene.Opaque());
}

} // namespace sorvak
