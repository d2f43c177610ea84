/*
 * Builds one button for each entry of a fixed table, and a click shows that entry as a message
 * dialog. The position in the table ties it all together: it is the grid row, the number in the
 * button's object name and the argument of ShowVariant. ShowVariant writes the dialog's answer
 * into the line below the buttons. Help requests reach the page as events instead and write to
 * that same line, so the later of the two is what stands there.
 */
#include "tools/controls-demo/dialogspage.h"

#include "dialogs/msgdialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace sorvak {

namespace {
struct Variant {
    const char *button;
    QString text;
    QString title;
    quint32 flags;
    qint32 helpTopic;
    // One caption per button, separated by \r in the order of the buttons; empty in the variants
    // that bring no captions of their own.
    QString captions;
};

const QString deletionText = QStringLiteral(
    "A kijelölt stílusbejegyzésnél van nagyobb sorszámú bejegyzés is\r"
    "Akarja a mögötte lévőket előbbre csúsztatni a sorban?");

const std::vector<Variant> &Variants()
{
    // Built on the first call and kept, so the references handed out stay valid. The order of the
    // entries is the numbering that ShowVariant takes, so an entry put in the middle renumbers
    // those after it.
    static const std::vector<Variant> variants = {
        {"MB_OK, no icon", QStringLiteral("Egy sor szöveg."), QString(), MB_OK, 0, QString()},
        {"MB_OKCANCEL, information", QStringLiteral("Tájékoztatás:\rkét sor."), QString(),
         MB_OKCANCEL | MB_ICONASTERISK, 0, QString()},
        {"Deletion question (YESNOCANCEL, warning)", deletionText, QStringLiteral("Figyelem!"),
         MB_YESNOCANCEL | MB_ICONEXCLAMATION, 0, QStringLiteral("&Igen\r&Nem\r&Mégsem")},
        {"MB_YESNO, question, 2nd default", QStringLiteral("Folytassuk?"), QString(),
         MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, 0, QString()},
        {"MB_OK, error", QStringLiteral("A fájl nem írható:\r/tmp/példa.sty\rA lemez megtelt."), QString(),
         MB_OK | MB_ICONHAND, 0, QString()},
        {"MB_YESNOCANCEL + MB_HELP, English captions", QStringLiteral("Save the changes?"),
         QStringLiteral("Question"), MB_YESNOCANCEL | MB_HELP | MB_ICONQUESTION | MB_DEFBUTTON3, 2010,
         QStringLiteral("&Yes\r&No\r&Cancel\r&Help")},
        {"14 lines", QStringLiteral("1. sor\r2. sor\r3. sor\r4. sor\r5. sor\r6. sor\r7. sor\r8. sor\r9. sor\r"
                                    "10. sor\r11. sor\r12. sor\r13. sor\r14. sor"),
         QString(), MB_OK | MB_ICONASTERISK, 0, QString()},
        {"No text, MB_OKCANCEL", QString(), QString(), MB_OKCANCEL, 0, QString()},
    };
    return variants;
}

QString ResultName(int result)
{
    switch (result) {
    case IDOK:
        return QStringLiteral("IDOK");
    case IDCANCEL:
        return QStringLiteral("IDCANCEL");
    case IDYES:
        return QStringLiteral("IDYES");
    case IDNO:
        return QStringLiteral("IDNO");
    default:
        return QStringLiteral("?");
    }
}
}

TDialogsPage::TDialogsPage(QWidget *parent)
    : QWidget(parent)
{
    auto *grid = new QGridLayout(this);
    const auto &variants = Variants();
    for (int i = 0; i < int(variants.size()); ++i) {
        auto *button = new QPushButton(QString::fromUtf8(variants[size_t(i)].button), this);
        button->setObjectName(QStringLiteral("Variant%1").arg(i));
        // The index is captured by value: i is gone by the time a button is clicked.
        connect(button, &QPushButton::clicked, this, [this, i] { ShowVariant(i); });
        grid->addWidget(button, i, 0);
    }
    FResultLine = new QLabel(QStringLiteral("Result: -"), this);
    FResultLine->setObjectName(QStringLiteral("ResultLine"));
    grid->addWidget(FResultLine, int(variants.size()), 0);
    // The empty row below the result line takes the spare height, so the buttons stay together at
    // the top. With 8 variants the buttons are in rows 0 to 7, the line in row 8 and the stretch
    // in row 9.
    grid->setRowStretch(int(variants.size()) + 1, 1);
}

int TDialogsPage::VariantCount()
{
    return int(Variants().size());
}

void TDialogsPage::ShowVariant(int n)
{
    // The number may come straight from the command line, so one outside the table shows nothing.
    if (n < 0 || n >= VariantCount())
        return;
    const Variant &v = Variants()[size_t(n)];
    const int result = ShowMsgDialog(this, v.text, v.title, v.flags, v.helpTopic, 238, v.captions);
    FResultLine->setText(QStringLiteral("Result: %1 (%2)").arg(result).arg(ResultName(result)));
}

bool TDialogsPage::event(QEvent *event)
{
    // The type is compared first because the cast below holds for this event type alone.
    if (event->type() == TMsgHelpEvent::EventType()) {
        FResultLine->setText(QStringLiteral("Help requested, topic %1")
                                 .arg(static_cast<TMsgHelpEvent *>(event)->HelpTopic()));
        return true;
    }
    return QWidget::event(event);
}

} // namespace sorvak
