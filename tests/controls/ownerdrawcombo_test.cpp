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
struct DrawCall {
    int index;
    QRect rect;
    QStyle::State state;
};

class OwnerDrawComboTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(200, 100);
        combo = new TmOwnerDrawCombo(&window);
        combo->setGeometry(10, 10, 150, 23);
        combo->addItems({"a", "b", "c"});
        QObject::connect(combo, &TmOwnerDrawCombo::OnDrawItem,
                         [this](QPainter &, int i, const QRect &r, QStyle::State s) { calls.push_back({i, r, s}); });
        other = new QWidget(&window);
        other->setFocusPolicy(Qt::StrongFocus);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Paints the closed box into an image and returns the calls it made.
    std::vector<DrawCall> paintClosed()
    {
        calls.clear();
        QImage img(combo->size(), QImage::Format_RGB32);
        combo->render(&img);
        return calls;
    }

    QWidget window;
    TmOwnerDrawCombo *combo = nullptr;
    QWidget *other = nullptr;
    std::vector<DrawCall> calls;
};
}

TEST_F(OwnerDrawComboTest, closedBox_drawsCurrentEntryAtItemHeight_selectedOnlyWithFocus)
{
    combo->setCurrentIndex(1);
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
    QAbstractItemView *view = combo->view();
    EXPECT_EQ(view->sizeHintForRow(0), 16);
    calls.clear();
    QImage img(150, 48, QImage::Format_RGB32);
    QPainter p(&img);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 16, 150, 16);
    option.state = QStyle::State_Enabled | QStyle::State_Selected;
    view->itemDelegate()->paint(&p, option, combo->model()->index(2, 0));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].index, 2);
    EXPECT_EQ(calls[0].rect, option.rect);
    EXPECT_TRUE(calls[0].state.testFlag(QStyle::State_Selected));
}

} // namespace sorvak
