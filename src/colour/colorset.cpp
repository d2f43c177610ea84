#include "colour/colorset.h"

#include "colour/colorarith.h"
#include "colour/colorfield.h"
#include "colour/defcolorlist.h"
#include "colour/defcolorscombo.h"
#include "colour/pipetteicon.h"
#include "colour/qcolorvalue.h"
#include "controls/accessiblenames.h"
#include "controls/backdrop.h"
#include "controls/imagebox.h"
#include "controls/intedit.h"
#include "controls/pixelfill.h"
#include "controls/shapebox.h"
#include "lang/langtexts.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScopedValueRollback>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace sorvak {

namespace {
constexpr int kPanelWidth = 305;
constexpr int kPanelHeight = 115;
constexpr int kRowTops[3] = {5, 35, 65};
constexpr int kSampleWidth = 99;
constexpr int kSampleHeight = 15;

// Shape1..Shape8 (top row) and Shape9..Shape16 (bottom row).
constexpr ColorValue kBaseColors[16] = {
    RGB(0, 0, 0),       RGB(0, 128, 0),   RGB(0, 0, 128),   RGB(0, 128, 128),
    RGB(128, 128, 128), RGB(0, 255, 0),   RGB(0, 0, 255),   RGB(0, 255, 255),
    RGB(128, 0, 0),     RGB(128, 128, 0), RGB(128, 0, 128), RGB(192, 192, 192),
    RGB(255, 0, 0),     RGB(255, 255, 0), RGB(255, 0, 255), RGB(255, 255, 255),
};

void SetLabelColor(QLabel *label, int sysColor)
{
    QPalette pal = label->palette();
    const QBrush brush(ThemeColor(sysColor, QApplication::palette()));
    // Every colour step asks again; a label already set to the colour stays.
    bool set = true;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        set = set && pal.isBrushSet(group, QPalette::WindowText) && pal.brush(group, QPalette::WindowText) == brush;
    if (set)
        return;
    pal.setBrush(QPalette::WindowText, brush);
    label->setPalette(pal);
}
}

TFormColorSet::TFormColorSet(QWidget *parent)
    : QDialog(parent)
{
    BuildControls();
    FormCreate();
}

// The panel's controls call back into the dialog: a panel still lent to
// another window goes with the dialog rather than outlive it.
TFormColorSet::~TFormColorSet()
{
    if (FPicking) {
        QGuiApplication::restoreOverrideCursor();
        ImgPicker->releaseKeyboard();
        if (FPickMode == TPickMode::Follow)
            ImgPicker->releaseMouse();
    }
    if (FPanelGuard && FPanelGuard->parent() != this)
        delete FPanelGuard.data();
}

TPanelLoan::TPanelLoan(TFormColorSet *owner)
    : FOwner(owner)
{
}

TPanelLoan::TPanelLoan(TPanelLoan &&other) noexcept
    : FOwner(std::exchange(other.FOwner, nullptr))
{
}

TPanelLoan &TPanelLoan::operator=(TPanelLoan &&other) noexcept
{
    if (this != &other) {
        Return();
        FOwner = std::exchange(other.FOwner, nullptr);
    }
    return *this;
}

TPanelLoan::~TPanelLoan()
{
    Return();
}

void TPanelLoan::Return()
{
    if (FOwner && FOwner->PanelColorSet)
        FOwner->PanelColorSet->setParent(FOwner.data());
    FOwner = nullptr;
}

void TPanelLoan::PassTo(QWidget *host, int top)
{
    if (FOwner && FOwner->PanelColorSet)
        FOwner->PlacePanel(host, top);
}

TPanelLoan TFormColorSet::LendPanel(QWidget *host, int top)
{
    PlacePanel(host, top);
    return TPanelLoan(this);
}

