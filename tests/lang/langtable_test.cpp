/*
 * Checks how the language file is chosen, found, decoded, sorted and searched. A test writes
 * language and settings files into a temporary folder, calls InitLanguage() with a program path in
 * that folder, and then asks LangText(), LangCharset(), LangCode() and SettingsKey() for the
 * outcome. The loaded language is state shared by the whole process: it outlives a call and a test
 * until something replaces or frees it. InitLanguage() starts afresh, while LoadLanguage() and
 * LoadLanguageText() keep the present table when they cannot load a new one, and several tests
 * rest on that difference.
 */
#include "lang/langtable.h"

#include "base/codec.h"
#include "langtestutil.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace sorvak {

namespace {
// Passed to LangText() as the default, so a result equal to it means that no usable entry was
// found.
const QString kTitle = QStringLiteral("Stílus szerkesztő");

// A program folder of its own (root/bin/sorvak-style-editor) and a settings
// folder (root/etc) for each test; nothing outside the temporary folder is read.
class LanguageFolder : public ::testing::Test {
protected:
    // The machine's settings are looked for under etc and the user's under home, both in the
    // temporary folder; otherwise the settings of whoever runs the tests could choose the
    // language. The holders are members because the variables must stay set until the test body is
    // over.
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        QDir().mkpath(bin());
        m_configDirs = std::make_unique<ScopedEnv>("XDG_CONFIG_DIRS", m_root.filePath("etc").toLocal8Bit());
        m_configHome = std::make_unique<ScopedEnv>("XDG_CONFIG_HOME", m_root.filePath("home").toLocal8Bit());
        // The locale chooses only where a test asks it to.
        m_locale = std::make_unique<ScopedEnv>("LC_ALL", "C");
    }
    // Without this the next test in the process would begin with this one's table, code and
    // charset.
    void TearDown() override { FreeLanguage(); }

    QString bin() const { return m_root.filePath("bin"); }
    QString program() const { return bin() + QStringLiteral("/sorvak-style-editor"); }

    // Takes text that Windows-1250 can encode, and a path relative to the temporary root. A failed
    // ASSERT leaves only this helper, not the calling test, which then goes on without the file.
    void writeLang(const QString &relativePath, const QString &text)
    {
        const std::optional<QByteArray> bytes = EncodeCp1250(text);
        ASSERT_TRUE(bytes.has_value());
        WriteTestFile(m_root.filePath(relativePath), *bytes);
    }
    void writeSettings(const QByteArray &text) { WriteTestFile(m_root.filePath("etc/Kestrane/Sorvak.conf"), text); }

    // Declared before the environment holders and so destroyed after them: the folder is still
    // there while the variables point into it.
    QTemporaryDir m_root;
    std::unique_ptr<ScopedEnv> m_configDirs, m_configHome, m_locale;
};
}

TEST(LangTextBeforeSetUp, givesDefaultsWithBarsAsCarriageReturns)
{
    // This test has no fixture, so it clears whatever an earlier test in the same process may have
    // loaded.
    FreeLanguage();
    EXPECT_EQ(LangText("3000", "Stílus szerkesztő"), QStringLiteral("Stílus szerkesztő"));
    EXPECT_EQ(LangText("3005", "&Igen|&Nem|&Mégsem"), QStringLiteral("&Igen\r&Nem\r&Mégsem"));
    EXPECT_EQ(LangCharset(), 0);
    EXPECT_EQ(LangCode(), QStringLiteral("HUN"));
    EXPECT_EQ(SettingsKey(), QStringLiteral("Software\\Kestrane\\Sorvak\\"));
}

TEST_F(LanguageFolder, noLanguageFile_givesDefaultsAndCharsetZero)
{
    InitLanguage(program());
    EXPECT_EQ(LangText("3000", kTitle), kTitle);
    EXPECT_EQ(LangCharset(), 0);
    EXPECT_TRUE(LangTable().isEmpty());
    EXPECT_EQ(LangCode(), QStringLiteral("HUN"));
}

