// LoadTexts run again on a window in use (as a change of language would run
// it): every control reads as before, and the styles stay as they were.
#include "editortestutil.h"

#include "style/stylewriter.h"

#include <QAbstractButton>
#include <map>

namespace sorvak {

namespace {

// Each named widget of the window by its path of object names (an unnamed
// ancestor by its class), with every text it shows or tells: its text,
// caption or title, the entries of a list, its hint and accessible texts.
std::map<QString, QString> Texts(QWidget *window)
{
    std::map<QString, QString> texts;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : widgets) {
        if (w->objectName().isEmpty())
            continue;
        QStringList path;
        for (QObject *o = w; o && o != window->parent(); o = o->parent())
            path.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                                   : o->objectName());
        QStringList shown;
        if (auto *label = qobject_cast<QLabel *>(w))
            shown << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            shown << button->text();
        if (auto *group = qobject_cast<QGroupBox *>(w))
            shown << group->title();
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            shown << edit->text() << edit->placeholderText();
        if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
            shown << memo->toPlainText();
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            shown << QString::number(combo->currentIndex());
            for (int i = 0; i < combo->count(); ++i)
                shown << combo->itemText(i);
        }
        if (auto *tabs = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                shown << tabs->tabText(i);
        shown << w->windowTitle() << w->toolTip() << w->accessibleName() << w->accessibleDescription()
              << w->statusTip() << w->whatsThis();
        QString key = path.join(u'/');
        // Names repeat inside a parent only where the window has no rule on
        // them; each keeps its place.
        for (int n = 2; texts.count(key); ++n)
            key = path.join(u'/') + u'#' + QString::number(n);
        texts[key] = shown.join(QStringLiteral(" | "));
    }
    return texts;
}

QString StyleText(const TFormStyleEditor &w)
{
    QStringList lines;
    WriteStyles(lines, &w.ColorList(), &w.FontList(), &w.ParList());
    return lines.join(QStringLiteral("\r\n"));
}

class LoadTextsTest : public EditorTest
{
};

TEST_F(LoadTextsTest, secondRun_everyControlAsBefore_stylesUntouched)
{
    // Every page shows a style whose list entries are not the first ones:
    // font style 2 with character set 238, paragraph style 0 centred, or
    // with an alignment that is no entry of the list.
    const struct {
        const char *align;
        int entry;
    } cases[] = {{"CENTER", 1}, {"INLINE", -1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.align);
        const QString text =
            QString::fromUtf8(kSampleStyles).replace(QStringLiteral("ALIGN=CENTER"), QStringLiteral("ALIGN=") + c.align);
        TFormStyleEditor &w = Open({StyleFile(QStringLiteral("t.sty"), text)});
        Child<TIntEdit>(w, "csID")->SetValue(1);
        ShowPage(1);
        Child<TIntEdit>(w, "fsID")->SetValue(2);
        ASSERT_EQ(Child<TmOwnerDrawCombo>(w, "coCharset")->currentText(), QStringLiteral("238=kelet-európai"));
        ShowPage(2);
        ASSERT_EQ(Child<QComboBox>(w, "psAlign")->currentIndex(), c.entry);
        const std::map<QString, QString> before = Texts(&w);
        const QString styles = StyleText(w);
        const TFontView view = w.FontView();
        const ParAlign align = w.ParList().at(0)->Align;

        w.LoadTexts();

        const std::map<QString, QString> after = Texts(&w);
        for (const auto &[key, shown] : before) {
            const auto found = after.find(key);
            if (found == after.end())
                ADD_FAILURE() << key.toStdString() << " is gone";
            else
                EXPECT_EQ(found->second, shown) << key.toStdString();
        }
        for (const auto &[key, shown] : after)
            EXPECT_TRUE(before.count(key)) << key.toStdString() << " is new: " << shown.toStdString();
        EXPECT_EQ(w.FontView().First, view.First);
        EXPECT_EQ(w.FontView().Second, view.Second);
        EXPECT_EQ(w.FontView().Third, view.Third);
        EXPECT_EQ(w.FontView().Charset, view.Charset);
        EXPECT_EQ(StyleText(w), styles);

        // The lists still show the records' values: an edit on each page
        // stores them, not a first entry that a refill left behind.
        Child<QLineEdit>(w, "pssName")->setText(QStringLiteral("Alap2"));
        EXPECT_EQ(w.ParList().at(0)->Align, align);
        ShowPage(1);
        Child<TIntEdit>(w, "fsSize")->SetValue(21);
        EXPECT_EQ(w.FontList().at(2)->Charset, 238);
        editor.reset();
    }
}

}

} // namespace sorvak