namespace {
// A widget that comes into a window from another window goes to the end of
// its focus chain, while setParent within one window leaves it where it was.
// The panel's controls go to the end either way, so that Tab meets them in
// the same order however the panel came.
void MoveFocusChainToEnd(QWidget *panel)
{
    QWidget *window = panel->window();
    QList<QWidget *> own;
    QWidget *last = nullptr;
    for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (w->focusPolicy() == Qt::NoFocus)
            continue;
        if (panel->isAncestorOf(w))
            own.append(w);
        else
            last = w;
    }
    for (QWidget *w : own) {
        QWidget::setTabOrder(last, w);
        last = w;
    }
}
}

void TFormColorSet::PlacePanel(QWidget *host, int top)
{
    const QWidget *window = PanelColorSet->window();
    PanelColorSet->setParent(host);
    if (PanelColorSet->window() == window)
        MoveFocusChainToEnd(PanelColorSet);
    PanelColorSet->move(PanelColorSet->x(), top);
    PanelColorSet->show();
}

void TFormColorSet::BuildControls()
{
    // The panel carries the forms' font itself, so it keeps it in whatever
    // container the embedding window puts it.
    QFont formFont(QStringLiteral("Arial"));
    formFont.setPointSize(8);
    // Every attribute set, so that none is taken from a new parent's font.
    formFont.setWeight(QFont::Normal);
    formFont.setItalic(false);
    formFont.setUnderline(false);
    formFont.setStrikeOut(false);

    PanelColorSet = new QWidget(this);
    PanelColorSet->setObjectName(QStringLiteral("PanelColorSet"));
    PanelColorSet->setFont(formFont);
    PanelColorSet->setGeometry(0, 0, kPanelWidth, kPanelHeight);
    PanelColorSet->installEventFilter(this);
    FPanelGuard = PanelColorSet;

    Bevel2 = new QFrame(PanelColorSet);
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    Bevel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Bevel2->setGeometry(0, 0, 127, 90);

    mColor = new TmColor(PanelColorSet);
    mColor->setObjectName(QStringLiteral("mColor"));
    mColor->move(2, 2);
    mColor->SetAutoSize(true);
    mColor->SetDrawMarker(false);
    mColor->setCursor(Qt::PointingHandCursor);
    connect(mColor, &TmColor::MouseDown, this,
            [this](Qt::MouseButton b, Qt::MouseButtons s, Qt::KeyboardModifiers, int x, int y) { mColorMouseDown(b, s, x, y); });
    connect(mColor, &TmColor::MouseMove, this,
            [this](Qt::MouseButtons s, Qt::KeyboardModifiers, int x, int y) { mColorMouseMove(s, x, y); });
    connect(mColor, &TmColor::MouseUp, this, [this](Qt::MouseButton b, Qt::MouseButtons, Qt::KeyboardModifiers, int, int) {
        if (b == Qt::LeftButton)
            emit OnGestureEnd(TColorGesture::FieldDrag);
    });

    ImgSample = new TmImage(PanelColorSet);
    ImgSample->setObjectName(QStringLiteral("ImgSample"));
    ImgSample->setGeometry(2, 95, kSampleWidth, kSampleHeight);
    ImgSample->setCursor(Qt::PointingHandCursor);
    // Copy and paste work from the keyboard too (ImgSampleKey).
    ImgSample->setFocusPolicy(Qt::StrongFocus);
    ImgSample->installEventFilter(this);

    ImgPicker = new TmImage(PanelColorSet);
    ImgPicker->setObjectName(QStringLiteral("ImgPicker"));
    ImgPicker->move(107, 94);
    ImgPicker->SetPicture(PipettePicture());
    ImgPicker->SizeToPicture();
    ConnectPicker();

    Panel2 = new QFrame(PanelColorSet);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(132, 0, 170, 95);
    auto *panel2Layout = new QVBoxLayout(Panel2);
    panel2Layout->setContentsMargins(0, 0, 0, 0);
    NoteBook = new QStackedWidget(Panel2);
    NoteBook->setObjectName(QStringLiteral("NoteBook"));
    panel2Layout->addWidget(NoteBook);

    auto *pageDefault = new QWidget;
    pageDefault->setObjectName(QStringLiteral("Default"));
    auto *pageDefColors = new QWidget;
    pageDefColors->setObjectName(QStringLiteral("DefColors"));
    NoteBook->addWidget(pageDefault);
    NoteBook->addWidget(pageDefColors);

    TabColorSystem = new QTabBar(PanelColorSet);
    TabColorSystem->setObjectName(QStringLiteral("TabColorSystem"));
    TabColorSystem->setShape(QTabBar::RoundedSouth);
    TabColorSystem->setExpanding(false);
    TabColorSystem->setDrawBase(false);
    TabColorSystem->setUsesScrollButtons(false);
    TabColorSystem->setElideMode(Qt::ElideNone);
    QFont tabFont(QStringLiteral("Arial"));
    tabFont.setPixelSize(9);
    TabColorSystem->setFont(tabFont);
    TabColorSystem->setGeometry(132, 94, 170, 17);

    // Page 0: the three value rows.
    const char *labelNames[3] = {"LabelRH", "LabelGL", "LabelBS"};
    const char *shadowNames[3] = {"shRHVal", "ShGLVal", "ShBSVal"};
    const char *editNames[3] = {"ieRHVal", "ieGLVal", "ieBSVal"};
    const char *trackNames[3] = {"tbRHVal", "tbGLVal", "tbBSVal"};
    for (int row = 0; row < 3; ++row) {
        const int top = kRowTops[row];
        auto *shadow = new TmShape(pageDefault);
        shadow->setObjectName(QLatin1String(shadowNames[row]));
        shadow->SetBrushColor(SystemQColor(COLOR_BTNSHADOW).rgb());
        shadow->SetOutlined(false);
        shadow->setGeometry(22 + 4, top + 4, 43, 23);

        auto *edit = new TIntEdit(pageDefault);
        edit->setObjectName(QLatin1String(editNames[row]));
        edit->setGeometry(22, top, 43, 23);
        edit->SetMinValue(0);
        edit->SetMaxValue(255);
        edit->SetValue(0);
        connect(edit, &QLineEdit::textChanged, this, &TFormColorSet::ieValueChange);

        auto *label = new QLabel(pageDefault);
        label->setObjectName(QLatin1String(labelNames[row]));
        label->setBuddy(edit);
        label->move(7, top + 4);

        auto *track = new QSlider(Qt::Horizontal, pageDefault);
        track->setObjectName(QLatin1String(trackNames[row]));
        track->setGeometry(70, top, 95, 22);
        track->setRange(0, 255);
        track->setTickPosition(QSlider::TicksAbove);
        track->setTickInterval(26);
        track->setFocusPolicy(Qt::ClickFocus);
        connect(track, &QSlider::valueChanged, this, &TFormColorSet::tbValueChange);
        // Its press and release bound a gesture (eventFilter).
        track->installEventFilter(this);

        shadow->lower();
        // A colour step repaints the edit and the track bar: opaque, they
        // leave the panel's containers and the page's group box out.
        new TBackdrop(edit);
        new TBackdrop(track);
        FShadows[size_t(row)] = shadow;
        FEdits[size_t(row)] = edit;
        FLabels[size_t(row)] = label;
        FTrackBars[size_t(row)] = track;
    }
    LabelRH = FLabels[0]; LabelGL = FLabels[1]; LabelBS = FLabels[2];
    shRHVal = FShadows[0]; ShGLVal = FShadows[1]; ShBSVal = FShadows[2];
    ieRHVal = FEdits[0]; ieGLVal = FEdits[1]; ieBSVal = FEdits[2];
    tbRHVal = FTrackBars[0]; tbGLVal = FTrackBars[1]; tbBSVal = FTrackBars[2];

    // Page 1, base colours and defined colours, is built when first needed
    // (BuildDefColorsPage); its entries are there from the start, so that a
    // colour can be matched against them.
    FDefColorsHost = pageDefColors;
    pageDefColors->installEventFilter(this);
    FDefModel = new TDefColorModel(this);

    // The keyboard goes through the page shown above the tabs, then the tabs,
    // then the sample strip. The colour field and the pipette need the mouse
    // and stay out: the value rows choose the same colours.
    // The defined-colours page's controls go in after the value rows when
    // they are built.
    const QList<QWidget *> order{ieRHVal, ieGLVal, ieBSVal, TabColorSystem, ImgSample};
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    BuildSampleActions();
    resize(kPanelWidth, kPanelHeight);
}

