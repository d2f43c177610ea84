// Work put off until a window's first paint: it runs after that paint is
// over, in the order it was given, once, and not at all for a window that
// goes first; the one fill thread until then.
#include "controls/afterfirstpaint.h"
#include "qtprinters.h"

#include <QPaintEvent>
#include <QScopeGuard>
#include <QThreadPool>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace sorvak {

namespace {
// Notes how many tasks had run when the window's paint events came.
class TPaintWatch : public QObject
{
public:
    TPaintWatch(QWidget &window, const std::vector<int> &ran) : FRan(ran) { window.installEventFilter(this); }
    std::vector<size_t> RanAtPaint;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            RanAtPaint.push_back(FRan.size());
        return false;
    }

private:
    const std::vector<int> &FRan;
};
} // namespace

TEST(AfterFirstPaintTest, runsAfterThePaintInOrderOnce)
{
    std::vector<int> ran;
    QWidget window;
    window.resize(120, 80);
    AfterFirstPaint(window, [&] { ran.push_back(1); });
    AfterFirstPaint(window, [&] { ran.push_back(2); });
    // A filter installed later sees the paint before the waiting tasks' own.
    TPaintWatch watch(window, ran);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran.empty()) << "ran before any paint";

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ran.empty(); }, 2000));
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    ASSERT_FALSE(watch.RanAtPaint.empty());
    EXPECT_EQ(watch.RanAtPaint.front(), 0u) << "a task ran inside the first paint";

    window.repaint();
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, (std::vector<int>{1, 2})) << "a later paint ran the tasks again";

    // Given after the first paint, a task waits for the next one.
    AfterFirstPaint(window, [&] { ran.push_back(3); });
    QCoreApplication::processEvents();
    EXPECT_EQ(ran.size(), 2u);
    window.repaint();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran.size() > 2; }, 2000));
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST(AfterFirstPaintTest, windowGoneFirst_nothingRuns)
{
    const struct {
        const char *what;
        bool painted; // the paint came, the window went before the tasks' turn
    } cases[] = {{"never painted", false}, {"gone between the paint and the tasks", true}};
    for (const auto &c : cases) {
        int ran = 0;
        auto window = std::make_unique<QWidget>();
        AfterFirstPaint(*window, [&] { ++ran; });
        if (c.painted) {
            QPaintEvent paint(QRect(0, 0, 10, 10));
            QCoreApplication::sendEvent(window.get(), &paint);
        }
        window.reset();
        QCoreApplication::processEvents();
        EXPECT_EQ(ran, 0) << c.what;
    }
}

TEST(AfterFirstPaintTest, oneFillThreadUntilThePaintOrTheWindowGoes)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    const int own = pool->maxThreadCount();
    const auto restore = qScopeGuard([&] { pool->setMaxThreadCount(own); });
    const struct {
        const char *what;
        bool painted; // shown and painted, or gone before any paint
    } cases[] = {{"painted", true}, {"gone unpainted", false}};
    for (const auto &c : cases) {
        // A limit of its own, which no default would give by chance.
        pool->setMaxThreadCount(3);
        auto window = std::make_unique<QWidget>();
        window->resize(120, 80);
        OneFillThreadUntilFirstPaint(*window);
        QCoreApplication::processEvents();
        EXPECT_EQ(pool->maxThreadCount(), 1) << c.what << ": before the paint";
        if (c.painted) {
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
            EXPECT_TRUE(QTest::qWaitFor([&] { return pool->maxThreadCount() != 1; }, 2000)) << c.what;
            EXPECT_EQ(pool->maxThreadCount(), 3) << c.what << ": after the paint";
        }
        window.reset();
        EXPECT_EQ(pool->maxThreadCount(), 3) << c.what << ": after the window";
    }
}

} // namespace sorvak
