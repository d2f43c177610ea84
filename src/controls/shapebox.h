#pragma once
// TmShape: a filled rectangle, optionally outlined one pixel in black; the
// base colour swatches and the grey shadows behind the value edits. The
// colour is Qt's RGB; its alpha is not used, the fill is always solid.
#include <QRgb>
#include <QWidget>

class QPainter;

namespace sorvak {

class TmShape : public QWidget
{
    Q_OBJECT
public:
    explicit TmShape(QWidget *parent = nullptr);

    QRgb BrushColor() const { return FBrushColor; }
    void SetBrushColor(QRgb rgb);
    bool Outlined() const { return FOutlined; }
    void SetOutlined(bool on);

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QRgb FBrushColor = qRgb(255, 255, 255);
    bool FOutlined = true;
};

// The keyboard focus frame of a small owner-painted control, drawn last.
void DrawFocusFrame(QPainter &p, QWidget *control);

} // namespace sorvak
