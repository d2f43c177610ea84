/*
 * Stacks ten labelled integer edits in rows, then a lone spin button with its counter, and below
 * them a line that reports the latest text change in an edit. AddEdit builds each row and connects
 * it to that shared line; the constructor then adjusts single edits through the returned pointer.
 * Positions are computed by hand, without a layout.
 */
#include "tools/controls-demo/controlspage.h"

#include "controls/beep.h"
#include "controls/intedit.h"
#include "controls/spinbutton.h"

#include <QLabel>

namespace sorvak {

namespace {
const int rowHeight = 30;
const int firstRow = 10;
}

TControlsPage::TControlsPage(QWidget *parent)
    : QWidget(parent)
{
    // The forms' font: Arial, 8 points at 96 pixels per inch.
    QFont formFont(QStringLiteral("Arial"));
    // 8 * 96 / 72 is 10.67, rounded to 11 pixels.
    formFont.setPixelSize(11);
    setFont(formFont);

    // Made before the edits because their handlers write into it: SetValue(10) below already runs
    // with ieSize's handler connected.
    FChangeLine = new QLabel(QStringLiteral("OnChange: -"), this);
    FChangeLine->setObjectName(QStringLiteral("ChangeLine"));

    AddEdit(0, QStringLiteral("ieStyle"), QStringLiteral("Stílus (0..100)"), 0, 100);
    AddEdit(1, QStringLiteral("ieSize"), QStringLiteral("Méret (1..999)"), 1, 999)->SetValue(10);
    AddEdit(2, QStringLiteral("ieOffset"), QStringLiteral("Eltolás (0..128)"), 0, 128);
    AddEdit(3, QStringLiteral("ieIndent"), QStringLiteral("Behúzás (-100..100)"), -100, 100);
    AddEdit(4, QStringLiteral("ieColor"), QStringLiteral("Szín (0..255, lépés 5)"), 0, 255)->SetIncrement(5);
    AddEdit(5, QStringLiteral("ieRange"), QStringLiteral("Tartomány (-2000..2000)"), -2000, 2000);
    AddEdit(6, QStringLiteral("ieFree"), QStringLiteral("Korlát nélkül (0 = 0)"), 0, 0);
    TIntEdit *stepOnly = AddEdit(7, QStringLiteral("ieStepOnly"), QStringLiteral("Csak léptetés"), 0, 100);
    stepOnly->SetEditorEnabled(false);
    TIntEdit *readOnly = AddEdit(8, QStringLiteral("ieReadOnly"), QStringLiteral("Csak olvasható"), 0, 100);
    readOnly->SetValue(42);
    readOnly->setReadOnly(true);
    TIntEdit *wide = AddEdit(9, QStringLiteral("ieCtl3D"), QStringLiteral("Térhatású keret"), 0, 100);
    wide->SetCtl3D(true);

    // Rows 0 to 9 end at 10 + 10 * 30 = 310, and the gap of 6 puts the spin button at 316. The
    // factor 10 is the number of edit rows and must grow with them.
    const int spinTop = firstRow + 10 * rowHeight + 6;
    auto *spinLabel = new QLabel(QStringLiteral("Önálló léptető (Tab, nyilak, szóköz)"), this);
    spinLabel->setGeometry(10, spinTop + 4, 200, 16);
    auto *spin = new TmSpinBtn(this);
    spin->setObjectName(QStringLiteral("StandaloneSpin"));
    spin->SetTabStop(true);
    spin->SetBounds(215, spinTop, 20, 25);
    FSpinCount = new QLabel(QStringLiteral("0"), this);
    FSpinCount->setObjectName(QStringLiteral("SpinCount"));
    FSpinCount->setGeometry(245, spinTop + 4, 80, 16);
    connect(spin, &TmSpinBtn::OnUpClick, this, [this] { FSpinCount->setNum(++FSpinValue); });
    connect(spin, &TmSpinBtn::OnDownClick, this, [this] { FSpinCount->setNum(--FSpinValue); });

    FChangeLine->setGeometry(10, spinTop + 36, 380, 16);
    setMinimumSize(400, spinTop + 60);
}

TIntEdit *TControlsPage::AddEdit(int row, const QString &name, const QString &label, qint32 min, qint32 max)
{
    const int top = firstRow + row * rowHeight;
    auto *caption = new QLabel(label, this);
    caption->setGeometry(10, top + 4, 190, 16);
    auto *edit = new TIntEdit(this);
    edit->setObjectName(name);
    edit->SetMinValue(min);
    edit->SetMaxValue(max);
    // Starts at the lower limit, -100 for ieIndent, and before the connect, so the starting value
    // is not reported.
    edit->SetValue(min);
    edit->setGeometry(215, top, 55, 23);
    caption->setBuddy(edit);
    // textChanged also fires for text set by code, not just typed text. The name is captured by
    // copy, since the handler outlives this call.
    connect(edit, &QLineEdit::textChanged, this, [this, edit, name] {
        FChangeLine->setText(QStringLiteral("OnChange: %1 text \"%2\", Value %3, beeps so far %4")
                                 .arg(name, edit->text())
                                 .arg(edit->Value())
                                 .arg(BeepCount()));
    });
    return edit;
}

} // namespace sorvak