void TFormColorSet::FormCreate()
{
    // Qt's fonts are Unicode, so the language's character set needs no
    // counterpart here.
    TabColorSystem->addTab(QStringLiteral(" RGB "));
    TabColorSystem->addTab(QStringLiteral(" HLS "));
    TabColorSystem->addTab(LangText(Txt::DefinedColorsTab));
    connect(TabColorSystem, &QTabBar::currentChanged, this, [this](int i) { TabColorSystemChange(i); });
    NoteBook->setCurrentIndex(0);
    FEditAllowed = true;
    FCustomColor = true;
    QImage sample(kSampleWidth, kSampleHeight, QImage::Format_RGB32);
    sample.fill(Qt::black);
    ImgSample->SetPicture(sample);
    // The list is there from the start, so that a colour can be matched
    // before the embedding window first fills it.
    FillDefinedColors();
    FColor = 0;
    FNotify = false;
    SyncFromColor();
    FNotify = true;
    // Selecting tab 0 counts as a change even though the tab bar already
    // shows it: that gives the value rows their captions and hints.
    TabColorSystem->setCurrentIndex(0);
    TabColorSystemChange(0);
    PanelColorSetResize();
}

const TFormColorSet::TDefColorsPage &TFormColorSet::DefColorsPage()
{
    if (!DefColorsPageBuilt())
        BuildDefColorsPage();
    return FDefPage;
}

