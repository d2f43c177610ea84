// The backdrop that makes a partly transparent control opaque: a track bar
// over a Fusion group box's frame and title in a tab widget, with a filled
// label below it, shows the very pixels that the same window without the
// backdrop shows, with the backdrop kept, and again after each change
// beneath it (a title, a palette, a move, a hidden page, the control below);
// a grab of the window shows the same. A panel holding the control passed
// between the group boxes of two pages, as the editor passes its colour
// panel, shows what the window without the backdrop shows.
#include "controls/backdrop.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QSlider>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace sorvak {

namespace {
// A Fusion window of its own palette, in which a track bar is the control
// under test; the scenes below build what lies beneath it.
struct TFusionWindow {
    std::unique_ptr<QStyle> Fusion{QStyleFactory::create(QStringLiteral("Fusion"))};
    QWidget Window;
    QSlider *Control = nullptr;

    TFusionWindow(int left, int top)
    {
        Window.setStyle(Fusion.get());
        // The two windows side by side look alike whichever is active.
        QPalette same = Fusion->standardPalette();
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            same.setBrush(QPalette::Inactive, QPalette::ColorRole(role),
                          same.brush(QPalette::Active, QPalette::ColorRole(role)));
        Window.setPalette(same);
        Window.resize(260, 160);
        Window.move(left, top);
    }

    // The track bar in parent, then every widget in Fusion and the window shown.
    void AddControlAndShow(QWidget *parent)
    {
        Control = new QSlider(Qt::Horizontal, parent);
        Control->setGeometry(0, 0, 140, 30);
        Control->setRange(0, 255);
        Control->setTickPosition(QSlider::TicksAbove);
        for (QWidget *w : Window.findChildren<QWidget *>())
            w->setStyle(Fusion.get());
        Window.show();
    }

    // Shown and painted whole once (Qt's first paints of a new window may
    // differ from its later ones).
    bool Ready()
    {
        if (!QTest::qWaitForWindowExposed(&Window))
            return false;
        Window.update();
        Shown();
        return true;
    }

    // What the window shows of the control once every paint is done.
    QImage Shown()
    {
        QApplication::processEvents();
        const QRect at(Control->mapTo(&Window, QPoint(0, 0)), Control->size());
        return Window.screen()->grabWindow(Window.winId(), at.x(), at.y(), at.width(), at.height()).toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
};

// A window whose track bar stands over the group box's title and frame and
// partly over a label below it.
struct TScene : TFusionWindow {
    QTabWidget *Tabs = nullptr;
    QGroupBox *Box = nullptr;
    QLabel *Below = nullptr;

