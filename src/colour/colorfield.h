#pragma once
// TmColor: a fixed 123 x 86 picture of the colour space (hue across,
// lightness down) that tells its owner which colour lies under a point.
#include "style/colorvalue.h"

#include <QImage>
#include <QWidget>

namespace sorvak {

class TmColor : public QWidget
{
    Q_OBJECT
public:
    explicit TmColor(QWidget *parent = nullptr);

    // The shared picture, made once on first use.
    static const QImage &Picture();

    bool AutoSize() const { return FSizeToPicture; }
    void SetAutoSize(bool value);
    bool DrawMarker() const { return FMarkerOn; }
    void SetDrawMarker(bool value);

    // The colour of the picture at (X, Y), or the previous pick when the point
    // lies outside the usable area (column 0 and row 0 are never picked).
    // Remembers the point as the marker position; does not repaint.
    ColorValue PickColor(int X, int Y);

    ColorValue PickedColor() const { return FPickedColor; }
    int MarkX() const { return FMarkX; }
    int MarkY() const { return FMarkY; }

signals:
    // buttons holds every button down at the event (the pressed one too).
    void MouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void MouseUp(Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    const QImage &FBitmap;
    bool FSizeToPicture = true;
    ColorValue FPickedColor = 0;
    int FMarkX = -10;
    int FMarkY = -10;
    bool FMarkerOn = false;
};

} // namespace sorvak