void TFormColorSet::BuildDefColorsPage()
{
    QWidget *page = FDefColorsHost;
    auto *label2 = new QLabel(page);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->move(8, 5);
    for (int i = 0; i < 16; ++i) {
        auto *shape = new TmShape(page);
        shape->setObjectName(QStringLiteral("Shape%1").arg(i + 1));
        shape->setGeometry(8 + 19 * (i % 8), i < 8 ? 20 : 34, 17, 12);
        shape->SetBrushColor(QColorFromRGB(kBaseColors[i]).rgb());
        connect(shape, &TmShape::MouseDown, this, [this, shape] { BaseColorClick(shape); });
        // The sixteen are one stop of the Tab key, the last one focused;
        // the arrow keys move among them (BaseColorKey).
        shape->setFocusPolicy(i == 0 ? Qt::StrongFocus : Qt::ClickFocus);
        shape->setAccessibleName(HexHint(kBaseColors[i]));
        shape->setEnabled(FBaseColorsEnabled);
        shape->installEventFilter(this);
        FDefPage.BaseColors[size_t(i)] = shape;
    }
    auto *label1 = new QLabel(page);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->move(8, 50);
    auto *combo = new TmDefColorsCombo(FDefModel, page);
    combo->setObjectName(QStringLiteral("coDefColors"));
    combo->setGeometry(8, 65, PanelColorSet->width() - 155, 22);
    combo->setCurrentIndex(FDefIndex);
    combo->setEnabled(FDefEnabled);
    connect(combo, &QComboBox::activated, this, [this] { coDefColorsClick(); });
    label2->setBuddy(FDefPage.BaseColors[0]);
    label1->setBuddy(combo);
    label2->setText(LangText(Txt::BaseColors));
    label2->adjustSize();
    label1->setText(LangText(Txt::ColorStyles));
    label1->adjustSize();
    FDefPage.Label2 = label2;
    FDefPage.Label1 = label1;
    FDefPage.coDefColors = combo;

    // Into the Tab order after the value rows, before the tabs.
    QWidget *previous = ieBSVal;
    for (QWidget *w : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (w->focusPolicy() == Qt::NoFocus)
            continue;
        QWidget::setTabOrder(previous, w);
        previous = w;
    }
    NameControls(page);
    // Built while the page shows: children made on a shown widget wait for
    // their own show.
    if (page->isVisible())
        for (QWidget *w : page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            w->show();
}

int TFormColorSet::DefinedIndex() const
{
    return DefColorsPageBuilt() ? FDefPage.coDefColors->currentIndex() : FDefIndex;
}

void TFormColorSet::SelectDefinedEntry(int index)
{
    if (DefColorsPageBuilt())
        FDefPage.coDefColors->setCurrentIndex(index);
    else
        // As the box takes it: a row it does not have selects none.
        FDefIndex = index >= 0 && index < FDefModel->rowCount() ? index : -1;
}

void TFormColorSet::SetDefinedColorsEnabled(bool enabled)
{
    if (DefColorsPageBuilt())
        FDefPage.coDefColors->setEnabled(enabled);
    else
        FDefEnabled = enabled;
}

void TFormColorSet::SetColorList(const TColorList *colors)
{
    FColorList = colors;
    FDefModel->SetColorList(colors);
    if (DefColorsPageBuilt())
        FDefPage.coDefColors->update();
}

void TFormColorSet::FillDefinedColors()
{
    UpdatePipette();
    if (DefColorsPageBuilt()) {
        FDefPage.coDefColors->Refill();
    } else {
        FDefModel->Refill();
        FDefIndex = -1;
    }
}

QString TFormColorSet::SampleHint() const
{
    return ImgSample->Hint();
}

void TFormColorSet::SetColorValue(ColorValue c)
{
    FColor = c;
    SyncFromColor();
}

void TFormColorSet::SetColorValueAfter(std::span<const ColorValue> before, ColorValue c)
{
    const bool defined = std::any_of(before.begin(), before.end(), [this](ColorValue v) {
        return ReferencedColorStyle(v) || (v < 0 && DefinedEntryOf(v) >= 0);
    });
    if (defined)
        TabColorSystem->setCurrentIndex(2);
    SetColorValue(c);
}

ColorValue TFormColorSet::EditRowColor(quint8 a, quint8 b, quint8 c) const
{
    return TabColorSystem->currentIndex() == 0 ? RGB(a, b, c) : HLSToRGB(a, b, c);
}

void TFormColorSet::SyncFromColor()
{
    {
        // Filling the rows is no change of the user's.
        const QScopedValueRollback quiet(FNotify, false);
        const ColorValue c = DisplayRGB(FColor, FColorList);
        const QString hint = MatchDefinedColor(FColor);
        if (TabColorSystem->currentIndex() == 1) {
            const THLS hls = RGBToHLS(c);
            ieRHVal->SetValue(hls.H);
            ieGLVal->SetValue(hls.L);
            ieBSVal->SetValue(hls.S);
        } else {
            ieRHVal->SetValue(GetRValue(c));
            ieGLVal->SetValue(GetGValue(c));
            ieBSVal->SetValue(GetBValue(c));
        }
        for (size_t i = 0; i < 3; ++i)
            FTrackBars[i]->setValue(FEdits[i]->Value());
        FCustomColor = true;
        SetEditable(FEditAllowed);
        ShowSample(c, hint);
    }
    NotifyChange();
}

void TFormColorSet::SyncFromEdits()
{
    {
        const QScopedValueRollback quiet(FNotify, false);
        // Each value counts as its low 8 bits until the edit pulls a value
        // outside its limits back on losing the focus.
        FColor = EditRowColor(quint8(ieRHVal->Value()), quint8(ieGLVal->Value()), quint8(ieBSVal->Value()));
        for (size_t i = 0; i < 3; ++i)
            FTrackBars[i]->setValue(FEdits[i]->Value());
        ShowSample(FColor, HexHint(FColor));
    }
    NotifyChange();
}

void TFormColorSet::SyncFromTrackBars()
{
    {
        const QScopedValueRollback quiet(FNotify, false);
        FColor = EditRowColor(quint8(tbRHVal->value()), quint8(tbGLVal->value()), quint8(tbBSVal->value()));
        for (size_t i = 0; i < 3; ++i)
            FEdits[i]->SetValue(FTrackBars[i]->value());
        ShowSample(FColor, HexHint(FColor));
    }
    NotifyChange();
}

void TFormColorSet::ShowSample(ColorValue shown, const QString &hint)
{
    // A page's fill shows its colour more than once; the strip drawn in it
    // stays (the drawing covers every pixel, so it depends on nothing else).
    if (ImgSample->Picture().cacheKey() != FSampleKey || shown != FSampleColor) {
        // The strip's black outline around the colour, row by row: what a
        // painter's outline and fill give on the strip's picture, without
        // setting up a painter at every step of a drag.
        QImage picture = ImgSample->Picture();
        const QRgb black = qRgb(0, 0, 0);
        const QRgb colour = QColorFromRGB(shown).rgb();
        const int W = picture.width();
        const int H = picture.height();
        if (picture.format() == QImage::Format_RGB32 && W >= 2 && H >= 2) {
            for (int y = 0; y < H; ++y) {
                auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
                const bool edge = y == 0 || y == H - 1;
                std::fill(line + 1, line + W - 1, edge ? black : colour);
                line[0] = line[W - 1] = black;
            }
        } else {
            QPainter p(&picture);
            FillOutline(p, picture.rect(), Qt::black);
            p.fillRect(picture.rect().adjusted(1, 1, -1, -1), QColorFromRGB(shown));
        }
        ImgSample->SetPicture(picture);
        FSampleColor = shown;
        FSampleKey = ImgSample->Picture().cacheKey();
    }
    ImgSample->SetHint(hint);
}

void TFormColorSet::NotifyChange()
{
    if (FNotify)
        emit OnColorChange(FColor);
}

QString TFormColorSet::MatchDefinedColor(ColorValue v)
{
    if (const std::optional<int> ref = ReferencedColorStyle(v)) {
        const int k = *ref;
        // The style's entry stands at k + 2 when the colour style section
        // holds it; any other entry there (a header, a system colour, the
        // section missing) is not the style's, and nothing is selected.
        const int pos = k + 2;
        const bool styleEntry = pos < FDefModel->rowCount() && FDefModel->EntryKind(pos) == DefColorKind::Style;
        SelectDefinedEntry(styleEntry ? pos : -1);
        TabColorSystem->setCurrentIndex(2);
        return StyleHint(k, v);
    }
    SelectDefinedEntry(0);
    if (v >= 0)
        return HexHint(v);
    if (const int i = DefinedEntryOf(v); i >= 0) {
        SelectDefinedEntry(i);
        TabColorSystem->setCurrentIndex(2);
        return HexHint(v);
    }
    return QString();
}

int TFormColorSet::DefinedEntryOf(ColorValue v) const
{
    for (int i = 1; i < FDefModel->rowCount(); ++i) {
        const DefColorKind kind = FDefModel->EntryKind(i);
        if ((kind == DefColorKind::Style || kind == DefColorKind::System) && FDefModel->EntryValue(i) == v)
            return i;
    }
    return -1;
}

void TFormColorSet::ieValueChange()
{
    if (FNotify)
        SyncFromEdits();
}

void TFormColorSet::tbValueChange()
{
    if (FNotify)
        SyncFromTrackBars();
}

void TFormColorSet::SetEditable(bool allowed)
{
    FEditAllowed = allowed;
    const bool e = allowed && FCustomColor;
    // The defined-colours tab shows no value rows, and the field is off there
    // however the tab was reached (the tab change states the rule).
    mColor->setEnabled(e && TabColorSystem->currentIndex() != 2);
    for (size_t i = 0; i < 3; ++i) {
        FEdits[i]->setEnabled(e);
        FTrackBars[i]->setEnabled(e);
        FShadows[i]->setVisible(e);
        SetLabelColor(FLabels[i], e ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    }
    FBaseColorsEnabled = e;
    if (DefColorsPageBuilt())
        for (TmShape *shape : FDefPage.BaseColors)
            shape->setEnabled(e);
    UpdatePipette();
    // A code typed or pasted sets the colour whether a defined colour is
    // chosen or not, so both go with the editing alone.
    for (QAction *entry : {pmColorCode, MenuItem5, pmPasteColor})
        if (entry)
            entry->setEnabled(allowed);
    SetDefinedColorsEnabled(true);
}

void TFormColorSet::TabColorSystemChange(int NewTab)
{
    // The rows take the colour in the tab's system; that is no change of it.
    const QScopedValueRollback quiet(FNotify, false);
    if (NewTab == 0 || NewTab == 1) {
        const bool rgb = NewTab == 0;
        NoteBook->setCurrentIndex(0);
        mColor->setEnabled(FEditAllowed && FCustomColor);
        const QString captions[2][3] = {{QStringLiteral("&R:"), QStringLiteral("&G:"), QStringLiteral("&B:")},
                                        {QStringLiteral("&H:"), QStringLiteral("&L:"), QStringLiteral("&S:")}};
        const QString hints[2][3] = {
            {LangText(Txt::RedHint),
             LangText(Txt::GreenHint),
             LangText(Txt::BlueHint)},
            {LangText(Txt::HueHint),
             LangText(Txt::LightnessHint),
             LangText(Txt::SaturationHint)}};
        const int sys = rgb ? 0 : 1;
        const ColorValue c = DisplayRGB(FColor, FColorList);
        const THLS hls = RGBToHLS(c);
        const int values[2][3] = {{GetRValue(c), GetGValue(c), GetBValue(c)}, {hls.H, hls.L, hls.S}};
        for (size_t i = 0; i < 3; ++i) {
            FLabels[i]->setText(captions[sys][i]);
            FLabels[i]->adjustSize();
            FEdits[i]->setToolTip(hints[sys][i]);
            FEdits[i]->SetMaxValue(rgb ? RGBMAX : HLSMAX);
            FEdits[i]->SetValue(values[sys][i]);
            FTrackBars[i]->setTickInterval(rgb ? 26 : 24);
        }
    } else if (NewTab == 2) {
        DefColorsPage();
        NoteBook->setCurrentIndex(1);
        mColor->setEnabled(false);
    }
    for (size_t i = 0; i < 3; ++i) {
        FTrackBars[i]->setMaximum(FEdits[i]->MaxValue());
        FTrackBars[i]->setValue(FEdits[i]->Value());
        FTrackBars[i]->setToolTip(FEdits[i]->toolTip());
    }
    // The rows' labels and hints have changed with the tab.
    NameControls(PanelColorSet);
}

void TFormColorSet::PanelColorSetResize()
{
    const int W = PanelColorSet->width();
    Panel2->resize(W - 137, Panel2->height());
    TabColorSystem->resize(Panel2->width(), TabColorSystem->height());
    for (QSlider *track : FTrackBars)
        track->resize(W - 210, track->height());
    if (DefColorsPageBuilt())
        FDefPage.coDefColors->resize(W - 155, FDefPage.coDefColors->height());
}

bool TFormColorSet::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == PanelColorSet && event->type() == QEvent::Resize)
        PanelColorSetResize();
    // Shown another way than through its tab.
    if (watched == FDefColorsHost && event->type() == QEvent::Show && !DefColorsPageBuilt())
        BuildDefColorsPage();
    if (watched == ImgSample && event->type() == QEvent::KeyPress)
        return ImgSampleKey(static_cast<QKeyEvent *>(event));
    if (watched == ImgPicker && event->type() == QEvent::KeyPress)
        return PickKey(static_cast<QKeyEvent *>(event));
    if (std::find(FTrackBars.begin(), FTrackBars.end(), watched) != FTrackBars.end()
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease)
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        if (event->type() == QEvent::MouseButtonPress)
            emit OnGestureBegin(TColorGesture::TrackDrag);
        else
            emit OnGestureEnd(TColorGesture::TrackDrag);
    }
    // Of the shapes only the base colours are watched.
    if (auto *shape = qobject_cast<TmShape *>(watched)) {
        if (event->type() == QEvent::FocusIn)
            BaseColorFocus(shape);
        else if (event->type() == QEvent::KeyPress)
            return BaseColorKey(shape, static_cast<QKeyEvent *>(event));
    }
    return QDialog::eventFilter(watched, event);
}

