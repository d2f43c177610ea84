// The panel's gestures: a drag on the colour field, a press on a track bar
// and a pick each say when they begin, before their first change of the
// colour, and when they end, after their last one.
#include "widget_colortestutil.h"

#include "colour/colorarith.h"
#include "colour/screenpixel.h"
#include "qtprinters.h"

#include <functional>

namespace sorvak {

namespace {
// Writes colour changes and the begins and ends of gestures into one list of strings, so comparing
// that list also checks their order across the three signals. Separate counters could not show a
// change that came before its begin.
class ColorGesture : public ColorSetFixture
{
protected:
    void SetUp() override
    {
        ColorSetFixture::SetUp();
        // The made-up screen takes its red from x, so picks at different x give different colours:
        // x = 90 reads as RGB(90, 1, 1).
        SetScreenPixelReader([](QPoint p) -> std::optional<ColorValue> { return RGB(quint8(p.x()), 1, 1); });
        // Every event in order: a colour change or a gesture's begin or end.
        QObject::connect(&dlg, &TFormColorSet::OnColorChange, [this](ColorValue) { events << QStringLiteral("change"); });
        QObject::connect(&dlg, &TFormColorSet::OnGestureBegin,
                         [this](TColorGesture g) { events << QStringLiteral("begin %1").arg(int(g)); });
        QObject::connect(&dlg, &TFormColorSet::OnGestureEnd,
                         [this](TColorGesture g) { events << QStringLiteral("end %1").arg(int(g)); });
    }
    void TearDown() override
    {
        // The reader is set through a free function and not on the dialog, so it is taken back
        // here before the fixture is torn down.
        SetScreenPixelReader(nullptr);
        ColorSetFixture::TearDown();
    }
    QStringList events;
};
}

TEST_F(ColorGesture, eachGesture_beginsBeforeItsFirstChangeAndEndsAfterItsLast)
{
    const QString field = QString::number(int(TColorGesture::FieldDrag));
    const QString track = QString::number(int(TColorGesture::TrackDrag));
    const QString pick = QString::number(int(TColorGesture::Pick));
    const struct {
        const char *what;
        std::function<void(TFormColorSet &)> run;
        QStringList expected;
    } cases[] = {
        {"colour field drag", [](TFormColorSet &d) {
             QTest::mousePress(d.mColor, Qt::LeftButton, {}, QPoint(10, 10));
             QTest::mouseMove(d.mColor, QPoint(40, 30));
             QTest::mouseRelease(d.mColor, Qt::LeftButton, {}, QPoint(40, 30));
         }, {"begin " + field, "change", "change", "end " + field}},
        {"right button on the colour field", [](TFormColorSet &d) {
             QTest::mouseClick(d.mColor, Qt::RightButton, {}, QPoint(10, 10));
         }, {}},
        {"press on a track bar", [](TFormColorSet &d) {
             // At value 0 a press near the left end could leave the bar where it is and report
             // nothing; near the right end it has to move.
             QTest::mouseClick(d.tbBSVal, Qt::LeftButton, {}, QPoint(d.tbBSVal->width() - 2, d.tbBSVal->height() / 2));
         }, {"begin " + track, "change", "end " + track}},
        {"pick that goes back", [](TFormColorSet &d) {
             TmImage *picker = d.ImgPicker;
             QTest::mousePress(picker, Qt::LeftButton, {}, picker->rect().center());
             // The move takes the picker's own coordinates, so the screen point (90, 90) is mapped
             // back to them wherever the window stands.
             QTest::mouseMove(picker, picker->mapFromGlobal(QPoint(90, 90)));
             QTest::mouseRelease(picker, Qt::LeftButton, Qt::AltModifier, picker->mapFromGlobal(QPoint(90, 90)));
         }, {"begin " + pick, "change", "change", "change", "end " + pick}},
        {"value typed: no gesture of the panel's", [](TFormColorSet &d) {
             d.ieGLVal->setFocus();
             d.ieGLVal->selectAll();
             // The selected 0 gives way to 1 and then to 12: one change for each key.
             QTest::keyClicks(d.ieGLVal, QStringLiteral("12"));
         }, {"change", "change"}},
    };
    for (const auto &c : cases) {
        // SetColorValue reports changes too, so the list is cleared only after the colour is back
        // at 0.
        dlg.SetColorValue(0);
        events.clear();
        c.run(dlg);
        EXPECT_EQ(events, c.expected) << c.what;
    }
}

} // namespace sorvak
