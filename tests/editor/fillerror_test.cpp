// An error inside the fill of a page reaches the error report and the program
// goes on: the edits after it are still stored.
#include "editortestutil.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <stdexcept>

namespace sorvak {

namespace {
const char *kTwoOfEach = "[C0]\r\nSNAME=A\r\nCOLOR=$FF\r\n\r\n[C1]\r\nSNAME=B\r\nCOLOR=$FF00\r\n\r\n"
                         "[F0]\r\nSNAME=F-null\r\n\r\n[F1]\r\nSNAME=F-egy\r\n\r\n"
                         "[P0]\r\nSNAME=P-null\r\n\r\n[P1]\r\nSNAME=P-egy\r\n\r\n";
}

class FillErrorTest : public EditorTest
{
};

// The error comes from a listener of the colour chooser, which the colour and
// font pages set while they fill. (An error thrown through Qt's widget code
// would leak that code's temporaries, which the leak checker reports.)
TEST_F(FillErrorTest, errorWhileFillingPage_laterEditStored)
{
    const struct Case {
        int page;
        const char *id;
        void (*fill)(TFormStyleEditor &);
        const char *name;
        QString (*storedName)(const TFormStyleEditor &);
    } cases[] = {
        {0, "csID", [](TFormStyleEditor &w) { w.ColorPage().csIDChange(); }, "csSName",
         [](const TFormStyleEditor &w) { return w.ColorList().at(1)->SName; }},
        {1, "fsID", [](TFormStyleEditor &w) { w.FontPage().fsIDChange(); }, "fsSName",
         [](const TFormStyleEditor &w) { return w.FontList().at(1)->SName; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        TFormStyleEditor &w = Open({StyleFile(QStringLiteral("e.sty"), QString::fromUtf8(kTwoOfEach))});
        ShowPage(c.page);
        ASSERT_TRUE(w.StoresChanges());
        {
            TIntEdit *id = Child<TIntEdit>(w, c.id);
            const QSignalBlocker quiet(id);
            id->SetValue(1);
        }
        const QMetaObject::Connection failing = QObject::connect(
            w.ColorSet(), &TFormColorSet::OnColorChange, [] { throw std::runtime_error("fill failed"); });
        EXPECT_THROW(c.fill(w), std::runtime_error);
        QObject::disconnect(failing);

        EXPECT_TRUE(w.StoresChanges());
        Child<QLineEdit>(w, c.name)->setText(QStringLiteral("Új név"));
        EXPECT_EQ(c.storedName(w), QStringLiteral("Új név"));
    }
}

} // namespace sorvak
