#pragma once
// The program's settings, kept where a Windows program keeps them in the
// registry under HKEY_LOCAL_MACHINE: a text file Kestrane/Sorvak.conf, looked
// for in $XDG_CONFIG_HOME (default ~/.config), then in each folder of
// $XDG_CONFIG_DIRS (default /etc/xdg); the first file that holds a value
// gives it, so a user's file needs to hold only what it changes.
//
//     [Software\Kestrane\Sorvak]
//     LanguageID=ENG
//
// Sections are key paths; they match without regard to letter case and to a
// trailing backslash, as registry keys do. Lines are name=value; names match
// without regard to case, blanks and control characters around names and
// values are dropped. Lines starting with ';' or '#' and lines that are neither
// a section nor name=value are ignored. The file is UTF-8. The program only reads it.
#include <QList>
#include <QString>
#include <optional>

namespace sorvak {

class SettingsStore {
public:
    SettingsStore() = default;

    // Every Kestrane/Sorvak.conf there is, in the order they are asked:
    // $XDG_CONFIG_HOME's, then those of $XDG_CONFIG_DIRS (relative entries are
    // skipped, as the XDG rules ask).
    static QStringList ConfigFiles();
    // The first of ConfigFiles(); empty when there is none.
    static QString FindConfigFile();

    // The store of all ConfigFiles(), each value from the first file that
    // holds it; empty when there is none. Files that cannot be read are passed over.
    static SettingsStore System();

    // Reads a settings file; false (and an empty store) when it cannot be read.
    bool LoadFile(const QString &path);
    // Takes the settings from text in the file's format.
    void LoadText(QStringView text);

    // Whether the key exists: a section names it or a key below it, as a
    // registry key exists while it has subkeys.
    bool HasKey(QStringView keyPath) const;

    // The value of name under the key; the first definition wins when a file
    // defines it twice.
    std::optional<QString> Value(QStringView keyPath, QStringView name) const;

private:
    // Adds the text's keys and values after those there are.
    void AppendText(QStringView text);

    struct Entry {
        QString key;   // without its trailing backslash
        QString name;
        QString value;
    };
    QStringList m_keys;    // every section seen, without trailing backslash
    QList<Entry> m_entries;
};

} // namespace sorvak
