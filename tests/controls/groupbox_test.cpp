// The group box and the page control draw in pieces: the very pixels of the
// toolkit's own widgets, and no fill handed to the thread pool.
#include "controls/groupbox.h"
#include "controls/pagecontrol.h"
#include "imagediff.h"
#include "ownstyle.h"

#include <QCheckBox>
#include <QLabel>
#include <QSemaphore>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>

namespace sorvak {

namespace {

// A box as tall as the editor's, with an opaque control in it (a hole in
// the box's paint region) and a check box beside it.
void Fill(QGroupBox &box, QStyle *style)
{
    box.setStyle(style);
    box.setTitle(QStringLiteral("Betűtípus"));
    auto *opaque = new QLabel(QStringLiteral("minta"), &box);
    opaque->setAutoFillBackground(true);
    opaque->setGeometry(20, 40, 90, 60);
    (new QCheckBox(QStringLiteral("Félkövér"), &box))->move(20, 120);
    box.resize(260, 300);
}

// Whether paint ran with the pool's one thread taken: a fill handed to the
// pool would wait behind the task that holds it, so paint could end only
// once that task gave up, waitMs later.
bool PaintsWithoutPool(const std::function<void()> &paint, int waitMs)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    const int oldMax = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    QSemaphore started, painted;
    std::atomic<bool> withoutPool{false};
    pool->start([&] {
        started.release();
        withoutPool = painted.tryAcquire(1, waitMs);
    });
    started.acquire();
    paint();
    painted.release();
    pool->waitForDone();
    pool->setMaxThreadCount(oldMax);
    return withoutPool;
}
}

TEST(GroupBox, everyLook_equalsStockGroupBox)
{
    struct Look {
        const char *what;
        std::function<void(QGroupBox &)> apply;
    };
    const Look looks[] = {
        {"as built", [](QGroupBox &) {}},
        {"no title", [](QGroupBox &b) { b.setTitle(QString()); }},
        {"checkable", [](QGroupBox &b) { b.setCheckable(true); }},
        {"flat", [](QGroupBox &b) { b.setFlat(true); }},
        {"disabled", [](QGroupBox &b) { b.setEnabled(false); }},
        {"title centred", [](QGroupBox &b) { b.setAlignment(Qt::AlignHCenter); }},
        {"short", [](QGroupBox &b) { b.resize(260, 70); }},
    };
    for (const char *name : {"Fusion", "Windows"}) {
        for (const Look &look : looks) {
            const auto mineStyle = OwnStyle(name), stockStyle = OwnStyle(name);
            TmGroupBox mine;
            QGroupBox stock;
            Fill(mine, mineStyle.get());
            Fill(stock, stockStyle.get());
            look.apply(mine);
            look.apply(stock);
            EXPECT_EQ(ImageDifference(mine.grab().toImage(), stock.grab().toImage()), "") << name << ", " << look.what;
        }
    }
}

TEST(GroupBox, tallBoxAndPane_paintWithoutThePool)
{
    const auto fusion = OwnStyle("Fusion");
    // The check itself: the toolkit's own group box hands its frame to the pool.
    QGroupBox stock;
    Fill(stock, fusion.get());
    EXPECT_FALSE(PaintsWithoutPool([&] { stock.grab(); }, 300));

    TmGroupBox box;
    Fill(box, fusion.get());
    EXPECT_TRUE(PaintsWithoutPool([&] { box.grab(); }, 30000));

    TmPageControl pages;
    pages.setStyle(fusion.get());
    pages.addTab(new QWidget, QStringLiteral("Színek"));
    pages.resize(400, 500);
    pages.show();
    EXPECT_TRUE(PaintsWithoutPool([&] { pages.grab(); }, 30000)) << "first paint, drawn in place";
}

} // namespace sorvak
