#pragma once
// TFontView: what the font page shows of the current font style, kept apart
// from the widgets that show it. The page's handlers fill it; the colour
// slots and the sample are painted from it alone, so the sample can be made
// and tested without a window.
#include "base/colourvision.h"
#include "style/colorvalue.h"
#include "style/stylerecords.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <array>

namespace sorvak {

class TSampleLayout;
class TSamplePlates;

struct TFontView
{
    // The four colour slots, in the order of the page's radio buttons.
    enum Slot { Normal, Active, Shadow, Background, SlotCount };

    // The slots' colour values as stored: references and system colours are
    // resolved only when painted.
    std::array<ColorValue, SlotCount> Colors{};
    int ShadowX = 0;
    int ShadowY = 0;
    // The character set number of the chosen entry (Qt's fonts are Unicode,
    // so the sample font does not use it).
    int Charset = 1;
    QFont Font;
    // The sample's three texts: the normal text, the active text after it,
    // and the normal text again.
    QString First, Second, Third;

    // The contrast badge shows while the number holds a style; the size in
    // points and the bold of the normal and the active text decide whether
    // the text is large in WCAG's sense.
    bool Badge = false;
    int Points = 10;
    bool Bold = false, ActiveBold = false;

    // How the sample is seen (the slots and the colour panel stay true);
    // VisionName labels the sample when it is not normal vision.
    TVision Vision = TVision::Normal;
    QString VisionName;
};

// The font sample of view, of the given size: a black frame, the background
// colour inside, the shadow of the whole line at the shadow offset, then the
// three texts in the normal, active and normal colour, each colour as the
// view's vision sees it; at the right the vision's label and the contrast
// badge. Colours resolve against colors; layout keeps the shaped texts
// between calls.
QImage PaintFontSample(const TFontView &view, QSize size, const TColorList *colors, TSampleLayout &layout);

// Where each of the sample's three texts may put pixels (its letters with
// their overhang and antialiasing, its underline), the sample's full height;
// layout is prepared for the view. Measures the letters: kept by the caller
// while the font and the texts stay.
struct TSampleRunAreas {
    std::array<QRect, 3> Runs; // TSampleLayout::First, Second, Third
};
TSampleRunAreas SampleRunAreas(const TFontView &view, QSize size, TSampleLayout &layout);

// PaintFontSample in two layers. The base: the frame, the background and
// the shadow, into bitmap (of the sample's size, Format_RGB32); it stays
// while only the texts' colours and the plates change.
void PaintSampleBase(QImage &bitmap, const TFontView &view, const TColorList *colors, TSampleLayout &layout);
// Then the three texts and the plates over the base, only where area lies
// (the rest of bitmap stays as it is): a text or the plates that area does
// not touch are not drawn. Each rectangle of area is painted on its own,
// under a clip of that rectangle, so the letters are drawn as in a whole
// paint. runs are the view's run areas; layout and plates keep what they
// made between calls.
void PaintSampleTexts(QImage &bitmap, const TFontView &view, const TColorList *colors, const QRegion &area,
                      const TSampleRunAreas &runs, TSampleLayout &layout, TSamplePlates &plates);

// The colour a colour value is painted in, as the view's vision sees it.
QColor SeenColour(const TFontView &view, ColorValue value, const TColorList *colors);

// A colour slot's picture: a black frame around the resolved colour.
void PaintColorSlot(QImage &picture, ColorValue colour, const TColorList *colors);

// The field of a font style that a colour slot shows.
ColorValue &SlotField(TFontRec &font, TFontView::Slot slot);

} // namespace sorvak
