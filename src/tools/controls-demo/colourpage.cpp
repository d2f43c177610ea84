/*
 * Fills a small colour list, gives it to a TFormColorSet and moves that dialog's panel into a
 * fixed-size holder on the page. Each colour change is then numbered and shown in the label and on
 * standard output.
 */
#include "tools/controls-demo/colourpage.h"

#include "colour/colorset.h"
#include "style/stylewriter.h"

#include <QLabel>
#include <QTextStream>
#include <QVBoxLayout>

namespace sorvak {

TColourPage::TColourPage(QWidget *parent)
    : QWidget(parent)
{
    auto add = [this](int n, const QString &name, ColorValue c) {
        auto rec = std::make_unique<TColorRec>();
        rec->SName = name;
        rec->Color = c;
        FColors.place(n, std::move(rec));
    };
    add(0, QStringLiteral("Cím"), 0x0080FF);
    // Slot 1 stays unfilled, so the list has a gap between two styles.
    add(2, QStringLiteral("Kiemelés"), 0x008000);
    add(3, QStringLiteral("Gomb"), ColorValue(0x8000000F));

    FDialog = std::make_unique<TFormColorSet>();
    FDialog->SetColorList(&FColors);
    FDialog->FillDefinedColors();

    auto *layout = new QVBoxLayout(this);
    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("PanelHolder"));
    holder->setFixedSize(355, 120);
    layout->addWidget(holder);
    FChangeLine = new QLabel(QStringLiteral("OnColorChange: -"));
    FChangeLine->setObjectName(QStringLiteral("ChangeLine"));
    layout->addWidget(FChangeLine);
    layout->addStretch();

    // Borrowed as the editor does: into a container of this window, width 355.
    FDialog->PanelColorSet->setParent(holder);
    FDialog->PanelColorSet->setGeometry(0, 0, 355, 115);
    FDialog->PanelColorSet->show();

    connect(FDialog.get(), &TFormColorSet::OnColorChange, this, [this](ColorValue c) {
        // Counted before the text is built, so the first change reads #1; a value of 255 shows as
        // "$FF = 255".
        ++FChanges;
        const QString text = QStringLiteral("OnColorChange #%1: %2 = %3  (hint: %4)")
                                 .arg(FChanges)
                                 .arg(FormatColorHex(c))
                                 .arg(c)
                                 .arg(FDialog->SampleHint());
        FChangeLine->setText(text);
        QTextStream(stdout) << text << Qt::endl;
    });
}

// FDialog is freed after this body, and the holder later still, by QWidget's destructor, which
// deletes the children it finds. A panel left in the holder would not be the dialog's child when
// the dialog goes.
TColourPage::~TColourPage()
{
    // The panel goes back to its dialog before the dialog is freed.
    FDialog->PanelColorSet->setParent(FDialog.get());
}

} // namespace sorvak
