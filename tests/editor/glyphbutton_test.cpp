// The right-hand panel's buttons keep their face from paint to paint; what
// they show must stay what the style draws for their look.
#include "editor/editorpictures.h"
#include "editor/glyphbutton.h"

#include <QApplication>
#include <QIcon>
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

// The glyph's icon draws each picture when first asked for, and answers
// every size and mode as an icon of GlyphBitmap's two halves, the normal
// and the disabled pixmap, does.
TEST(GlyphIcon, answersAsAnIconOfTheBitmapsTwoHalves)
{
    for (TGlyphKind kind : {TGlyphKind::Ok, TGlyphKind::Cancel, TGlyphKind::NewStyle, TGlyphKind::Delete}) {
        const QImage bitmap = GlyphBitmap(kind);
        QIcon halves;
        halves.addPixmap(QPixmap::fromImage(bitmap.copy(0, 0, 21, 22)), QIcon::Normal);
        halves.addPixmap(QPixmap::fromImage(bitmap.copy(21, 0, 21, 22)), QIcon::Disabled);
        // Asked in another order for each size, so that no answer comes
        // from a picture an earlier question made.
        for (const QSize size : {QSize(21, 22), QSize(40, 30), QSize(10, 11)}) {
            const QIcon icon = GlyphIcon(kind);
            EXPECT_FALSE(icon.isNull());
            for (QIcon::Mode mode : {QIcon::Disabled, QIcon::Normal, QIcon::Active, QIcon::Selected}) {
                const auto what = [&] {
                    return testing::Message() << int(kind) << " at " << size.width() << 'x' << size.height()
                                              << ", mode " << int(mode);
                };
                EXPECT_EQ(icon.actualSize(size, mode), halves.actualSize(size, mode)) << what();
                const QImage got = icon.pixmap(size, mode).toImage().convertToFormat(QImage::Format_ARGB32);
                const QImage want = halves.pixmap(size, mode).toImage().convertToFormat(QImage::Format_ARGB32);
                EXPECT_EQ(got, want) << what();
            }
        }
    }
}

} // namespace sorvak
