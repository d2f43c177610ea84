#include "lang/langtable.h"

#include "base/codec.h"
#include "base/intparse.h"
#include "base/lines.h"
#include "base/textfile.h"
#include "lang/langtexts.h"
#include "lang/langtranslator.h"
#include "lang/settingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace sorvak {

namespace {
const QString kDefaultSettingsKey = QStringLiteral("Software\\Kestrane\\Sorvak\\");
const QString kOldSettingsKey = QStringLiteral("Software\\Kestrane\\Sorvak2");
const QString kDefaultCode = QStringLiteral("HUN");

// One line of the table: a place in the file's text. Eight bytes a line
// instead of a string of its own, since a file of short lines holds hundreds
// of thousands (the text itself is at most kMaxLanguageFileSize characters,
// so 32 bits reach every place).
struct TLangLine {
    quint32 start;
    quint32 size;
};

struct LanguageState {
    QString programFolder;
    QString settingsKey = kDefaultSettingsKey;
    bool settingsKeySwitched = false;
    QString code = kDefaultCode;
    QString text;                  // the file's text, which the lines point into
    std::vector<TLangLine> table;  // sorted without regard to case
    int charset = 0;
};

LanguageState &state()
{
    static LanguageState s;
    return s;
}

// The code becomes part of a file name, so only plain names are taken.
bool isUsableCode(QStringView code)
{
    if (code.isEmpty())
        return false;
    for (QChar c : code) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_'
            || u == u'-';
        if (!ok)
            return false;
    }
    return true;
}

QStringView lineText(const LanguageState &s, TLangLine line)
{
    return QStringView(s.text).sliced(line.start, line.size);
}

bool lessIgnoringCase(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

// The warnings of loading go to standard error in English: they are about
// the language file itself, before its texts are set up.
void warn(const QString &text)
{
    std::fputs((text + u'\n').toLocal8Bit().constData(), stderr);
}

// An identifier as a warning names it: a long one by its beginning.
QString shownIdentifier(QStringView id)
{
    constexpr qsizetype kShown = 64;
    return id.size() <= kShown ? id.toString() : id.left(kShown).toString() + QStringLiteral("...");
}
}

QString SettingsKey() { return state().settingsKey; }
QString LangCode() { return state().code; }
QStringList LangTable()
{
    const LanguageState &s = state();
    QStringList lines;
    lines.reserve(qsizetype(s.table.size()));
    for (TLangLine line : s.table)
        lines.append(lineText(s, line).toString());
    return lines;
}

int LangCharset() { return state().charset; }

QString LangText(const QString &id, const QString &def)
{
    // The comparison is lexicographic on case-folded characters, so the lines
    // that begin with id and '=' (those whose part before the first '=' is
    // id, when id holds no '=') stand together in the sorted table, and the
    // first of them is the first line not below that beginning.
    const LanguageState &s = state();
    QString text;
    if (!s.table.empty() && !id.contains(u'=')) {
        const QString key = id + u'=';
        const auto below = [&](TLangLine line, QStringView k) { return lessIgnoringCase(lineText(s, line), k); };
        const auto it = std::lower_bound(s.table.begin(), s.table.end(), QStringView(key), below);
        if (it != s.table.end()) {
            const QStringView line = lineText(s, *it);
            if (line.size() >= key.size() && line.left(key.size()).compare(key, Qt::CaseInsensitive) == 0)
                text = line.sliced(key.size()).toString();
        }
    }
    if (text.isEmpty())
        text = def;
    text.replace(u'|', u'\r');
    return text;
}

void ReadLanguageSetting()
{
    LanguageState &s = state();
    const SettingsStore store = SettingsStore::System();
    bool open = store.HasKey(s.settingsKey);
    if (!open && !s.settingsKeySwitched && store.HasKey(kOldSettingsKey)) {
        s.settingsKey = kOldSettingsKey;
        s.settingsKeySwitched = true;
        open = true;
    }
    std::optional<QString> chosen;
    if (open) {
        const std::optional<QString> id = store.Value(s.settingsKey, u"LanguageID");
        if (id && isUsableCode(*id))
            chosen = *id;
    }
    if (!chosen)
        chosen = LocaleLanguage();
    if (chosen)
        s.code = *chosen;
    LoadLanguage(s.code);
}

