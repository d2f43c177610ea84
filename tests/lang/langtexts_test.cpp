// The list of language texts, and the English language file against it.
#include "lang/langtexts.h"
#include "lang/langtranslator.h"

#include "base/codec.h"
#include "base/lines.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <QStringDecoder>
#include <QStringList>

#include <gtest/gtest.h>

namespace sorvak {

namespace {
QString Id(const LangTextEntry &e) { return QString::fromLatin1(e.id); }

// Identifiers are matched without regard to case, so two that differ only in
// case are the same one.
QString Key(const QString &id) { return id.toLower(); }

QByteArray EnglishBytes()
{
    QFile f(QStringLiteral(SORVAK_ENGLISH_LNG));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

struct FileEntry {
    QString id;
    QString text;
    int line;
};

// The entries of a language file as the program reads it: its lines through
// the code page and the line splitter; lines without '=' are comments.
std::vector<FileEntry> Entries(const QByteArray &bytes)
{
    std::vector<FileEntry> entries;
    const QStringList lines = SplitLines(DecodeCp1250(bytes));
    for (int i = 0; i < lines.size(); ++i) {
        const qsizetype eq = lines[i].indexOf(u'=');
        if (eq >= 0)
            entries.push_back({lines[i].left(eq), lines[i].mid(eq + 1), i + 1});
    }
    return entries;
}
}

TEST(LangTextList, everyIdentifierOnceAndEveryDefaultNonEmpty)
{
    QMap<QString, QString> seen;
    for (const LangTextEntry &e : LangTextEntries()) {
        const QString id = Id(e);
        EXPECT_FALSE(seen.contains(Key(id))) << "identifier " << e.id << " twice";
        seen.insert(Key(id), id);
        EXPECT_STRNE(e.def, "") << "identifier " << e.id << " has no default";
    }
}

TEST(EnglishFile, windows1250WithCrLfLineEnds)
{
    const QByteArray bytes = EnglishBytes();
    ASSERT_FALSE(bytes.isEmpty()) << SORVAK_ENGLISH_LNG;
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
        }
        if (bytes[i] == '\r') {
            EXPECT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at byte " << i;
        }
    }
    // The bytes the code page leaves undefined decode to C1 controls.
    const QString text = DecodeCp1250(bytes);
    for (qsizetype i = 0; i < text.size(); ++i)
        EXPECT_FALSE(text[i].unicode() >= 0x80 && text[i].unicode() <= 0x9F)
            << "byte " << i << " is not Windows-1250";
    // A file saved as UTF-8 by mistake still decodes, but shows mangled letters.
    bool nonAscii = false;
    for (char c : bytes)
        nonAscii = nonAscii || static_cast<unsigned char>(c) >= 0x80;
    if (nonAscii) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        [[maybe_unused]] const QString asUtf8 = utf8(bytes);
        EXPECT_TRUE(utf8.hasError()) << "the file is UTF-8, not Windows-1250";
    }
}

TEST(EnglishFile, holdsExactlyTheProgramsIdentifiersEachOnceWithText)
{
    const QByteArray bytes = EnglishBytes();
    ASSERT_FALSE(bytes.isEmpty()) << SORVAK_ENGLISH_LNG;
    QSet<QString> known;
    for (const LangTextEntry &e : LangTextEntries())
        known.insert(Key(Id(e)));
    QMap<QString, int> lineOf;
    for (const FileEntry &f : Entries(bytes)) {
        EXPECT_TRUE(known.contains(Key(f.id))) << "line " << f.line << ": \"" << f.id.toStdString()
                                               << "\" is no identifier the program asks for";
        EXPECT_FALSE(lineOf.contains(Key(f.id))) << "line " << f.line << ": \"" << f.id.toStdString()
                                                 << "\" already on line " << lineOf.value(Key(f.id));
        EXPECT_FALSE(f.text.isEmpty()) << "line " << f.line << ": \"" << f.id.toStdString() << "\" has no text";
        lineOf.insert(Key(f.id), f.line);
    }
    for (const LangTextEntry &e : LangTextEntries())
        EXPECT_TRUE(lineOf.contains(Key(Id(e)))) << "no line for \"" << e.id << "\"";
}

TEST(EnglishFile, keepsTheAccessKeysOfTheDefaults)
{
    const std::vector<FileEntry> entries = Entries(EnglishBytes());
    ASSERT_FALSE(entries.empty());
    for (const LangTextEntry &e : LangTextEntries()) {
        const qsizetype keys = QString::fromUtf8(e.def).count(u'&');
        for (const FileEntry &f : entries) {
            if (Key(f.id) == Key(Id(e))) {
                EXPECT_EQ(f.text.count(u'&'), keys) << "\"" << e.id << "\": " << f.text.toStdString();
            }
        }
    }
}

} // namespace sorvak

namespace sorvak {

// The core libraries' English messages: the English file words each exactly
// as its source, and the translator gives the language table's text (the
// Hungarian default without a file, the English file's with it).
TEST(MessageSources, englishFileWordsEachAsItsSource_translatorGivesTheTable)
{
    const struct {
        Txt txt;
        const char *source;
    } sources[] = {
#define MESSAGE_SOURCE(name, source) {Txt::name, source},
#include "lang/messagesources.def"
#undef MESSAGE_SOURCE
    };
    QMap<QString, QString> english;
    for (const FileEntry &e : Entries(EnglishBytes()))
        english.insert(Key(e.id), e.text);
    const TLangTranslator translator;
    for (const auto &m : sources) {
        const LangTextEntry &entry = LangTextEntryOf(m.txt);
        EXPECT_EQ(english.value(Key(Id(entry))), QString::fromUtf8(m.source)) << entry.id;
        EXPECT_EQ(translator.translate("sorvak", m.source), QString::fromUtf8(entry.def)) << entry.id;
        EXPECT_TRUE(translator.translate("other", m.source).isEmpty()) << entry.id;
    }
    EXPECT_TRUE(translator.translate("sorvak", "no such message").isEmpty());
}

} // namespace sorvak
