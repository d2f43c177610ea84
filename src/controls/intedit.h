#pragma once
// A one-line edit for a whole number with a spin button at its right end.
// The value lives only in the text: reading parses it (an unparsable text
// reads as MinValue), writing clamps to MinValue..MaxValue (no limits while
// the two are equal). Typing is limited to characters that can make up a
// number; a number outside the limits is pulled back when the focus leaves.
// "OnChange" is QLineEdit::textChanged (it fires for programmatic changes too).
#include "controls/spinbutton.h"

#include <QLineEdit>

class QMenu;

namespace sorvak {

class TIntEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TIntEdit(QWidget *parent = nullptr);
    ~TIntEdit() override;

    qint32 MinValue() const { return FMinValue; }
    void SetMinValue(qint32 value) { FMinValue = value; }
    qint32 MaxValue() const { return FMaxValue; }
    void SetMaxValue(qint32 value) { FMaxValue = value; }
    qint32 Increment() const { return FIncrement; }
    void SetIncrement(qint32 value) { FIncrement = value; }
    // Off: the text cannot be typed, cut or pasted, only stepped.
    bool EditorEnabled() const { return FEditorEnabled; }
    void SetEditorEnabled(bool enabled) { FEditorEnabled = enabled; }
    // Select the whole text when the focus arrives (not on a click into it).
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool on) { FAutoSelect = on; }
    // Off (the default, as in all the program's forms): a flat one-pixel
    // frame; on: the style's sunken frame.
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool on);

    qint32 Value() const;
    void SetValue(qint32 value);  // clamps, sets the text
    qint32 ClampValue(qint32 value) const;

    TmSpinBtn *SpinButton() const { return FSpinButton; }

    virtual bool AcceptsChar(QChar key) const;
    // Value plus or minus Increment, computed without overflow and clamped;
    // a read-only edit beeps instead.
    virtual void StepUp();
    virtual void StepDown();

    // The smallest height the edit takes, from the font's metrics.
    int MinEditHeight() const;

    // The context menu (owned by the edit until it is closed): the line
    // edit's entries, cut and paste enabled only while they are allowed.
    QMenu *CreateContextMenu();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void Step(qint64 delta);
    // setText, repainting the edit without its spin button.
    void SetTextLeavingButton(const QString &text);
    // What the edit's frame and its pixels around the spin button show.
    struct TFrameLook {
        QSize Size;
        QRect Button;
        bool Enabled = false, Focus = false, Frame = false, ReadOnly = false;
        qint64 Palette = 0;
        const QStyle *Style = nullptr;
        bool operator==(const TFrameLook &) const = default;
    };
    TFrameLook FrameLook() const;
    qint32 ClampWide(qint64 value) const;
    bool ClipboardEditAllowed() const;
    bool WindowTakesReturn() const;
    void PlaceSpinButton();
    void UpdateEditRect();
    int FrameWidth() const;

    qint32 FMinValue = 0;
    qint32 FMaxValue = 0;
    qint32 FIncrement = 1;
    bool FEditorEnabled = true;
    bool FAutoSelect = true;
    bool FCtl3D = false;
    TmSpinBtn *FSpinButton = nullptr;
};

} // namespace sorvak
