#pragma once
// The language table: every text a window shows is asked for by an
// identifier together with its built-in Hungarian default. The texts come from
// the language file Sorvak2_<code>.lng (Windows-1250), chosen by the language
// code in the settings store. Set up once before any window exists; read-only
// afterwards. Before set-up (and after FreeLanguage) every lookup gives its default.
#include <QString>
#include <QStringList>
#include <optional>

namespace sorvak {

// The settings key under which LanguageID is read; starts as
// "Software\Kestrane\Sorvak\" and is switched once to the older
// "Software\Kestrane\Sorvak2" when only that one exists.
QString SettingsKey();
// The language code; "HUN" unless the settings name another one.
QString LangCode();
// The most a language file may hold (1 MiB); a larger one is not loaded.
constexpr qint64 kMaxLanguageFileSize = qint64(1) * 1024 * 1024;
// The most characters a text of the file may have (4 KiB); a longer one is
// cut to them.
constexpr qsizetype kMaxLanguageTextSize = 4096;

// The loaded language file's lines that are not empty, texts cut as loaded,
// sorted without regard to case. Made afresh at each call (the table keeps
// the lines as places in the file's text), for tests and the fuzz target.
QStringList LangTable();
// Low byte: the character set of the windows' fonts. 0 when no language file
// was found, 238 when the file gives no usable CharSet.
int LangCharset();

// The text for id: the first table line (after the sort) whose part before
// its first '=' equals id without regard to case, else def when that text is
// empty; every '|' becomes a carriage return.
QString LangText(const QString &id, const QString &def);

// Reads LanguageID from the settings store (a value that is empty or holds
// anything but ASCII letters, digits, '_' and '-' is ignored, since the code
// becomes part of a file name); without one the locale chooses
// (LocaleLanguage). Then loads the language file of LangCode().
void ReadLanguageSetting();

// The locale's language (LC_ALL, LC_MESSAGES, LANG: the first one set) as an
// upper-case ISO 639-2/B code ("en" gives "ENG", "de" "GER"), when it is HUN
// or a language file of it is found; nothing otherwise (and for C and POSIX).
std::optional<QString> LocaleLanguage();

// Finds, loads and sorts the language file for code, looking next to the
// program, then in its Program subfolder, then in ../share/sorvak/ beside the
// program's folder; sets LangCharset. With no file there, the table and the
// charset stay as they are. A code that is no plain name is ignored. A file
// that cannot be read or holds more than kMaxLanguageFileSize bytes is not
// loaded (its size is looked at before it is read): a warning naming it goes
// to standard error, the table keeps what it held and the charset is 238.
void LoadLanguage(const QString &code);

// The whole start-up sequence: remembers the program file (its folder is where
// language files are looked for), gives SettingsKey its default, empties the
// table, sets the code to "HUN" and runs ReadLanguageSetting.
void InitLanguage(const QString &programFilePath);

// InitLanguage without the translator: the table for a program that asks it
// for its texts itself and keeps the core libraries' messages in English
// (sorvak-style, whose page alone is in the table's language).
void InitLanguageTable(const QString &programFilePath);

// Frees the table and returns to the state before InitLanguage.
void FreeLanguage();

// The three places LoadLanguage looks for a code's file, in order.
QStringList LanguageFileCandidates(const QString &code);

// What LoadLanguage does with a file's text once read: split into lines,
// empty ones dropped, each text longer than kMaxLanguageTextSize cut to it
// with a warning on standard error (fileName, the line and the identifier),
// sorted, CharSet taken from it. A text of more than kMaxLanguageFileSize
// characters is refused as LoadLanguage refuses a file that large. Used by
// tests and the fuzz target too.
void LoadLanguageText(const QString &text, const QString &fileName = QStringLiteral("the language text"));

} // namespace sorvak