void TFormColorSet::BaseColorFocus(TmShape *Sender)
{
    for (TmShape *shape : FDefPage.BaseColors)
        shape->setFocusPolicy(shape == Sender ? Qt::StrongFocus : Qt::ClickFocus);
}

bool TFormColorSet::BaseColorKey(TmShape *Sender, QKeyEvent *Key)
{
    const auto at = std::find(FDefPage.BaseColors.begin(), FDefPage.BaseColors.end(), Sender);
    if (at == FDefPage.BaseColors.end() || !Sender->isEnabled() || Key->modifiers() & ~Qt::KeypadModifier)
        return false;
    const int index = int(at - FDefPage.BaseColors.begin());
    int row = index / 8;
    int column = index % 8;
    switch (Key->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        BaseColorClick(Sender);
        return true;
    case Qt::Key_Left:
        column = std::max(column - 1, 0);
        break;
    case Qt::Key_Right:
        column = std::min(column + 1, 7);
        break;
    case Qt::Key_Up:
        row = 0;
        break;
    case Qt::Key_Down:
        row = 1;
        break;
    default:
        return false;
    }
    // A move by keyboard, as Tab is, so the style shows the focus frame.
    FDefPage.BaseColors[size_t(row * 8 + column)]->setFocus(Qt::TabFocusReason);
    return true;
}

