// One step of a drag on the colour field of the real editor window, on its
// font page (where the colour panel sits): a mouse move goes through the
// field's PickColor, the chooser's SyncFromColor, the window's listener and the
// repaints of the chooser's sample, the colour slot and the font sample.
// The step ends when every repaint it asked for is on the screen. Baseline:
// a stock twin of the colour panel (stocktwin.h: a picture for the field,
// stock spin boxes and sliders), whose spin boxes and sliders take the real
// panel's values and whose sample strip takes the real one's picture at each
// step, with every repaint that asks for.
//   dragstep_bench STYLEFILE [STEPS]
#include "benchclock.h"
#include "benchresult.h"
#include "stocktwin.h"

#include "editor/styleeditor.h"
#include "lang/langtable.h"
#include "style/stylerecords.h"

#include <QApplication>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <cstdio>
#include <cstdlib>

using namespace sorvak;

namespace {
void SendMouse(QWidget *target, QEvent::Type type, QPoint pos, Qt::MouseButton button)
{
    const QPointF local(pos);
    QMouseEvent event(type, local, target->mapToGlobal(local), button, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Whatever the step left for later is painted now.
void FinishRepaints()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s STYLEFILE [STEPS]\n", argv[0]);
        return 2;
    }
    const int steps = argc > 2 ? std::atoi(argv[2]) : 3000;
    InitLanguage(QCoreApplication::applicationFilePath());
    TFormStyleEditor editor({QCoreApplication::applicationFilePath(), {QString::fromLocal8Bit(argv[1])}});
    editor.findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    editor.show();
    if (!QTest::qWaitForWindowExposed(&editor))
        return 1;
    editor.move(0, 0);

    TStockTwin twin = MakeStockTwin(*editor.ColorSet()->PanelColorSet);
    std::unique_ptr<QWidget> twinWindow(twin.Root);
    twinWindow->move(editor.width() + 20, 0);
    twinWindow->show();
    if (!QTest::qWaitForWindowExposed(twinWindow.get()))
        return 1;
    QTest::qWait(200);

    TmColor *field = editor.ColorSet()->mColor;
    if (!field->isVisible() || !editor.FontPage().Current() || !editor.findChild<QRadioButton *>(QStringLiteral("rbFontCol1"))->isChecked()) {
        std::fprintf(stderr, "the font page with its colour field and a font style is not shown\n");
        return 1;
    }
    // Two points of different colours, inside the field.
    const QPoint points[2] = {QPoint(30, 40), QPoint(90, 55)};
    SendMouse(field, QEvent::MouseButtonPress, points[0], Qt::LeftButton);
    FinishRepaints();
    const ColorValue colours[2] = {field->PickColor(points[0].x(), points[0].y()),
                                   field->PickColor(points[1].x(), points[1].y())};

    std::vector<double> step, baseline;
    for (int i = 0; i < steps + 200; ++i) {
        const QPoint at = points[(i + 1) % 2];
        const std::int64_t t0 = MonotonicNs();
        SendMouse(field, QEvent::MouseMove, at, Qt::NoButton);
        FinishRepaints();
        const std::int64_t t1 = MonotonicNs();
        twin.CopyValues();
        FinishRepaints();
        const std::int64_t t2 = MonotonicNs();
        // The step really went through to the font style.
        if (editor.FontPage().Current()->Color != colours[(i + 1) % 2]) {
            std::fprintf(stderr, "the drag step did not reach the font style\n");
            return 1;
        }
        if (i >= 200) { // the first ones warm the caches
            step.push_back(double(t1 - t0) / 1e3);
            baseline.push_back(double(t2 - t1) / 1e3);
        }
        // The X server's replies and the flushes are not left to pile up.
        if (i % 50 == 0)
            QCoreApplication::processEvents();
    }
    SendMouse(field, QEvent::MouseButtonRelease, points[0], Qt::LeftButton);

    std::printf("colour-field drag step, median of %d: %.1f us; the stock twin of the colour panel: %.1f us\n",
                steps, Median(step), Median(baseline));
    PrintResult("colour-field drag step (against a stock twin)", Median(step), Median(baseline), "us", 1.2);
    return 0;
}