TEST_F(LanguageFolder, fileLines_giveTextOrDefault)
{
    // Where an identifier occurs twice, the entry that sorts first wins, not the one that stands
    // first in the file: "3000=Kiadó" comes before "3000=Szerkesztő" although it is written
    // second. An entry with no text counts as missing and gives the default.
    struct Case {
        const char *name;
        QString file;
        QString expected;
    } cases[] = {
        {"plain entry", "3000=Style editor\r\n", "Style editor"},
        {"empty entry gives default", "3000=\r\n", kTitle},
        {"blank before the sign is part of the identifier", "3000 =Style editor\r\n", kTitle},
        {"text keeps its blanks", "3000= Style editor \r\n", " Style editor "},
        {"only the first sign separates", "3000=a=b\r\n", "a=b"},
        {"bar becomes carriage return", "3000=Style|editor\r\n", "Style\reditor"},
        {"LF and CR line ends", "x=1\n3000=LF\rCharSet=1\n", "LF"},
        {"line without sign defines nothing", "3000\r\n", kTitle},
        {"text in code page", "3000=Árvíztűrő tükörfúrógép\r\n", "Árvíztűrő tükörfúrógép"},
        {"duplicate resolved by the sort", "3000=Szerkesztő\r\n3000=Kiadó\r\n", "Kiadó"},
        {"duplicate sorted without regard to case", "3000=b\r\n3000=A\r\n", "A"},
    };
    for (const Case &c : cases) {
        // The file is rewritten and loaded anew for each case. The cases that expect the default
        // would fail if entries of the case before survived InitLanguage().
        writeLang("bin/Sorvak2_HUN.lng", c.file);
        InitLanguage(program());
        EXPECT_EQ(LangText("3000", kTitle), c.expected) << c.name;
    }
}

TEST_F(LanguageFolder, identifiersMatchWithoutCase_hungarianLettersToo)
{
    // Accented letters match their own other case, ő with Ő, but not the plain letter: OR finds
    // nothing although őr is defined. The charset entry follows the same rule, here in lower case.
    writeLang("bin/Sorvak2_HUN.lng", "charset=204\r\nÁRVÍZ=flood\r\nőr=guard\r\n");
    InitLanguage(program());
    EXPECT_EQ(LangCharset(), 204);
    EXPECT_EQ(LangText("árvíz", "-"), QStringLiteral("flood"));
    EXPECT_EQ(LangText("ŐR", "-"), QStringLiteral("guard"));
    EXPECT_EQ(LangText("OR", "-"), QStringLiteral("-"));
}

// The bytes are written directly instead of through EncodeCp1250(), so a mistake shared by encoder
// and decoder cannot cancel itself out.
TEST_F(LanguageFolder, rawCodePageBytes_areDecoded)
{
    // 0xC1 = Á, 0xF5 = ő, 0xFB = ű in Windows-1250.
    WriteTestFile(m_root.filePath("bin/Sorvak2_HUN.lng"), QByteArray("\xC1=\xF5\xFB\r\n"));
    InitLanguage(program());
    EXPECT_EQ(LangText("á", "-"), QStringLiteral("őű"));
}

TEST_F(LanguageFolder, charsetEntry)
{
    // A loaded file without a usable CharSet gives 238, whereas no file at all gives 0. An
    // explicit 0 is a valid value and is not replaced by 238. $CC is 12 * 16 + 12 = 204.
    struct Case {
        QString file;
        int expected;
    } cases[] = {
        {"3000=x\r\n", 238},      // no CharSet line
        {"CharSet=x\r\n", 238},   // not an integer
        {"CharSet=\r\n", 238},    // empty entry: the default 238
        {"CharSet=186\r\n", 186},
        {"CharSet=$CC\r\n", 204}, // the program's integer syntax
        {"CharSet=0\r\n", 0},
    };
    for (const Case &c : cases) {
        writeLang("bin/Sorvak2_HUN.lng", c.file);
        InitLanguage(program());
        EXPECT_EQ(LangCharset(), c.expected) << c.file.toStdString();
    }
}