void TFormColorSet::BaseColorClick(TmShape *Sender)
{
    FColor = RGBFromQColor(QColor(Sender->BrushColor()));
    SyncFromColor();
}

void TFormColorSet::mColorMouseDown(Qt::MouseButton Button, Qt::MouseButtons Shift, int X, int Y)
{
    if (Button == Qt::LeftButton)
        emit OnGestureBegin(TColorGesture::FieldDrag);
    mColorMouseMove(Shift, X, Y);
}

void TFormColorSet::mColorMouseMove(Qt::MouseButtons Shift, int X, int Y)
{
    if (!Shift.testFlag(Qt::LeftButton))
        return;
    FColor = mColor->PickColor(X, Y);
    SyncFromColor();
}

void TFormColorSet::coDefColorsClick()
{
    const int i = DefinedIndex();
    if (i > 0) {
        int n = i;
        // A header chooses the first entry of its section.
        if (FDefModel->EntryKind(n) == DefColorKind::Header || FDefModel->EntryKind(n) == DefColorKind::Own)
            ++n;
        const std::optional<ColorValue> value =
            n < FDefModel->rowCount()
                ? ChosenEntryValue(FDefModel->index(n).data().toString(), FDefModel->EntryKind(n))
                : std::nullopt;
        SetColorValue(value.value_or(0));
        FCustomColor = false;
    } else {
        SetColorValue(DisplayRGB(FColor, FColorList));
        FCustomColor = true;
    }
    SetEditable(FEditAllowed);
}

} // namespace sorvak
