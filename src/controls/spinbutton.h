#pragma once
// Two stacked halves, up on top and down below, that raise OnUpClick and
// OnDownClick (with auto-repeat while held). Inside the integer edit it never
// takes the focus and hands it to the edit; standing alone with TabStop on it
// takes the focus itself and answers the arrow keys and space.
#include "controls/timersbtn.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

namespace sorvak {

class TmSpinBtn : public QWidget {
    Q_OBJECT
public:
    explicit TmSpinBtn(QWidget *parent = nullptr);

    TmTimerSBtn *UpHalf() const { return FUpHalf; }
    TmTimerSBtn *DownHalf() const { return FDownHalf; }
    TmTimerSBtn *FocusedHalf() const { return FFocusedHalf; }

    // Glyphs: a null image brings back the built-in arrow with one glyph,
    // navy, or readable on the button face of a dark palette (ArrowColour).
    QRgb ArrowColour() const;
    QImage UpGlyph() const;
    void SetUpGlyph(const QImage &glyph);
    QImage DownGlyph() const;
    void SetDownGlyph(const QImage &glyph);
    int UpNumGlyphs() const;
    void SetUpNumGlyphs(int count);
    int DownNumGlyphs() const;
    void SetDownNumGlyphs(int count);

    // The control that gets the focus when a half is pressed; not owned,
    // forgotten when it is destroyed.
    QWidget *FocusControl() const { return FFocusControl; }
    void SetFocusControl(QWidget *control) { FFocusControl = control; }

    // Off by default: the spin button takes no focus of its own.
    bool TabStop() const;
    void SetTabStop(bool on);

    // Width below 15 becomes 15; the height is kept. Lays out the halves.
    void SetBounds(int left, int top, int width, int height);

    // The layout of the halves for a size; the width may grow to 15.
    void FitHalves(int &width, int &height);

    QSize sizeHint() const override;

signals:
    // Raised with the spin button as sender.
    void OnUpClick(QObject *sender);
    void OnDownClick(QObject *sender);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    TmTimerSBtn *MakeHalf(const char *name);
    void MoveFocusTo(TmTimerSBtn *half);
    void HalfMouseDown(TmTimerSBtn *sender, Qt::MouseButton button);
    void HalfClicked(TmTimerSBtn *sender);
    static bool CanFocus(const QWidget *widget);

    TmTimerSBtn *FUpHalf = nullptr;
    TmTimerSBtn *FDownHalf = nullptr;
    TmTimerSBtn *FFocusedHalf = nullptr;
    QPointer<QWidget> FFocusControl;
};

} // namespace sorvak