    explicit TScene(int left)
        : TFusionWindow(left, 0)
    {
        Tabs = new QTabWidget(&Window);
        Tabs->setStyle(Fusion.get());
        Tabs->setGeometry(5, 5, 250, 150);
        auto *page = new QWidget;
        Tabs->addTab(page, QStringLiteral("One"));
        Tabs->addTab(new QWidget, QStringLiteral("Two"));
        Box = new QGroupBox(QStringLiteral(" Betűkészlet "), page);
        Box->setGeometry(5, 5, 220, 100);
        Below = new QLabel(Box);
        Below->setAutoFillBackground(true);
        QPalette yellow = Below->palette();
        yellow.setColor(QPalette::Window, QColor(255, 230, 120));
        Below->setPalette(yellow);
        Below->setGeometry(60, 20, 40, 30);
        AddControlAndShow(Box);
    }
};
}

TEST(Backdrop, showsWhatTheWindowShowsWithout_keptAndAfterEachChangeBeneath)
{
    TScene plain(0);
    TScene kept(300);
    auto *backdrop = new TBackdrop(kept.Control);
    ASSERT_TRUE(plain.Ready());
    ASSERT_TRUE(kept.Ready());
    const struct {
        const char *what;
        std::function<void(TScene &)> change;
    } cases[] = {
        {"a value", [](TScene &s) { s.Control->setValue(120); }},
        {"another value", [](TScene &s) { s.Control->setValue(30); }},
        {"the group box's title", [](TScene &s) { s.Box->setTitle(QStringLiteral(" Másik cím, hosszabb ")); }},
        {"the group box's palette",
         [](TScene &s) {
             QPalette pal = s.Box->palette();
             pal.setColor(QPalette::Window, QColor(200, 220, 255));
             pal.setColor(QPalette::WindowText, QColor(160, 0, 0));
             s.Box->setPalette(pal);
             s.Box->setAutoFillBackground(true);
         }},
        {"the control below",
         [](TScene &s) {
             QPalette pal = s.Below->palette();
             pal.setColor(QPalette::Window, QColor(40, 160, 40));
             s.Below->setPalette(pal);
         }},
        {"a move", [](TScene &s) { s.Control->move(30, 6); }},
        {"the page hidden and shown again",
         [](TScene &s) {
             s.Tabs->setCurrentIndex(1);
             QApplication::processEvents();
             s.Tabs->setCurrentIndex(0);
         }},
        {"the group box disabled", [](TScene &s) { s.Box->setEnabled(false); }},
    };
    for (const auto &c : cases) {
        c.change(plain);
        c.change(kept);
        // The first paint after a change may take the picture; the second
        // paints the one kept.
        for (int paint = 0; paint < 2; ++paint) {
            plain.Control->update();
            kept.Control->update();
            EXPECT_EQ(kept.Shown(), plain.Shown()) << c.what << ", paint " << paint;
        }
        EXPECT_TRUE(backdrop->Kept()) << c.what;
        EXPECT_TRUE(kept.Control->testAttribute(Qt::WA_OpaquePaintEvent)) << c.what;
        // A rendering of the window (a grab) shows the same as the screen.
        EXPECT_EQ(kept.Window.grab().toImage(), plain.Window.grab().toImage()) << c.what;
    }
}

// The picture rendered from the containers (taken when the window has
// already left out what lies beneath the control) is the one the window
// paints there.
TEST(Backdrop, renderedPicture_isWhatTheWindowPaintsBeneath)
{
    TScene plain(0);
    TScene kept(300);
    auto *backdrop = new TBackdrop(kept.Control);
    ASSERT_TRUE(plain.Ready());
    ASSERT_TRUE(kept.Ready());
    kept.Control->update();
    QApplication::processEvents();
    ASSERT_TRUE(backdrop->Kept());
    // A title change repaints the group box around the opaque control: the
    // picture is rendered at the control's paint in the same pass.
    for (TScene *s : {&plain, &kept}) {
        s->Box->setTitle(QStringLiteral(" Új "));
        s->Control->setValue(200);
    }
    EXPECT_EQ(kept.Shown(), plain.Shown());
    EXPECT_TRUE(backdrop->Kept());
    // Beneath the control there is something to tell apart: the title.
    const QImage picture = backdrop->Picture().convertToFormat(QImage::Format_RGB32);
    const QRect at(kept.Control->mapTo(&kept.Window, QPoint(0, 0)), kept.Control->size());
    kept.Control->hide();
    QApplication::processEvents();
    const QImage beneath = kept.Window.screen()->grabWindow(kept.Window.winId(), at.x(), at.y(), at.width(), at.height())
                               .toImage()
                               .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(picture, beneath);
}

namespace {
// Two pages, each with a group box of its own look and a filled label in
// it, beneath the track bar of a panel that starts in the first box.
struct TPassScene : TFusionWindow {
    QTabWidget *Tabs = nullptr;
    QGroupBox *Boxes[2] = {};
    QLabel *Labels[2] = {};
    QWidget *Panel = nullptr;

