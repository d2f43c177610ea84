#include "lang/langtable.h"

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
#include <memory>

namespace sorvak {

namespace {
const QString kDefaultSettingsKey = QStringLiteral("Software\\Kestrane\\Sorvak\\");
const QString kOldSettingsKey = QStringLiteral("Software\\Kestrane\\Sorvak2");
const QString kDefaultCode = QStringLiteral("HUN");

struct LanguageState {
    QString programFolder;
    QString settingsKey = kDefaultSettingsKey;
    bool settingsKeySwitched = false;
    QString code = kDefaultCode;
    QStringList table;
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
}

QString SettingsKey() { return state().settingsKey; }
QString LangCode() { return state().code; }
const QStringList &LangTable() { return state().table; }
int LangCharset() { return state().charset; }

QString LangText(const QString &id, const QString &def)
{
    QString text;
    for (const QString &line : state().table) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        if (QStringView(line).left(eq).compare(id, Qt::CaseInsensitive) == 0) {
            text = line.mid(eq + 1);
            break;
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

void LoadLanguageText(const QString &text)
{
    LanguageState &s = state();
    s.table = SplitLines(text);
    // Stable, so lines that differ only in case keep the file's order.
    std::stable_sort(s.table.begin(), s.table.end(),
                     [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    s.charset = ParseInt(LangText(Txt::CharSet)).value_or(238);
}

void LoadLanguage(const QString &code)
{
    LanguageState &s = state();
    if (!isUsableCode(code))
        return;   // never part of a file name, never the program's code
    s.code = code;
    for (const QString &path : LanguageFileCandidates(code)) {
        if (!QFileInfo(path).isFile())
            continue;
        const std::optional<QString> text = ReadTextFile(path, nullptr);
        if (text)
            LoadLanguageText(*text);
        else
            s.charset = 238;   // unreadable file: the table keeps what it held
        return;
    }
}

// The translator of the core libraries' messages, while a language is set up.
std::unique_ptr<TLangTranslator> &Translator()
{
    static std::unique_ptr<TLangTranslator> translator;
    return translator;
}

void InitLanguage(const QString &programFilePath)
{
    LanguageState &s = state();
    s = LanguageState{};
    s.programFolder = QFileInfo(programFilePath).absolutePath();
    ReadLanguageSetting();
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
