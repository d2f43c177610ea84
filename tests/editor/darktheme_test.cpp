// The window on a dark desktop palette: edits and lists dark, the labels,
// spin arrows and the logo's letters readable; on a light palette every
// colour the windows paint stays the fixed one they were laid out with.
#include "editortestutil.h"

#include "colour/qcolorvalue.h"
#include "controls/contrast.h"
#include "controls/spinbutton.h"
#include "controls/spinglyph.h"
#include "editor/editorpictures.h"

#include <QApplication>
#include <QPalette>

namespace sorvak {

namespace {
QPalette DarkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 45));
    dark.setColor(QPalette::WindowText, QColor(220, 220, 220));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(220, 220, 220));
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, QColor(220, 220, 220));
    dark.setColor(QPalette::ToolTipBase, QColor(60, 60, 60));
    dark.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
    return dark;
}

// Each opaque pixel of the picture stands at least 3:1 against ground.
void ExpectReadable(const QImage &picture, const QColor &ground, const char *what)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) == 255) {
                ASSERT_GE(ContrastRatio(QColor(picture.pixel(x, y)), ground), 3.0) << what << " at " << x << "," << y;
            }
        }
    }
}

class DarkThemeTest : public EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        light = QApplication::palette();
        QApplication::setPalette(DarkPalette());
    }
    void TearDown() override
    {
        EditorTest::TearDown();
        QApplication::setPalette(light);
    }
    QPalette light;
};
}

TEST_F(DarkThemeTest, editsAndListsDark_labelsArrowsAndLogoReadable)
{
    const QPalette dark = DarkPalette();
    TFormStyleEditor &w = Open({StyleFile(QStringLiteral("d.sty"), QString::fromUtf8(kSampleStyles))});
    ShowPage(1);
    Child<QComboBox>(w, "fsName")->setFocus();
    QTest::qWait(20);
    // An edit and an owner-drawn list on the palette's base.
    EXPECT_EQ(Child<QLineEdit>(w, "fsSName")->grab().toImage().pixelColor(Child<QLineEdit>(w, "fsSName")->width() - 5, Child<QLineEdit>(w, "fsSName")->height() / 2),
              dark.color(QPalette::Base));
    EXPECT_EQ(Child<TmOwnerDrawCombo>(w, "coCharset")->grab().toImage().pixelColor(Child<TmOwnerDrawCombo>(w, "coCharset")->width() - 40, Child<TmOwnerDrawCombo>(w, "coCharset")->height() / 2),
              dark.color(QPalette::Base));
    // The value rows' labels in the palette's text colour.
    TFormColorSet *dlg = w.ColorSet();
    for (QLabel *label : {dlg->LabelRH, dlg->LabelGL, dlg->LabelBS}) {
        const QColor text = label->palette().color(QPalette::WindowText);
        EXPECT_EQ(text, dark.color(QPalette::Text)) << label->objectName().toStdString();
        EXPECT_GE(ContrastRatio(text, dark.color(QPalette::Window)), 3.0);
    }
    // The spin arrows against the button face.
    const TmSpinBtn *spin = Child<TIntEdit>(w, "fsSize")->SpinButton();
    ExpectReadable(TransparentGlyph(spin->UpGlyph()), dark.color(QPalette::Button), "up arrow");
    ExpectReadable(TransparentGlyph(spin->DownGlyph()), dark.color(QPalette::Button), "down arrow");
    // The logo's letters against the panel they stand on.
    const QColor panel = Child<QWidget>(w, "Panel1")->palette().color(QPalette::Window);
    const QImage logo = LogoPicture(panel);
    ExpectReadable(logo.copy(0, 0, 10, 32), panel, "logo letters");
    // For the README: a picture of the font page on the dark palette.
    if (const QByteArray shots = qgetenv("SORVAK_SHOT_DIR"); !shots.isEmpty())
        w.grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/editor-dark.png"));
    // The note beside an undefined style on the palette's tooltip colours.
    Child<TIntEdit>(w, "fsID")->SetValue(1);
    ASSERT_TRUE(NoteShown(w));
    EXPECT_EQ(Child<QPlainTextEdit>(w, "Memo")->palette().color(QPalette::Base), dark.color(QPalette::ToolTipBase));
}

// The focused button of the right-hand panel shows it with a frame at its
// edge that stands at least 3:1 against the panel, on the light and the dark
// palette, in file mode (the panel in the button face) and in host mode (the
// host's panel colour); the unfocused button has no frame.
TEST_F(EditorTest, panelButtons_focusFrameStands3To1AgainstThePanel)
{
    const QPalette light = QApplication::palette();
    const struct Restore {
        QPalette palette;
        ~Restore() { QApplication::setPalette(palette); }
    } restore{light};
    const struct {
        const char *name;
        QPalette palette;
        QStringList args;
    } cases[] = {
        {"light, file", light, {}},
        {"dark, file", DarkPalette(), {}},
        {"light, host", light, {QStringLiteral("/P=1")}},
        {"dark, host", DarkPalette(), {QStringLiteral("/P=1")}},
    };
    for (const auto &c : cases) {
        QApplication::setPalette(c.palette);
        editor.reset();
        TFormStyleEditor &w = Open(c.args);
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w)) << c.name;
        const QColor panel = Child<QWidget>(w, "Panel1")->palette().color(QPalette::Window);
        if (!c.args.isEmpty()) {
            EXPECT_EQ(panel, QColor(0, 128, 150)) << c.name;
        }
        for (QToolButton *button : {Child<QToolButton>(w, "btnNewStyle"), Child<QToolButton>(w, "btnOk"), Child<QToolButton>(w, "btnCancel")}) {
            const std::string what = std::string(c.name) + ", " + button->objectName().toStdString();
            Child<TIntEdit>(w, "fsID")->setFocus(Qt::TabFocusReason);
            const QImage plain = button->grab().toImage();
            button->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(button->hasFocus()) << what;
            const QImage focused = button->grab().toImage();
            EXPECT_TRUE(focused != plain) << what << ": focused and unfocused look the same";
            // The middle of each side and a point beside a corner, on the
            // frame's outer and inner pixel.
            const int r = focused.width() - 1, b = focused.height() - 1;
            const QPoint edge[] = {{0, b / 2}, {1, b / 2},     {r, b / 2}, {r - 1, b / 2},
                                   {r / 2, 0}, {r / 2, 1},     {r / 2, b}, {r / 2, b - 1},
                                   {3, 0},     {r - 3, b}};
            for (const QPoint p : edge)
                EXPECT_GE(ContrastRatio(focused.pixelColor(p), panel), 3.0) << what << " at " << p.x() << "," << p.y();
        }
    }
}

TEST(LightTheme, colours_asTheWindowsWereLaidOut)
{
    const QPalette light = QApplication::style()->standardPalette();
    ASSERT_FALSE(IsDarkPalette(light));
    for (int index : {COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT, COLOR_BTNSHADOW,
                      COLOR_GRAYTEXT, COLOR_INFOTEXT, COLOR_INFOBK})
        EXPECT_EQ(ThemeColor(index, light), SystemQColor(index)) << index;
    TmSpinBtn spin;
    spin.setPalette(light);
    EXPECT_EQ(spin.ArrowColour(), qRgb(0, 0, 128));
    EXPECT_EQ(Legible(QColor(0, 0, 128), Qt::white), QColor(0, 0, 128));
}

} // namespace sorvak
