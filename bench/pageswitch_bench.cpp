// One page switch of the real editor window, from the font page to the
// colour page or the paragraph page and back, until every repaint it asked
// for is done. Baseline: the same switch on a stock twin of the page control
// (stocktwin.h), each page cloned from the real one as it shows; for
// comparison, the switch on an empty QTabWidget of the same size with three
// empty pages.
//   pageswitch_bench STYLEFILE [STEPS]
#include "benchclock.h"
#include "benchresult.h"
#include "stocktwin.h"

#include "editor/styleeditor.h"
#include "lang/langtable.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace sorvak;

namespace {
// The switch and whatever it left for later, painted.
double SwitchUs(QTabWidget *tabs, int index)
{
    const std::int64_t t0 = MonotonicNs();
    tabs->setCurrentIndex(index);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    return double(MonotonicNs() - t0) / 1e3;
}
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s STYLEFILE [STEPS]\n", argv[0]);
        return 2;
    }
    const int steps = argc > 2 ? std::atoi(argv[2]) : 1000;
    InitLanguage(QCoreApplication::applicationFilePath());
    TFormStyleEditor editor({QCoreApplication::applicationFilePath(), {QString::fromLocal8Bit(argv[1])}});
    editor.show();
    if (!QTest::qWaitForWindowExposed(&editor))
        return 1;
    editor.move(0, 0);
    QTabWidget *pageControl = editor.findChild<QTabWidget *>(QStringLiteral("PageControl1"));

    // The twin's pages are taken as the real ones show (the colour panel
    // moves to the page shown). The window takes each page's height, so the
    // twin takes the page control's size for each page as it switches.
    QTabWidget twin;
    twin.setFont(pageControl->font());
    std::vector<TStockTwin> pages;
    std::vector<QSize> sizes;
    for (int i = 0; i < pageControl->count(); ++i) {
        pageControl->setCurrentIndex(i);
        QCoreApplication::processEvents();
        pages.push_back(MakeStockTwin(*pageControl->widget(i)));
        sizes.push_back(pageControl->size());
        twin.addTab(pages.back().Root, pageControl->tabText(i));
    }
    QObject::connect(&twin, &QTabWidget::currentChanged, &twin, [&](int i) { twin.resize(sizes[size_t(i)]); });
    twin.setCurrentIndex(pageControl->currentIndex());
    twin.resize(sizes[size_t(twin.currentIndex())]);
    twin.move(editor.width() + 20, 0);
    twin.show();
    QTabWidget empty;
    for (int i = 0; i < pageControl->count(); ++i)
        empty.addTab(new QWidget, pageControl->tabText(i));
    empty.resize(pageControl->size());
    const int twinHeight = std::max_element(sizes.begin(), sizes.end(), [](QSize a, QSize b) {
                               return a.height() < b.height();
                           })->height();
    empty.move(editor.width() + 20, twinHeight + 20);
    empty.show();
    if (!QTest::qWaitForWindowExposed(&twin) || !QTest::qWaitForWindowExposed(&empty))
        return 1;
    QTest::qWait(200);

    // Font page to colour page and back, then to the paragraph page and back.
    const int order[4] = {0, 1, 2, 1};
    std::vector<double> step, baseline, bare;
    for (int i = 0; i < steps + 40; ++i) {
        const int page = order[i % 4];
        const double s = SwitchUs(pageControl, page);
        const double b = SwitchUs(&twin, page);
        const double e = SwitchUs(&empty, page);
        if (pageControl->currentIndex() != page) {
            std::fprintf(stderr, "the editor did not switch to page %d\n", page);
            return 1;
        }
        if (i >= 40) { // the first ones build and warm up
            step.push_back(s);
            baseline.push_back(b);
            bare.push_back(e);
        }
        if (i % 20 == 0)
            QCoreApplication::processEvents();
    }
    std::printf("page switch, median of %d: %.1f us; stock twin: %.1f us; empty tab widget: %.1f us (%.2fx)\n",
                steps, Median(step), Median(baseline), Median(bare), Median(step) / Median(bare));
    PrintResult("page switch (against a stock twin)", Median(step), Median(baseline), "us", 1.1);
    return 0;
}
