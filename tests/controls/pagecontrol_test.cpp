// The page control's kept pane shows the very pixels a stock tab widget
// paints, in every look and after every change of look.
#include "controls/pagecontrol.h"
#include "imagediff.h"
#include "ownstyle.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace sorvak {

namespace {
// Three pages, shown (a hidden tab widget lays out at its show); the second
// holds an opaque label, so that the pane's paint region has a hole where it
// stands, as on the editor's pages.
void Fill(QTabWidget &tabs, QStyle *style)
{
    tabs.setStyle(style);
    tabs.addTab(new QWidget, QStringLiteral("Colours"));
    auto *page = new QWidget;
    auto *opaque = new QLabel(QStringLiteral("sample"), page);
    opaque->setObjectName(QStringLiteral("opaque"));
    opaque->setAutoFillBackground(true);
    opaque->setGeometry(20, 30, 80, 25);
    tabs.addTab(page, QStringLiteral("Fonts"));
    tabs.addTab(new QWidget, QStringLiteral("Paragraphs"));
    tabs.resize(300, 200);
    tabs.setCurrentIndex(1);
    tabs.show();
}

QPalette Dark()
{
    QPalette pal;
    pal.setColor(QPalette::Window, QColor(40, 42, 48));
    pal.setColor(QPalette::Button, QColor(55, 58, 64));
    pal.setColor(QPalette::WindowText, QColor(230, 230, 230));
    pal.setColor(QPalette::Light, QColor(90, 92, 98));
    pal.setColor(QPalette::Dark, QColor(20, 20, 24));
    pal.setColor(QPalette::Shadow, QColor(0, 0, 0));
    return pal;
}


struct Change {
    const char *what;
    std::function<void(QTabWidget &)> apply;
};
}

// The first paint of a look is the toolkit's own, the next ones come from
// the picture: each of them equals the stock tab widget's.
TEST(PageControl, everyLook_keptPaneEqualsStockTabWidget)
{
    const Change looks[] = {
        {"as built", [](QTabWidget &) {}},
        {"tabs below", [](QTabWidget &t) { t.setTabPosition(QTabWidget::South); }},
        {"tabs left", [](QTabWidget &t) { t.setTabPosition(QTabWidget::West); }},
        {"tabs right", [](QTabWidget &t) { t.setTabPosition(QTabWidget::East); }},
        {"dark palette", [](QTabWidget &t) { t.setPalette(Dark()); }},
        {"disabled", [](QTabWidget &t) { t.setEnabled(false); }},
        {"right to left", [](QTabWidget &t) { t.setLayoutDirection(Qt::RightToLeft); }},
        {"first page", [](QTabWidget &t) { t.setCurrentIndex(0); }},
    };
    for (const char *style : {"Fusion", "Windows"}) {
        for (const Change &look : looks) {
            const auto keptStyle = OwnStyle(style), stockStyle = OwnStyle(style);
            TmPageControl kept;
            QTabWidget stock;
            Fill(kept, keptStyle.get());
            Fill(stock, stockStyle.get());
            look.apply(kept);
            look.apply(stock);
            const QImage expected = stock.grab().toImage();
            for (int paint = 0; paint < 3; ++paint)
                EXPECT_EQ(ImageDifference(kept.grab().toImage(), expected), "")
                    << style << ", " << look.what << ", paint " << paint;
            EXPECT_EQ(kept.KeptPictures(), 1) << style << ", " << look.what;
        }
    }
}

// A kept picture never stands for another look: after each change the
// control shows what a stock tab widget with the same change shows.
TEST(PageControl, afterEachChangeOfLook_showsWhatStockTabWidgetShows)
{
    QPalette reddish = QApplication::palette();
    reddish.setColor(QPalette::Button, QColor(200, 40, 40));
    reddish.setColor(QPalette::Window, QColor(250, 240, 10));
    const auto fusion = OwnStyle("Fusion"), windows = OwnStyle("Windows");
    const Change changes[] = {
        {"taller", [](QTabWidget &t) { t.resize(300, 260); }},
        {"narrower", [](QTabWidget &t) { t.resize(220, 200); }},
        {"other page", [](QTabWidget &t) { t.setCurrentIndex(2); }},
        {"palette", [&reddish](QTabWidget &t) { t.setPalette(reddish); }},
        {"tabs below", [](QTabWidget &t) { t.setTabPosition(QTabWidget::South); }},
        {"longer tab text", [](QTabWidget &t) { t.setTabText(0, QStringLiteral("Colours of the book")); }},
        {"bigger font", [](QTabWidget &t) {
             QFont font = t.font();
             font.setPointSize(font.pointSize() * 2);
             t.setFont(font);
         }},
        {"other style", [&windows](QTabWidget &t) { t.setStyle(windows.get()); }},
        {"disabled", [](QTabWidget &t) { t.setEnabled(false); }},
    };
    for (const Change &c : changes) {
        TmPageControl kept;
        QTabWidget stock;
        Fill(kept, fusion.get());
        Fill(stock, fusion.get());
        kept.grab();
        const QImage before = kept.grab().toImage();
        ASSERT_EQ(kept.KeptPictures(), 1) << c.what;
        c.apply(kept);
        c.apply(stock);
        const QImage expected = stock.grab().toImage();
        EXPECT_NE(expected, before) << c.what << ": the change shows";
        for (int paint = 0; paint < 2; ++paint)
            EXPECT_EQ(ImageDifference(kept.grab().toImage(), expected), "") << c.what << ", paint " << paint;
    }
}

// Back to a look seen before: its picture is still kept and still right.
TEST(PageControl, pagesOfTheirOwnHeight_eachKeepsItsPicture)
{
    const auto fusion = OwnStyle("Fusion");
    TmPageControl kept;
    QTabWidget stock;
    Fill(kept, fusion.get());
    Fill(stock, fusion.get());
    const int heights[3] = {200, 320, 250};
    for (int round = 0; round < 3; ++round) {
        for (int page = 0; page < 3; ++page) {
            for (QTabWidget *t : {static_cast<QTabWidget *>(&kept), &stock}) {
                t->setCurrentIndex(page);
                t->resize(300, heights[page]);
            }
            EXPECT_EQ(ImageDifference(kept.grab().toImage(), stock.grab().toImage()), "")
                << "round " << round << ", page " << page;
        }
    }
    EXPECT_EQ(kept.KeptPictures(), 3);
}

} // namespace sorvak
