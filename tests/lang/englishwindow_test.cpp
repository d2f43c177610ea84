// The main window with the English language file chosen in the settings.
#include "editortestutil.h"

#include "lang/langtexts.h"

#include <QSet>
#include <QTabBar>

namespace sorvak {

namespace {
class EnglishWindowTest : public EditorTest
{
protected:
    // The tests open their windows in their bodies, after this has run, so the language is chosen
    // before a window takes its texts.
    void SetUp() override
    {
        EditorTest::SetUp();
        UseEnglish();
    }
};
}

TEST_F(EnglishWindowTest, textsLandOnTheirControls)
{
    const QString path = StyleFile(QStringLiteral("e.sty"), QString::fromUtf8(kSampleStyles));
    TFormStyleEditor &w = Open({path});
    ASSERT_EQ(LangCode(), QStringLiteral("ENG"));
    // With no language file loaded this would be 0.
    EXPECT_EQ(LangCharset(), 238);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Style Editor - [%1]").arg(path));
    EXPECT_EQ(Child<QTabWidget>(w, "PageControl1")->tabText(2), QStringLiteral("Paragraphs"));
    EXPECT_EQ(Child<QGroupBox>(w, "GroupBox1")->title(), QStringLiteral(" Style "));
    EXPECT_EQ(Child<QLabel>(w, "Label4")->text(), QStringLiteral("&Before:"));
    EXPECT_EQ(ComboItems(Child<QComboBox>(w, "psAlign")), (QStringList{QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right"),
                                                  QStringLiteral("Justified"), QStringLiteral("Force justified")}));
    // Asserted before an item is read by its index, so that a short list stops the test here.
    ASSERT_EQ(Child<TmOwnerDrawCombo>(w, "coCharset")->count(), 19);
    EXPECT_EQ(Child<TmOwnerDrawCombo>(w, "coCharset")->itemText(8), QStringLiteral("238=Central European"));
    EXPECT_EQ(w.ColorSet()->TabColorSystem->tabText(2), QStringLiteral("Defined colors"));
}

TEST_F(EnglishWindowTest, deleteQuestion_englishTextTitleAndButtons)
{
    TFormStyleEditor &w = Open({StyleFile(QStringLiteral("e.sty"), QString::fromUtf8(kSampleStyles))});
    ShowPage(0);
    QTest::mouseClick(Child<QToolButton>(w, "btnDelete"), Qt::LeftButton);
    // The last... values describe the latest question, so they count only once it is certain that
    // exactly one was asked.
    ASSERT_EQ(questions, 1);
    EXPECT_EQ(lastTitle, QStringLiteral("Warning"));
    EXPECT_EQ(lastCaptions, QStringLiteral("&Yes\r&No\r&Cancel"));
    // This pins how the question is put together, two entries joined by a carriage return, but
    // would hold in any language; the next check is the one that shows the text is English.
    EXPECT_EQ(lastQuestion, LangText(Txt::DeleteHasLater) + u'\r' + LangText(Txt::DeleteShiftQuestion));
    EXPECT_TRUE(lastQuestion.startsWith(QStringLiteral("There are")));
}

// The messages come from the language file too, the core libraries' ones
// through the translator: a failed save and a text too long for the host.
TEST_F(EnglishWindowTest, messagesInEnglish)
{
    // The folders do not exist, so the file cannot be created and OK has to report a failed save.
    const QString missing = dir.path() + QStringLiteral("/no/such/folder/x.sty");
    TFormStyleEditor &w = Open({missing});
    QTest::mouseClick(Child<QToolButton>(w, "btnNewStyle"), Qt::LeftButton);
    QTest::mouseClick(Child<QToolButton>(w, "btnOk"), Qt::LeftButton);
    ASSERT_EQ(errors.size(), 1);
    // Only the beginning is compared; the reason after the last colon is left open.
    EXPECT_TRUE(errors[0].startsWith(missing + QStringLiteral(": cannot write: "))) << errors[0].toStdString();
    EXPECT_EQ(LangText(Txt::MsgStylesNotSaved).arg(LangText(Txt::MsgTheStyleText)),
              QStringLiteral("The styles were not saved: the style text."));
}

// The core libraries' messages in the English window: a reader error as the
// reader words it.
TEST_F(EnglishWindowTest, readerError_inEnglish)
{
    const QString path = StyleFile(QStringLiteral("bad.sty"), QStringLiteral("[F0]\r\nSIZE=abc\r\n"));
    // The file is read while the window is constructed, so the error comes out of the constructor.
    // If it returns normally, ADD_FAILURE reports the missing exception.
    try {
        TFormStyleEditor w(TEditorStart{programFile, {path}});
        ADD_FAILURE() << "start-up went on";
    } catch (const TStartupError &e) {
        EXPECT_EQ(e.Text(), path + QStringLiteral(", line 2: 'abc' is not a valid integer value")) << e.Text().toStdString();
    }
}

// --help in English, line for line as the English file has it.
TEST_F(EnglishWindowTest, usage_inEnglish)
{
    const QString usage = EditorUsage();
    // Only the beginning and the end are pinned; the option texts between them can change without
    // touching this test.
    EXPECT_TRUE(usage.startsWith(QStringLiteral("Usage: sorvak-style-editor [FILE.sty]\n"
                                                "       sorvak-style-editor /P=HANDLE [/SHA=LINK]\n")))
        << usage.toStdString();
    EXPECT_TRUE(usage.endsWith(QStringLiteral("\n\nExit codes: 0 done (OK or Cancel), 1 the style text could not be "
                                              "read or no\nwindow could be shown, 2 a wrong command line.\n")))
        << usage.toStdString();
}

// Within one page every access key leads to one control only.
TEST_F(EnglishWindowTest, accessKeysDoNotClashWithinAPage)
{
    TFormStyleEditor &w = Open({StyleFile(QStringLiteral("e.sty"), QString::fromUtf8(kSampleStyles))});
    for (int page = 0; page < Child<QTabWidget>(w, "PageControl1")->count(); ++page) {
        ShowPage(page);
        QWidget *sheet = Child<QTabWidget>(w, "PageControl1")->widget(page);
        // A new map for each page: the same key may serve two controls as long as they are on
        // different pages.
        QMap<QChar, QString> owner;
        for (QWidget *child : sheet->findChildren<QWidget *>()) {
            // Asks whether the child would show if its page did, so controls hidden on purpose do
            // not take part.
            if (!child->isVisibleTo(sheet))
                continue;
            QString text;
            if (auto *label = qobject_cast<QLabel *>(child))
                text = label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(child))
                text = button->text();
            // Widgets other than labels and buttons leave the text empty and drop out here, as
            // does a text whose last character is the ampersand.
            const qsizetype amp = text.indexOf(u'&');
            if (amp < 0 || amp + 1 >= text.size())
                continue;
            // Lower case, because access keys work without regard to case: "&Before:" gives b and
            // would clash with "&bold".
            const QChar key = text[amp + 1].toLower();
            EXPECT_FALSE(owner.contains(key)) << "page " << page << ": \"" << text.toStdString() << "\" and \""
                                              << owner.value(key).toStdString() << "\" share the key " << key.toLatin1();
            // After a clash the newer text replaces the older, so a third control with the key is
            // reported against the second.
            owner.insert(key, text);
        }
    }
}

} // namespace sorvak