TEST_F(LanguageFolder, tableIsSortedWithoutRegardToCase)
{
    writeLang("bin/Sorvak2_HUN.lng", "b=2\r\nA=1\r\nc=3\r\n; note\r\n");
    InitLanguage(program());
    // A line that starts with a semicolon gets no special treatment: it is kept and sorted like
    // the others, and lacks only the sign that would make it an entry.
    EXPECT_EQ(LangTable(), QStringList({"; note", "A=1", "b=2", "c=3"}));
}

// The lookup finds an identifier's lines among the sorted ones: identifiers
// that begin alike, a text that begins with the sign, an empty identifier, a
// line without the sign next to an entry, and identifiers that hold a sign.
TEST_F(LanguageFolder, lookupAmongSortedLines)
{
    // By character value 0 comes before the equals sign, so 30000=c sorts ahead of 3000=a, and
    // that ahead of 300=b. A search for the bare identifier 300 would therefore land among longer
    // ones first; the sign has to take part in the comparison.
    writeLang("bin/Sorvak2_HUN.lng", "3000=a\r\n300=b\r\n30000=c\r\n3000==d\r\n=e\r\nX\r\nx=f\r\nA=B=C\r\n\r\n");
    InitLanguage(program());
    const struct {
        const char *id;
        const char *expected;
    } cases[] = {
        {"3000", "=d"},   // "3000==d" sorts before "3000=a"
        {"300", "b"},
        {"30000", "c"},
        {"30", "-"},
        {"", "e"},
        {"X", "f"},
        {"a", "B=C"},
        {"A=B", "-"},
        {"3000=", "-"},
        {"x=f", "-"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LangText(QString::fromLatin1(c.id), "-"), QString::fromLatin1(c.expected)) << c.id;
}

// Empty lines define nothing and are not kept; lines without the sign are.
TEST_F(LanguageFolder, emptyLinesAreNotKept)
{
    // The text is handed over directly, with no file and no InitLanguage(). It mixes CR LF, LF and
    // CR ends so that each leaves empty lines behind.
    LoadLanguageText(QStringLiteral("\r\n\nb=2\r\n\r\n; note\n\r"));
    EXPECT_EQ(LangTable(), QStringList({"; note", "b=2"}));
    EXPECT_EQ(LangText("b", "-"), QStringLiteral("2"));
}

// What keeps any language file within the program's time and memory: a
// file of more than 1 MiB is not loaded, a text of more than 4096 characters
// is cut to them, and each is told on standard error.
TEST_F(LanguageFolder, limits_fileOverOneMiBRefused_textOver4096CharactersCut)
{
    const QString path = m_root.filePath("bin/Sorvak2_HUN.lng");
    // "3000=Editor" and line ends up to size bytes.
    const auto padded = [](qint64 size) {
        // The entry takes 13 bytes and line feeds make up the rest. They form empty lines, which
        // are not kept, so only the file's size differs between the cases.
        QByteArray bytes("3000=Editor\r\n");
        return bytes + QByteArray(size - bytes.size(), '\n');
    };
    const QByteArray a4095(4095, 'a');
    const QByteArray id100(100, 'i');
    // Exactly 4096 characters. The b marks the last place: a cut one character too early would
    // lose it, one too late would keep the c that follows it in the file.
    const QString cut = QString::fromLatin1(a4095 + 'b');
    // The line number counts empty lines although the table drops them, hence 3 in the case that
    // begins with x=1. Bars are counted before they are turned into carriage returns: 4095 + 2 =
    // 4097, so one bar is cut and one remains. A 100-character identifier is shown by its first
    // 64.
    const struct {
        const char *name;
        QByteArray file;
        QString id;
        QString expected;
        QString warning;   // %1: the file
    } cases[] = {
        {"just under 1 MiB loads", padded(kMaxLanguageFileSize - 1), "3000", "Editor", {}},
        {"exactly 1 MiB loads", padded(kMaxLanguageFileSize), "3000", "Editor", {}},
        {"one byte over 1 MiB is not loaded", padded(kMaxLanguageFileSize + 1), "3000", kTitle,
         "%1: language file not loaded: it holds 1048577 bytes, more than the 1 MiB (1048576 bytes) a language "
         "file may have\n"},
        {"a text of 4096 characters is whole", "3000=" + a4095 + "b\r\n", "3000", cut, {}},
        {"a text of 4097 characters is cut to 4096", "x=1\r\n\r\n3000=" + a4095 + "bc\r\n", "3000", cut,
         "%1:3: the text of '3000' holds 4097 characters, more than the 4096 a text may have; it is cut to them\n"},
        {"bars count as characters of the file", "3000=" + a4095 + "||\r\n", "3000", a4095 + '\r',
         "%1:1: the text of '3000' holds 4097 characters, more than the 4096 a text may have; it is cut to them\n"},
        {"a long identifier is named by its beginning", id100 + '=' + a4095 + "bc", id100, cut,
         "%1:1: the text of '" + QString(64, u'i')
             + "...' holds 4097 characters, more than the 4096 a text may have; it is cut to them\n"},
    };
    for (const auto &c : cases) {
        WriteTestFile(path, c.file);
        testing::internal::CaptureStderr();
        InitLanguage(program());
        const std::string warnings = testing::internal::GetCapturedStderr();
        // The whole of standard error is compared, so an unexpected extra warning fails a case as
        // well.
        EXPECT_EQ(warnings, c.warning.isEmpty() ? std::string() : c.warning.arg(path).toStdString()) << c.name;
        // The refused file yields the default and not the Editor of the case before, because
        // InitLanguage() does not keep the old table.
        EXPECT_EQ(LangText(c.id, kTitle), c.expected) << c.name;
    }
}

// The same bound holds for a text handed over directly (the fuzz target's
// way in): one that long is refused, the table keeps what it held and the
// charset is 238, as for a file that cannot be read.
TEST_F(LanguageFolder, languageTextOverOneMiB_isRefused)
{
    const struct {
        qsizetype size;
        const char *expected;
        int charset;
        const char *warning;
    } cases[] = {
        {kMaxLanguageFileSize, "Other", 186, ""},
        {kMaxLanguageFileSize + 1, "Magyar", 238,
         "big.lng: language file not loaded: it holds 1048577 characters, more than the 1048576 a language file may "
         "have\n"},
    };
    for (const auto &c : cases) {
        // Gives the table and the charset known values first. After a refusal the text is still
        // Magyar, but the charset is 238: neither the earlier 204 nor the 186 of the refused text.
        LoadLanguageText(QStringLiteral("3000=Magyar\r\nCharSet=204\r\n"), QStringLiteral("first.lng"));
        QString text = QStringLiteral("3000=Other\nCharSet=186\n");
        // Fills up to the exact size with one long line of blanks, which has no sign and so
        // defines nothing. The bound is in characters here, in bytes for a file.
        text += QString(c.size - text.size(), u' ');
        testing::internal::CaptureStderr();
        LoadLanguageText(text, QStringLiteral("big.lng"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.warning) << c.size;
        EXPECT_EQ(LangText("3000", "-"), QLatin1String(c.expected)) << c.size;
        EXPECT_EQ(LangCharset(), c.charset) << c.size;
    }
}

TEST_F(LanguageFolder, placesAreTriedInOrder)
{
    struct Case {
        const char *name;
        std::vector<const char *> files;   // each file's text is its own path
        QString expected;
    } cases[] = {
        {"next to the program wins", {"bin/Sorvak2_HUN.lng", "bin/Program/Sorvak2_HUN.lng", "share/sorvak/Sorvak2_HUN.lng"},
         "bin/Sorvak2_HUN.lng"},
        {"Program subfolder as fallback", {"bin/Program/Sorvak2_HUN.lng", "share/sorvak/Sorvak2_HUN.lng"},
         "bin/Program/Sorvak2_HUN.lng"},
        {"installed layout last", {"share/sorvak/Sorvak2_HUN.lng"}, "share/sorvak/Sorvak2_HUN.lng"},
        {"file name is case-sensitive", {"bin/sorvak2_hun.lng"}, "-"},
    };
    for (const Case &c : cases) {
        // Files of the case before would otherwise still be found, and those in bin would win over
        // the place under test.
        QDir(m_root.filePath("bin")).removeRecursively();
        QDir(m_root.filePath("share")).removeRecursively();
        for (const char *file : c.files)
            writeLang(file, QStringLiteral("where=") + QString::fromLatin1(file) + QStringLiteral("\r\n"));
        // The case with only the installed layout writes nothing into bin, so the program's folder
        // has to be made again here.
        QDir().mkpath(bin());
        InitLanguage(program());
        EXPECT_EQ(LangText("where", "-"), c.expected) << c.name;
        EXPECT_EQ(LangCharset(), c.expected == "-" ? 0 : 238) << c.name;
    }
}

TEST_F(LanguageFolder, languageIdFromSettings_choosesFile)
{
    // Both languages have a file, so only the setting can decide between them. The section is
    // written without the final backslash that SettingsKey() returns.
    writeSettings("[Software\\Kestrane\\Sorvak]\nLanguageID=ENG\n");
    writeLang("bin/Sorvak2_ENG.lng", "3000=Style editor\r\n");
    writeLang("bin/Sorvak2_HUN.lng", "3000=Magyar\r\n");
    InitLanguage(program());
    EXPECT_EQ(LangCode(), QStringLiteral("ENG"));
    EXPECT_EQ(LangText("3000", kTitle), QStringLiteral("Style editor"));
    EXPECT_EQ(SettingsKey(), QStringLiteral("Software\\Kestrane\\Sorvak\\"));
}

// The user's settings come first; a value the user's file does not hold
// comes from the machine's.
TEST_F(LanguageFolder, usersSettingsFirst_valueFromFirstFileHoldingIt)
{
    writeLang("bin/Sorvak2_ENG.lng", "3000=Style editor\r\n");
    writeLang("bin/Sorvak2_GER.lng", "3000=Stileditor\r\n");
    writeSettings("[Software\\Kestrane\\Sorvak]\nLanguageID=GER\n");
    InitLanguage(program());
    EXPECT_EQ(LangCode(), QStringLiteral("GER"));
    WriteTestFile(m_root.filePath("home/Kestrane/Sorvak.conf"), "[Software\\Kestrane\\Sorvak]\nLanguageID=ENG\n");
    InitLanguage(program());
    EXPECT_EQ(LangCode(), QStringLiteral("ENG"));
    EXPECT_EQ(LangText("3000", kTitle), QStringLiteral("Style editor"));
    // The user's file and its section still exist, but LanguageID is gone from it. The search goes
    // on value by value, so the machine's GER is taken and not the built-in HUN.
    WriteTestFile(m_root.filePath("home/Kestrane/Sorvak.conf"), "[Software\\Kestrane\\Sorvak]\nOther=1\n");
    InitLanguage(program());
    EXPECT_EQ(LangCode(), QStringLiteral("GER"));
}

// With no LanguageID anywhere the locale chooses a language that has a file.
TEST_F(LanguageFolder, noLanguageId_localeChoosesLanguageWithFile_elseHun)
{
    writeLang("share/sorvak/Sorvak2_ENG.lng", "3000=Style editor\r\n");
    // LC_ALL goes before LC_MESSAGES, and that before LANG; the first one set decides, so C in
    // LC_ALL gives HUN even with an English LANG. Only the part before the underscore, dot or at
    // sign names the language: en@quot is enough for ENG.
    const struct {
        const char *lcAll, *lcMessages, *lang;
        const char *code;
    } cases[] = {
        {nullptr, nullptr, "en_US.UTF-8", "ENG"},
        {nullptr, "en_GB", "hu_HU.UTF-8", "ENG"},
        {"hu_HU.UTF-8", "en_GB", "en_US", "HUN"},
        {nullptr, nullptr, "de_DE.UTF-8", "HUN"},   // no German file
        {"C", nullptr, "en_US.UTF-8", "HUN"},
        {nullptr, nullptr, "POSIX", "HUN"},
        {nullptr, nullptr, nullptr, "HUN"},
        {nullptr, nullptr, "en@quot", "ENG"},
    };
    for (const auto &c : cases) {
        // Replaces the C that SetUp() put there, which would otherwise settle every case as HUN.
        // An empty value stands for a variable that is not set, and the next one is asked.
        const ScopedEnv all("LC_ALL", c.lcAll ? QByteArray(c.lcAll) : QByteArray());
        const ScopedEnv messages("LC_MESSAGES", c.lcMessages ? QByteArray(c.lcMessages) : QByteArray());
        const ScopedEnv lang("LANG", c.lang ? QByteArray(c.lang) : QByteArray());
        InitLanguage(program());
        EXPECT_EQ(LangCode(), QLatin1String(c.code)) << (c.lcAll ? c.lcAll : "-") << " " << (c.lang ? c.lang : "-");
    }
    // A LanguageID in the settings wins over the locale.
    writeSettings("[Software\\Kestrane\\Sorvak]\nLanguageID=HUN\n");
    // These values alone would choose ENG, as in the first case above, so HUN can only come from
    // the settings.
    const ScopedEnv lang("LANG", "en_US.UTF-8");
    const ScopedEnv all("LC_ALL", QByteArray());
    InitLanguage(program());
    EXPECT_EQ(LangCode(), QStringLiteral("HUN"));
}

TEST_F(LanguageFolder, codeWithoutFile_keepsCodeAndDefaults)
{
    // A code chosen in the settings is kept even if it has no file. The Hungarian file is there to
    // show that it is not loaded in its place: the built-in default appears, not Magyar.
    writeSettings("[Software\\Kestrane\\Sorvak]\nLanguageID=GER\n");
    writeLang("bin/Sorvak2_HUN.lng", "3000=Magyar\r\n");
    InitLanguage(program());
    EXPECT_EQ(LangCode(), QStringLiteral("GER"));
    EXPECT_EQ(LangText("3000", kTitle), kTitle);
    EXPECT_EQ(LangCharset(), 0);
}

TEST_F(LanguageFolder, unusableLanguageId_isIgnored)
{
    writeLang("bin/Sorvak2_HUN.lng", "3000=Magyar\r\n");
    writeLang("x.lng", "3000=Escaped\r\n");
    // The code becomes part of the file name: a single dot would give exactly this name. The file
    // exists so that taking the dot as a code would show up as the text Dot.
    writeLang("bin/Sorvak2_..lng", "3000=Dot\r\n");
    for (const char *id : {"../../x", "", ".", "EN G", "ÁRV", "a/b", "a\\b"}) {
        writeSettings(QByteArray("[Software\\Kestrane\\Sorvak]\nLanguageID=") + id + "\n");
        InitLanguage(program());
        EXPECT_EQ(LangCode(), QStringLiteral("HUN")) << id;
        EXPECT_EQ(LangText("3000", kTitle), QStringLiteral("Magyar")) << id;
    }
    // Letters, digits, underscore and hyphen are accepted, and no file with this code is needed
    // for it to be kept.
    writeSettings("[Software\\Kestrane\\Sorvak]\nLanguageID=en_GB-2\n");
    InitLanguage(program());
    EXPECT_EQ(LangCode(), QStringLiteral("en_GB-2"));
}

TEST_F(LanguageFolder, loadLanguage_unusableCode_changesNothing)
{
    writeLang("bin/Sorvak2_HUN.lng", "3000=Magyar\r\n");
    InitLanguage(program());
    // An unusable code is turned away before anything changes, unlike a usable one whose file
    // cannot be read, which does become the current code.
    LoadLanguage("../HUN");
    EXPECT_EQ(LangCode(), QStringLiteral("HUN"));
    EXPECT_EQ(LangText("3000", kTitle), QStringLiteral("Magyar"));
}

TEST_F(LanguageFolder, olderSettingsKey_isTakenOnlyWhenNewOneIsMissing)
{
    writeLang("bin/Sorvak2_ENG.lng", "3000=English\r\n");
    writeLang("bin/Sorvak2_GER.lng", "3000=Deutsch\r\n");

    // The section is found although it is written in capitals and with a final backslash;
    // SettingsKey() then returns its own spelling, which has no backslash at the end for this
    // older key.
    writeSettings("[SOFTWARE\\Kestrane\\Sorvak2\\]\nLanguageID=ENG\n");
    InitLanguage(program());
    EXPECT_EQ(SettingsKey(), QStringLiteral("Software\\Kestrane\\Sorvak2"));
    EXPECT_EQ(LangText("3000", kTitle), QStringLiteral("English"));

    // Once switched, the key stays so for the run, even when read again.
    writeSettings("[Software\\Kestrane\\Sorvak]\nLanguageID=GER\n[Software\\Kestrane\\Sorvak2]\nLanguageID=ENG\n");
    ReadLanguageSetting();
    EXPECT_EQ(SettingsKey(), QStringLiteral("Software\\Kestrane\\Sorvak2"));
    EXPECT_EQ(LangCode(), QStringLiteral("ENG"));

    // A new start-up with both keys reads the current one.
    InitLanguage(program());
    EXPECT_EQ(SettingsKey(), QStringLiteral("Software\\Kestrane\\Sorvak\\"));
    EXPECT_EQ(LangText("3000", kTitle), QStringLiteral("Deutsch"));
}

TEST_F(LanguageFolder, keyWithoutLanguageId_keepsHun)
{
    // The fixture's C locale matters here: with no LanguageID the locale is asked next, and it
    // names no language.
    writeSettings("[Software\\Kestrane\\Sorvak]\nOther=ENG\n");
    InitLanguage(program());
    EXPECT_EQ(LangCode(), QStringLiteral("HUN"));
    EXPECT_EQ(SettingsKey(), QStringLiteral("Software\\Kestrane\\Sorvak\\"));
}

TEST_F(LanguageFolder, unreadableFile_givesCharset238AndKeepsTable)
{
    writeLang("bin/Sorvak2_HUN.lng", "3000=Magyar\r\nCharSet=204\r\n");
    // Loads a table with charset 204, so that what the failed load below keeps and what it changes
    // can be told apart.
    InitLanguage(program());
    const QString eng = m_root.filePath("bin/Sorvak2_ENG.lng");
    writeLang("bin/Sorvak2_ENG.lng", "3000=English\r\n");
    QFile::setPermissions(eng, QFileDevice::Permissions());
    if (QFile(eng).open(QIODevice::ReadOnly)) {
        // Permissions do not stop this user (root): a file that opens but
        // fails on reading does (offset 0 of the process's memory is unmapped).
        QFile::remove(eng);
        ASSERT_TRUE(QFile::link("/proc/self/mem", eng));
        QFile probe(eng);
        // The comma makes readAll() run before error() is asked, since the failure shows only on
        // reading. If the read succeeds, the condition under test cannot be produced and the test
        // is skipped.
        if (!probe.open(QIODevice::ReadOnly) || (probe.readAll(), probe.error() == QFileDevice::NoError))
            GTEST_SKIP() << "no unreadable file can be made here";
    }
    // LoadLanguage() and not InitLanguage(), which would empty the table first. The code changes
    // to ENG and the charset to 238, while the Hungarian texts stay.
    LoadLanguage("ENG");
    EXPECT_EQ(LangCode(), QStringLiteral("ENG"));
    EXPECT_EQ(LangCharset(), 238);
    EXPECT_EQ(LangText("3000", kTitle), QStringLiteral("Magyar"));
}

TEST_F(LanguageFolder, freeLanguage_returnsToDefaults)
{
    writeLang("bin/Sorvak2_HUN.lng", "3000=Magyar\r\n");
    InitLanguage(program());
    // Asserted first: without a loaded text the checks after FreeLanguage() would pass even if it
    // did nothing.
    ASSERT_EQ(LangText("3000", kTitle), QStringLiteral("Magyar"));
    FreeLanguage();
    EXPECT_EQ(LangText("3000", kTitle), kTitle);
    EXPECT_EQ(LangCharset(), 0);
}

} // namespace sorvak
