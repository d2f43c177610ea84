#pragma once
// TPickLoupe: the small window beside the pointer while the pipette picks.
// It shows the pixels around the pointer magnified, the middle one framed,
// with that pixel's code in web order (#RRGGBB) below, so that a line one
// pixel wide can be hit. It takes no focus and no input, and it is placed so
// that it never covers the pixels it shows.
#include "style/colorvalue.h"

#include <QImage>
#include <QWidget>

namespace sorvak {

class TPickLoupe : public QWidget
{
    Q_OBJECT
public:
    // The pixels on each side of the middle one, and how large each is drawn.
    static constexpr int Radius = 5;
    static constexpr int Zoom = 8;
    // From the pointer to the nearest corner of the loupe.
    static constexpr int Gap = 24;

    TPickLoupe();

    // Shows area ((2 Radius + 1) pixels square, the pointer's pixel in the
    // middle) beside the pointer at global, on the screen holding it.
    void ShowAt(QPoint global, const QImage &area);
    const QImage &Area() const { return FArea; }
    // The middle pixel shown, and its code as written under the pixels.
    ColorValue Centre() const;
    QString CentreCode() const;
    // Where the loupe goes for a pointer at global within screen (global
    // coordinates): below right, else above or left where it would leave it.
    static QPoint PlaceFor(QPoint global, const QRect &screen, QSize size);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage FArea;
};

} // namespace sorvak
