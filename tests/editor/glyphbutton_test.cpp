// The right-hand panel's buttons keep their face from paint to paint; what
// they show must stay what the style draws for their look.
#include "editor/editorpictures.h"
#include "editor/glyphbutton.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace sorvak {

namespace {
class TProbe : public TmGlyphButton
{
public:
    using TmGlyphButton::TmGlyphButton;
    using TmGlyphButton::initStyleOption;
};

// The button on a panel of its own colour inside a window, as in the editor.
struct TPanel {
    std::unique_ptr<QWidget> Window = std::make_unique<QWidget>();
    QWidget *Panel = new QWidget(Window.get());
    TProbe *Button = new TProbe(Panel);

    TPanel()
    {
        Window->resize(60, 60);
        Panel->resize(50, 60);
        Panel->setAutoFillBackground(true);
        QPalette ground = Panel->palette();
        ground.setColor(QPalette::Window, QColor(0, 128, 150));
        Panel->setPalette(ground);
        Button->setGeometry(5, 20, 40, 30);
        Button->setIcon(GlyphIcon(TGlyphKind::Ok));
        Button->setIconSize(QSize(21, 22));
    }

    // The button as the window's picture shows it, painted twice, so that
    // the second paint is the kept face's.
    QImage Shown() const
    {
        QImage image(Panel->size(), QImage::Format_RGB32);
        for (int i = 0; i < 2; ++i)
            Panel->render(&image);
        return image.copy(Button->geometry());
    }

    // The style's own drawing of the button on the panel's colour.
    QImage Drawn() const
    {
        QImage image(Button->size(), QImage::Format_RGB32);
        image.fill(Panel->palette().color(Panel->backgroundRole()));
        QStyleOptionToolButton option;
        Button->initStyleOption(&option);
        QPainter painter(&image);
        Button->style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, Button);
        return image;
    }
};
}

TEST(GlyphButtonFace, afterEachChangeOfLook_showsWhatTheStyleDraws)
{
    QPalette other = QApplication::palette();
    other.setColor(QPalette::Button, QColor(200, 40, 40));
    other.setColor(QPalette::Light, QColor(250, 240, 10));
    struct Case {
        const char *what;
        std::function<void(TPanel &)> change;
    };
    const Case cases[] = {
        {"as made", [](TPanel &) {}},
        {"disabled", [](TPanel &p) { p.Button->setEnabled(false); }},
        {"pressed", [](TPanel &p) { p.Button->setDown(true); }},
        {"palette", [&other](TPanel &p) { p.Button->setPalette(other); }},
        {"size", [](TPanel &p) { p.Button->resize(36, 28); }},
        {"glyph", [](TPanel &p) { p.Button->setIcon(GlyphIcon(TGlyphKind::Cancel)); }},
        {"panel colour", [](TPanel &p) {
             QPalette ground = p.Panel->palette();
             ground.setColor(QPalette::Window, QColor(240, 240, 240));
             p.Panel->setPalette(ground);
         }},
    };
    for (const Case &c : cases) {
        TPanel kept;
        const QImage before = kept.Shown();
        c.change(kept);
        const QImage shown = kept.Shown();
        EXPECT_EQ(shown, kept.Drawn()) << c.what;
        if (&c != &cases[0]) {
            EXPECT_NE(shown, before) << c.what << ": the change shows";
        }
    }
}

} // namespace sorvak
