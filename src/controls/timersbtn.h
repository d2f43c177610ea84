#pragma once
// One half of the spin button: a push button that never takes the focus,
// draws a glyph, repeats its click while held pressed and can draw a focus
// frame for the spin button that owns it.
#include <QAbstractButton>
#include <QImage>
#include <array>

class QTimer;

namespace sorvak {

class TmTimerSBtn : public QAbstractButton {
    Q_OBJECT
public:
    enum TRepeatFlag {
        FocusFrame = 0x1,   // draw the dotted focus frame
        AllowRepeat = 0x2,  // a press starts auto-repeat
    };
    Q_DECLARE_FLAGS(TRepeatFlags, TRepeatFlag)

    static constexpr int FirstRepeatDelay = 400;  // ms from the press to the first repeat
    static constexpr int RepeatInterval = 100;    // ms between further repeats

    explicit TmTimerSBtn(QWidget *parent = nullptr);
    ~TmTimerSBtn() override;

    TRepeatFlags RepeatFlags() const { return FRepeatFlags; }
    void SetRepeatFlags(TRepeatFlags flags);

    // The glyph as given: NumGlyphs images side by side (up, disabled, down,
    // stay down). Its bottom-left pixel's colour is drawn transparent.
    QImage Glyph() const { return FGlyph; }
    void SetGlyph(const QImage &glyph);
    int NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(int count);  // 1 to 4

    // The auto-repeat timer; nullptr until the first press that starts it.
    QTimer *RepeatTimer() const { return FRepeatTimer; }
    // True from a left press until its release: the half holds the mouse.
    bool HoldsMouse() const { return FHoldsMouse; }

    // Raises OnClick.
    void Click();
    // The timer's tick: switches to the repeat interval and repeats the click
    // while the half is drawn pressed and holds the mouse. A click that throws
    // stops the timer, so a failing handler is not called again and again.
    void RepeatTick();

    QSize sizeHint() const override;

signals:
    void OnClick(sorvak::TmTimerSBtn *sender);
    // Any button's press, after the half has gone down for the left one.
    void OnMouseDown(sorvak::TmTimerSBtn *sender, Qt::MouseButton button);
    // Any button's release, after the click it makes: what a press began
    // (a click, or its repeats) ends here.
    void OnMouseUp(sorvak::TmTimerSBtn *sender, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    const QImage &GlyphPart(int index) const;
    void CutGlyphParts();
    // The half as it looks now: the button, its glyph, the focus frame.
    void Draw(QPainter &painter) const;
    // Whether the kept picture can stand for Draw: opaque solid colours at
    // one device pixel per pixel, so that it covers the half exactly.
    bool CanKeep(const QPainter &painter) const;

    TRepeatFlags FRepeatFlags;
    QImage FGlyph;
    QImage FPaintGlyph;  // FGlyph with the transparent colour keyed out
    int FNumGlyphs = 1;
    // FPaintGlyph cut into its NumGlyphs parts, once per glyph.
    std::array<QImage, 4> FGlyphParts;
    // The half drawn once and kept: it repaints with its edit at every value
    // change, looking the same. Made anew when its look has changed.
    struct TLook {
        QSize Size;
        bool Down = false, Checked = false, Enabled = false, Focus = false;
        qint64 Palette = 0;
        bool operator==(const TLook &) const = default;
    };
    TLook FKeptLook;
    QImage FKept;
    QTimer *FRepeatTimer = nullptr;
    bool FHoldsMouse = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TmTimerSBtn::TRepeatFlags)

} // namespace sorvak