    explicit TPassScene(int left)
        : TFusionWindow(left, 200)
    {
        Tabs = new QTabWidget(&Window);
        Tabs->setGeometry(5, 5, 250, 150);
        const QString titles[2] = {QStringLiteral(" Színek "), QStringLiteral(" Betűk, más keret ")};
        const QColor fills[2] = {QColor(255, 230, 120), QColor(120, 200, 255)};
        for (int i = 0; i < 2; ++i) {
            auto *page = new QWidget;
            Tabs->addTab(page, titles[i]);
            Boxes[i] = new QGroupBox(titles[i], page);
            Boxes[i]->setGeometry(5 + 6 * i, 5 + 4 * i, 220, 100);
            Labels[i] = new QLabel(Boxes[i]);
            Labels[i]->setAutoFillBackground(true);
            QPalette fill = Labels[i]->palette();
            fill.setColor(QPalette::Window, fills[i]);
            Labels[i]->setPalette(fill);
            Labels[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            Labels[i]->setGeometry(60, 10, 70, 30);
        }
        // The second box looks otherwise: its own window colour, filled.
        QPalette other = Boxes[1]->palette();
        other.setColor(QPalette::Window, QColor(225, 210, 250));
        other.setColor(QPalette::WindowText, QColor(0, 90, 0));
        Boxes[1]->setPalette(other);
        Boxes[1]->setAutoFillBackground(true);
        Panel = new QWidget(Boxes[0]);
        Panel->setObjectName(QStringLiteral("Panel"));
        Panel->setGeometry(0, 0, 200, 40);
        AddControlAndShow(Panel);
    }

    // The panel goes to the box of the page shown, as the editor's colour
    // panel does.
    void PassTo(int page)
    {
        Panel->setParent(Boxes[page]);
        Panel->show();
        Tabs->setCurrentIndex(page);
    }
};
}

TEST(Backdrop, panelPassedBetweenPages_showsWhatTheWindowShowsWithout)
{
    TPassScene plain(0);
    TPassScene kept(300);
    auto *backdrop = new TBackdrop(kept.Control);
    ASSERT_TRUE(plain.Ready());
    ASSERT_TRUE(kept.Ready());
    const auto text = [](QLabel *label, const char *text) { label->setText(QString::fromUtf8(text)); };
    const auto fill = [](QLabel *label, QColor colour) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, colour);
        label->setPalette(pal);
    };
    const struct {
        const char *what;
        std::function<void(TPassScene &)> change;
        // Nothing beneath the control changed: the picture stays kept.
        bool keeps;
    } cases[] = {
        {"the page hidden, the label beneath given a text while hidden, shown again",
         [&](TPassScene &s) {
             s.Tabs->setCurrentIndex(1);
             QApplication::processEvents();
             text(s.Labels[0], "ÁÉŐ ███");
             s.Tabs->setCurrentIndex(0);
         },
         false},
        {"the panel passed to the other page's box", [](TPassScene &s) { s.PassTo(1); }, false},
        {"the label beneath in the new box filled otherwise",
         [&](TPassScene &s) { fill(s.Labels[1], QColor(250, 150, 40)); }, false},
        {"the label in the box left behind filled otherwise",
         [&](TPassScene &s) { fill(s.Labels[0], QColor(200, 60, 60)); }, true},
        {"the panel passed back", [](TPassScene &s) { s.PassTo(0); }, false},
        {"the label beneath in the first box again filled otherwise",
         [&](TPassScene &s) { fill(s.Labels[0], QColor(60, 160, 60)); }, false},
    };
    for (const auto &c : cases) {
        c.change(plain);
        c.change(kept);
        if (c.keeps) {
            QApplication::processEvents();
            EXPECT_TRUE(backdrop->Kept()) << c.what;
        }
        for (int paint = 0; paint < 2; ++paint) {
            plain.Control->update();
            kept.Control->update();
            EXPECT_EQ(kept.Shown(), plain.Shown()) << c.what << ", paint " << paint;
        }
        EXPECT_TRUE(backdrop->Kept()) << c.what;
        EXPECT_EQ(kept.Window.grab().toImage(), plain.Window.grab().toImage()) << c.what;
    }
}

} // namespace sorvak
