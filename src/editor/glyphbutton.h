#pragma once
// TmGlyphButton: a button of the right-hand panel, a picture without a
// caption. Besides Space, Enter clicks it while it has the focus, as a
// keyboard user expects of a focused push button. While it has the focus a
// frame at its edge shows it, in a colour that stands at least 3:1 against
// the panel around it and the button's face inside (the style's own focus
// mark, where it draws one, is faint on the host's panel colour).
// The button's face is drawn once per look and kept: every page switch
// repaints the whole window, and the style's drawing of a tool button is the
// costly step of its paint. It is kept only where it stands on its panel's
// plain colour and paints into a picture of the window, so that the kept
// face is pixel for pixel what the style draws there.
#include <QImage>
#include <QStyleOptionToolButton>
#include <QToolButton>

namespace sorvak {

class TmGlyphButton : public QToolButton
{
public:
    using QToolButton::QToolButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The face drawn by the style, from the kept picture where it can.
    void DrawFace(QPainter &painter, const QStyleOptionToolButton &option);

    struct TLook {
        QSize Size;
        int State = 0;
        int Active = 0;
        int Features = 0;
        qint64 Icon = 0;
        QSize IconSize;
        qint64 Palette = 0;
        int Group = 0;
        QRgb Ground = 0;
        int Format = 0;
        const QStyle *Style = nullptr;
        bool operator==(const TLook &) const = default;
    };
    TLook FKeptLook;
    QImage FKept;
};

} // namespace sorvak
