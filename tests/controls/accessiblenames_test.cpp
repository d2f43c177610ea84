// Accessible names from labels and hints: what a screen reader reads for
// each kind of control, and that the names follow changed texts.
#include "controls/accessiblenames.h"
#include "qtprinters.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace sorvak {

namespace {
QString Name(QWidget *w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }
}

TEST(StripAccessKeyTest, accessKeyMarkGoesDoubledStaysOnce)
{
    const struct {
        const char *text, *shown;
    } cases[] = {{"&Előtte:", "Előtte:"}, {"Azonosító:", "Azonosító:"}, {"A&&B", "A&B"}, {"&&&R", "&R"},
                 {"R&", "R"},          {"", ""},                     {" Stílus ", "Stílus"}};
    for (const auto &c : cases)
        EXPECT_EQ(StripAccessKey(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown)) << c.text;
}

TEST(NameControlsTest, labelsNameBuddiesHintsNameBareButtons)
{
    QWidget window;
    auto *label = new QLabel(QStringLiteral("&Bal:"), &window);
    auto *edit = new QLineEdit(&window);
    label->setBuddy(edit);
    edit->setToolTip(QStringLiteral("Számérték képpontban"));
    auto *bare = new QToolButton(&window);
    bare->setToolTip(QStringLiteral("Stílus fájl|mentése").replace(u'|', u'\n'));
    auto *captioned = new QToolButton(&window);
    captioned->setText(QStringLiteral("&OK"));
    captioned->setToolTip(QStringLiteral("hint"));
    auto *own = new QLineEdit(&window);
    own->setToolTip(QStringLiteral("hint"));
    own->setAccessibleName(QStringLiteral("Saját"));
    auto *nameless = new QLineEdit(&window);

    NameControls(&window);
    EXPECT_EQ(Name(edit), QStringLiteral("Bal:"));
    EXPECT_EQ(Name(bare), QStringLiteral("Stílus fájl mentése"));
    EXPECT_EQ(captioned->accessibleName(), QString());
    EXPECT_EQ(Name(captioned), QStringLiteral("OK"));
    EXPECT_EQ(Name(own), QStringLiteral("Saját"));
    EXPECT_EQ(nameless->accessibleName(), QString());

    // A hint change follows at once; a label change with the next run.
    bare->setToolTip(QStringLiteral("Mentés"));
    EXPECT_EQ(Name(bare), QStringLiteral("Mentés"));
    label->setText(QStringLiteral("&Jobb:"));
    NameControls(&window);
    EXPECT_EQ(Name(edit), QStringLiteral("Jobb:"));
    // A name the window gives after a run stays through the next run and hint changes.
    bare->setAccessibleName(QStringLiteral("OK gomb"));
    bare->setToolTip(QStringLiteral("Más"));
    NameControls(&window);
    EXPECT_EQ(Name(bare), QStringLiteral("OK gomb"));
}

// The editor names its controls once its window has been painted: before,
// the labels' buddies have no name; after, they have their labels' and the
// window's own names stay.
TEST(NameControlsTest, afterFirstPaint_namesOnceShown)
{
    QWidget window;
    auto *label = new QLabel(QStringLiteral("&Bal:"), &window);
    auto *edit = new QLineEdit(&window);
    label->setBuddy(edit);
    auto *own = new QLineEdit(&window);
    own->setToolTip(QStringLiteral("hint"));

    NameControlsAfterFirstPaint(&window);
    own->setAccessibleName(QStringLiteral("Saját"));
    QCoreApplication::processEvents();
    EXPECT_EQ(edit->accessibleName(), QString());

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !edit->accessibleName().isEmpty(); }, 2000));
    EXPECT_EQ(edit->accessibleName(), QStringLiteral("Bal:"));
    EXPECT_EQ(Name(own), QStringLiteral("Saját"));
}

} // namespace sorvak
