#pragma once
// TmImage: a small control that shows a picture of its own (the sample strip,
// the pipette icon) and reports the mouse to its owner. Its hint is the tool
// tip.
#include <QImage>
#include <QWidget>

namespace sorvak {

class TOpaqueCover;

class TmImage : public QWidget
{
    Q_OBJECT
public:
    explicit TmImage(QWidget *parent = nullptr);

    const QImage &Picture() const { return FPicture; }
    // Replaces the picture; it shows with the window's next paint, which
    // takes in every picture changed by the same step at once.
    void SetPicture(const QImage &picture);
    // Resizes the control to its picture.
    void SizeToPicture();

    QString Hint() const { return toolTip(); }
    // A hint that stays as it is sends no change (the sample strip's is set
    // at every colour step, the pipette's at every change of the panel).
    void SetHint(const QString &hint)
    {
        if (hint != toolTip())
            setToolTip(hint);
    }

signals:
    void MouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint pos);
    // Delivered while a button is held, also outside the control (the press
    // grabs the mouse), in the control's coordinates.
    void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint pos);
    void MouseUp(Qt::MouseButton button, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint pos);
    // A double click of the left button (its second press comes as MouseDown
    // first).
    void DblClick();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void UpdateOpaque();

    QImage FPicture;
    TOpaqueCover *const FCover;
};

} // namespace sorvak
