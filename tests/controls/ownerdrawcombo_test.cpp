// The owner-drawn drop-down list: its owner draws every entry at the fixed
// height, in the closed box and in the open list.
#include "controls/ownerdrawcombo.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace sorvak {

namespace {
// One OnDrawItem call, held by value so that a test can examine it after the painter of that call
// is gone.
struct DrawCall {
    int index;
    QRect rect;
    QStyle::State state;
};

class OwnerDrawComboTest : public ::testing::Test {
protected:
    // The connection made here stays for the whole test, so calls also collects draws caused by
    // ordinary repaints of the shown window; a test clears it before the paint it wants to count.
    void SetUp() override
    {
        window.resize(200, 100);
        combo = new TmOwnerDrawCombo(&window);
        combo->setGeometry(10, 10, 150, 23);
        combo->addItems({"a", "b", "c"});
        QObject::connect(combo, &TmOwnerDrawCombo::OnDrawItem,
                         [this](QPainter &, int i, const QRect &r, QStyle::State s) { calls.push_back({i, r, s}); });
        // A second focusable child gives a test somewhere to move the focus, so that the box can
        // be painted without it.
        other = new QWidget(&window);
        other->setFocusPolicy(Qt::StrongFocus);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Paints the closed box into an image and returns the calls it made.
    std::vector<DrawCall> paintClosed()
    {
        // Showing the window or changing the entry may already have recorded draws; these must not
        // count towards this paint.
        calls.clear();
        QImage img(combo->size(), QImage::Format_RGB32);
        // Rendering paints at once, without waiting for the event loop, so calls is complete when
        // it is copied out.
        combo->render(&img);
        return calls;
    }

    // The window owns combo and other as their parent, which is why the raw pointers are never
    // deleted.
    QWidget window;
    TmOwnerDrawCombo *combo = nullptr;
    QWidget *other = nullptr;
    std::vector<DrawCall> calls;
};
}

TEST_F(OwnerDrawComboTest, closedBox_drawsCurrentEntryAtItemHeight_selectedOnlyWithFocus)
{
    combo->setCurrentIndex(1);
    // The box is 23 high, so a rectangle of 12 can only come from the item height and not from the
    // widget's own size.
    combo->SetItemHeight(12);
    other->setFocus();
    auto drawn = paintClosed();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].index, 1);
    EXPECT_EQ(drawn[0].rect.height(), 12);
    EXPECT_TRUE(drawn[0].state.testFlag(QStyle::State_Enabled));
    EXPECT_FALSE(drawn[0].state.testFlag(QStyle::State_Selected));

    combo->setFocus();
    drawn = paintClosed();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_TRUE(drawn[0].state.testFlag(QStyle::State_Selected));

    // The box still had the focus when it was disabled, and Qt takes the focus from a disabled
    // widget, so only the enabled flag is checked here.
    combo->setEnabled(false);
    drawn = paintClosed();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_FALSE(drawn[0].state.testFlag(QStyle::State_Enabled));
}

TEST_F(OwnerDrawComboTest, closedBoxWithoutSelection_drawsNoEntry)
{
    combo->setCurrentIndex(-1);
    EXPECT_TRUE(paintClosed().empty());
}

TEST_F(OwnerDrawComboTest, openList_rowsHaveItemHeightAndAreDrawnByOwner)
{
    combo->SetItemHeight(16);
    QAbstractItemDelegate *delegate = combo->ListDelegate();
    QAbstractItemView *view = combo->view();
    EXPECT_EQ(view->itemDelegate(), delegate);
    EXPECT_EQ(view->sizeHintForRow(0), 16);
    calls.clear();
    QImage img(150, 48, QImage::Format_RGB32);
    QPainter p(&img);
    QStyleOptionViewItem option;
    // The rectangle is that of the second row while the index is row 2, which would stand at y 32
    // in a list of 16-pixel rows. The owner must therefore get the option's rectangle unchanged,
    // not one worked out from the index.
    option.rect = QRect(0, 16, 150, 16);
    option.state = QStyle::State_Enabled | QStyle::State_Selected;
    delegate->paint(&p, option, combo->model()->index(2, 0));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].index, 2);
    EXPECT_EQ(calls[0].rect, option.rect);
    EXPECT_TRUE(calls[0].state.testFlag(QStyle::State_Selected));
}

// The closed box needs no popup list: painting, the keyboard's steps, a
// change of entries and the size hint all leave it unbuilt.
TEST_F(OwnerDrawComboTest, closedBox_buildsNoPopupList)
{
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Down);
    QTest::keyClick(combo, Qt::Key_End);
    EXPECT_EQ(combo->currentIndex(), 2);
    // Adding d as entry 3 and removing it again covers both kinds of change and leaves the three
    // original entries.
    combo->addItem("d");
    combo->removeItem(3);
    (void)combo->sizeHint();
    (void)combo->minimumSizeHint();
    paintClosed();
    // The search goes through the children because asking the combo for its view would itself
    // build the list.
    EXPECT_EQ(combo->findChild<QAbstractItemView *>(), nullptr);
}

// The list opened by the user draws every entry through OnDrawItem, at the
// item height, as the owner paints it.
TEST_F(OwnerDrawComboTest, openedList_drawsEntriesThroughOwner)
{
    combo->SetItemHeight(14);
    const QRgb fills[3] = {qRgb(200, 0, 0), qRgb(0, 200, 0), qRgb(0, 0, 200)};
    // The fixture's recording connection stays in place beside this one, so each draw is both
    // noted in calls and filled with the colour of its entry.
    QObject::connect(combo, &TmOwnerDrawCombo::OnDrawItem,
                     [&fills](QPainter &p, int i, const QRect &r, QStyle::State) { p.fillRect(r, QColor(fills[i])); });
    combo->showPopup();
    QAbstractItemView *view = combo->view();
    ASSERT_TRUE(view->isVisible());
    EXPECT_EQ(view->itemDelegate(), combo->ListDelegate());
    // Opening the list may have painted it already; clearing here leaves the grab below as the
    // source of the recorded indices.
    calls.clear();
    const QImage shot = view->viewport()->grab().toImage();
    combo->hidePopup();
    std::vector<int> drawn;
    for (const DrawCall &c : calls)
        drawn.push_back(c.index);
    // Comparing the whole sequence also catches a row drawn twice, left out or drawn out of order.
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2}));
    for (int row = 0; row < 3; ++row) {
        const QRect r = view->visualRect(combo->model()->index(row, 0));
        EXPECT_EQ(r.height(), 14) << row;
        // The centre lies clear of the row's edges: a row from y 14 to 27 is sampled at y 20.
        EXPECT_EQ(shot.pixel(r.center()), fills[row]) << row;
    }
}

} // namespace sorvak