std::optional<QString> LocaleLanguage()
{
    QString locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(name);
        if (!locale.isEmpty())
            break;
    }
    // "en_US.UTF-8@euro": the language is what comes before the rest.
    const QString language = locale.section(u'_', 0, 0).section(u'.', 0, 0).section(u'@', 0, 0);
    if (language.size() < 2 || language == u"C" || language == u"POSIX")
        return std::nullopt;
    const QLocale::Language l = QLocale::codeToLanguage(language, QLocale::ISO639Part1 | QLocale::ISO639Part2);
    if (l == QLocale::AnyLanguage || l == QLocale::C)
        return std::nullopt;
    const QString code = QLocale::languageToCode(l, QLocale::ISO639Part2B).toUpper();
    if (!isUsableCode(code))
        return std::nullopt;
    if (code == u"HUN")
        return code;
    for (const QString &path : LanguageFileCandidates(code))
        if (QFileInfo(path).isFile())
            return code;
    return std::nullopt;
}

QStringList LanguageFileCandidates(const QString &code)
{
    const QString folder = state().programFolder;
    const QString name = QStringLiteral("Sorvak2_") + code + QStringLiteral(".lng");
    return {folder + u'/' + name, folder + QStringLiteral("/Program/") + name,
            QDir::cleanPath(folder + QStringLiteral("/../share/sorvak/") + name)};
}

void LoadLanguageText(const QString &text, const QString &fileName)
{
    LanguageState &s = state();
    if (text.size() > kMaxLanguageFileSize) {
        warn(QStringLiteral("%1: language file not loaded: it holds %2 characters, more than the %3 a language file "
                            "may have")
                 .arg(fileName)
                 .arg(text.size())
                 .arg(kMaxLanguageFileSize));
        s.charset = 238;
        return;
    }
    std::vector<TLangLine> table;
    TLineReader reader(text);
    qsizetype number = 0;
    for (QStringView line; reader.Next(line);) {
        ++number;
        // An empty line defines nothing and never matches; a file of nothing
        // but line ends would otherwise be a million lines.
        if (line.isEmpty())
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0 && line.size() - eq - 1 > kMaxLanguageTextSize) {
            warn(QStringLiteral("%1:%2: the text of '%3' holds %4 characters, more than the %5 a text may have; it is "
                                "cut to them")
                     .arg(fileName)
                     .arg(number)
                     .arg(shownIdentifier(line.left(eq)))
                     .arg(line.size() - eq - 1)
                     .arg(kMaxLanguageTextSize));
            line.truncate(eq + 1 + kMaxLanguageTextSize);
        }
        table.push_back({quint32(line.data() - text.constData()), quint32(line.size())});
    }
    table.shrink_to_fit();
    s.text = text;
    s.table = std::move(table);
    // Stable, so lines that differ only in case keep the file's order.
    std::stable_sort(s.table.begin(), s.table.end(),
                     [&](TLangLine a, TLangLine b) { return lessIgnoringCase(lineText(s, a), lineText(s, b)); });
    s.charset = ParseInt(LangText(Txt::CharSet)).value_or(238);
}

void LoadLanguage(const QString &code)
{
    LanguageState &s = state();
    if (!isUsableCode(code))
        return;   // never part of a file name, never the program's code
    s.code = code;
    for (const QString &path : LanguageFileCandidates(code)) {
        const QFileInfo info(path);
        if (!info.isFile())
            continue;
        // Refused before anything is read; the read holds to the same limit
        // should the file grow meanwhile.
        std::optional<QByteArray> bytes;
        if (info.size() > kMaxLanguageFileSize) {
            warn(QStringLiteral("%1: language file not loaded: it holds %2 bytes, more than the %3 MiB (%4 bytes) a "
                                "language file may have")
                     .arg(path)
                     .arg(info.size())
                     .arg(kMaxLanguageFileSize / (1024 * 1024))
                     .arg(kMaxLanguageFileSize));
        } else {
            QString error;
            bytes = ReadFileBytes(path, TReadFrom::RegularFile, kMaxLanguageFileSize, &error);
            if (!bytes)
                warn(error);
        }
        if (bytes) {
            const QString text = DecodeCp1250(*bytes);
            bytes.reset();
            LoadLanguageText(text, path);
        } else
            s.charset = 238;   // a file not loaded: the table keeps what it held
        return;
    }
}

// The translator of the core libraries' messages, while a language is set up.
std::unique_ptr<TLangTranslator> &Translator()
{
    static std::unique_ptr<TLangTranslator> translator;
    return translator;
}

void InitLanguageTable(const QString &programFilePath)
{
    LanguageState &s = state();
    s = LanguageState{};
    s.programFolder = QFileInfo(programFilePath).absolutePath();
    ReadLanguageSetting();
}

void InitLanguage(const QString &programFilePath)
{
    InitLanguageTable(programFilePath);
    if (QCoreApplication::instance() && !Translator()) {
        Translator() = std::make_unique<TLangTranslator>();
        QCoreApplication::installTranslator(Translator().get());
    }
}

void FreeLanguage()
{
    if (Translator()) {
        QCoreApplication::removeTranslator(Translator().get());
        Translator().reset();
    }
    state() = LanguageState{};
}

} // namespace sorvak
