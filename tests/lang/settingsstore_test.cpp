/*
 * Checks how the settings store reads section texts, answers lookups by key and name, and finds
 * its file on disk. The text tests load a string with LoadText and query the same store through
 * HasKey and Value, while the file tests write real files into temporary folders. The two
 * FindConfigFile tests point XDG_CONFIG_DIRS at those folders through ScopedEnv, which has to
 * outlive the lookups because the search depends on that variable.
 */
#include "lang/settingsstore.h"

#include "langtestutil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace sorvak {

TEST(SettingsStore, keysMatchWithoutCaseAndTrailingBackslash)
{
    SettingsStore store;
    store.LoadText(u"[Software\\Kestrane\\Sorvak]\nLanguageID=ENG\n");
    for (const char16_t *key : {u"Software\\Kestrane\\Sorvak", u"software\\KESTRANE\\sorvak\\", u"SOFTWARE\\Kestrane\\Sorvak\\"}) {
        ASSERT_TRUE(store.HasKey(key));
        EXPECT_EQ(store.Value(key, u"languageid"), QStringLiteral("ENG"));
    }
    EXPECT_FALSE(store.HasKey(u"Software\\Kestrane\\Sorvak2"));
    EXPECT_FALSE(store.Value(u"Software\\Kestrane\\Sorvak2", u"LanguageID"));
}

TEST(SettingsStore, sectionWithTrailingBackslash_matchesKeyWithout)
{
    SettingsStore store;
    // The CR of the line end and the blanks around both name and value must be gone, or GER would
    // not compare equal.
    store.LoadText(u"[Software\\Kestrane\\Sorvak\\]\r\n  LanguageID = GER \r\n");
    EXPECT_EQ(store.Value(u"Software\\Kestrane\\Sorvak", u"LanguageID"), QStringLiteral("GER"));
}

TEST(SettingsStore, parentKeyExistsThroughSubkey_butHoldsNoValues)
{
    SettingsStore store;
    store.LoadText(u"[Software\\Kestrane\\Sorvak\\Extra]\nLanguageID=ENG\n");
    EXPECT_TRUE(store.HasKey(u"Software\\Kestrane\\Sorvak\\"));
    EXPECT_FALSE(store.Value(u"Software\\Kestrane\\Sorvak", u"LanguageID"));
    // A key whose name only starts like a section is not below it.
    EXPECT_FALSE(store.HasKey(u"Software\\Kestrane\\Sorv"));
}

TEST(SettingsStore, commentsLinesOutsideSectionsAndFirstDefinition)
{
    SettingsStore store;
    store.LoadText(u"LanguageID=XXX\n[K]\n; LanguageID=AAA\n# LanguageID=BBB\nnoise\nLanguageID=ONE\nLanguageID=TWO\n");
    EXPECT_EQ(store.Value(u"K", u"LanguageID"), QStringLiteral("ONE"));
}

TEST(SettingsStore, findConfigFile_firstFolderHoldingItWins)
{
    QTemporaryDir a, b, c;
    WriteTestFile(b.filePath("Kestrane/Sorvak.conf"), "[K]\nLanguageID=BBB\n");
    WriteTestFile(c.filePath("Kestrane/Sorvak.conf"), "[K]\nLanguageID=CCC\n");
    // A relative folder, an empty element and the fileless a come before b, so the search has to
    // get past three entries; c also holds a file and must lose.
    ScopedEnv dirs("XDG_CONFIG_DIRS", (QStringLiteral("relative/dir::") + a.path() + u':' + b.path() + u':' + c.path()).toLocal8Bit());
    EXPECT_EQ(SettingsStore::FindConfigFile(), b.filePath("Kestrane/Sorvak.conf"));
    EXPECT_EQ(SettingsStore::System().Value(u"K", u"LanguageID"), QStringLiteral("BBB"));
}

TEST(SettingsStore, findConfigFile_noneFound_givesEmptyStore)
{
    QTemporaryDir a;
    ScopedEnv dirs("XDG_CONFIG_DIRS", a.path().toLocal8Bit());
    EXPECT_TRUE(SettingsStore::FindConfigFile().isEmpty());
    EXPECT_FALSE(SettingsStore::System().HasKey(u"Software\\Kestrane\\Sorvak"));
}

TEST(SettingsStore, loadFile_utf8Value)
{
    QTemporaryDir a;
    // The escapes are UTF-8 for Á, í and ő. The lookup below asks in the other letter case, so
    // case folding has to cover accented letters too.
    WriteTestFile(a.filePath("s.conf"), "[Szoftver\\\xc3\x81rv\xc3\xadz]\nName=\xc5\x91r\n");
    SettingsStore store;
    ASSERT_TRUE(store.LoadFile(a.filePath("s.conf")));
    EXPECT_EQ(store.Value(u"szoftver\\ÁRVÍZ", u"name"), QStringLiteral("őr"));
    EXPECT_FALSE(store.LoadFile(a.filePath("missing.conf")));
}

} // namespace sorvak
