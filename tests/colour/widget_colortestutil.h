#pragma once
// A test window that borrows the colour chooser's panel, as the editor does,
// and records every OnColorChange.
#include "colour/colorfield.h"
#include "colour/colorset.h"
#include "colour/defcolorscombo.h"
#include "controls/imagebox.h"
#include "controls/intedit.h"
#include "controls/shapebox.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace sorvak {

class ColorSetFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(400, 200);
        dlg.PanelColorSet->setParent(&window);
        dlg.PanelColorSet->move(10, 20);
        dlg.PanelColorSet->show();
        QObject::connect(&dlg, &TFormColorSet::OnColorChange, [this](ColorValue c) { changes.push_back(c); });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void TearDown() override
    {
        dlg.PanelColorSet->setParent(&dlg);
    }

    // Colour styles: slot 0, 2 (and more as a test adds them), slot 1 empty.
    void AddStyle(int n, const QString &name, ColorValue c)
    {
        auto rec = std::make_unique<TColorRec>();
        rec->SName = name;
        rec->Color = c;
        colors.place(n, std::move(rec));
    }

    void UseColorList()
    {
        dlg.SetColorList(&colors);
        dlg.FillDefinedColors();
    }

    std::vector<int> EditValues() const
    {
        return {dlg.ieRHVal->Value(), dlg.ieGLVal->Value(), dlg.ieBSVal->Value()};
    }

    std::vector<int> TrackValues() const
    {
        return {dlg.tbRHVal->value(), dlg.tbGLVal->value(), dlg.tbBSVal->value()};
    }

    // The colour at the middle of the sample strip.
    QRgb SamplePixel() const
    {
        const QImage &img = dlg.ImgSample->Picture();
        return img.pixel(img.width() / 2, img.height() / 2);
    }

    // The user's choice of an entry in the open list.
    void ChooseEntry(int index)
    {
        TmDefColorsCombo *combo = dlg.DefColorsPage().coDefColors;
        combo->showPopup();
        QAbstractItemView *view = combo->view();
        const QModelIndex mi = view->model()->index(index, 0);
        view->scrollTo(mi);
        const QRect r = view->visualRect(mi);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
        if (view->isVisible())
            combo->hidePopup();
    }

    void ClickTab(int index)
    {
        QTest::mouseClick(dlg.TabColorSystem, Qt::LeftButton, {}, dlg.TabColorSystem->tabRect(index).center());
    }

    TColorList colors;
    TFormColorSet dlg;
    QWidget window;
    std::vector<ColorValue> changes;
};

} // namespace sorvak
