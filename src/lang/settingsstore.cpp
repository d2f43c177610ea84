/*
 * Reads settings files into two flat lists, the section keys seen and the values in reading order,
 * and answers lookups by scanning them from the front. Because the first match wins, precedence is
 * simply the order in which text is appended: System() reads the files in the order ConfigFiles()
 * gives them, so an earlier file overrides a later one. LoadFile() and LoadText() empty the store
 * first, while AppendText() adds to it.
 */
#include "lang/settingsstore.h"

#include "base/lines.h"
#include "base/textfile.h"
#include "base/textutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace sorvak {

namespace {
const QString kConfigRelativePath = QStringLiteral("Kestrane/Sorvak.conf");
// A settings file holds a few lines; more than this is no settings file.
constexpr qint64 kMaxSettingsSize = 1024 * 1024;

// A settings file's text (UTF-8), or nothing when it cannot be read.
std::optional<QString> settingsText(const QString &path)
{
    const std::optional<QByteArray> bytes = ReadFileBytes(path, TReadFrom::RegularFile, kMaxSettingsSize, nullptr);
    if (!bytes)
        return std::nullopt;
    return QString::fromUtf8(*bytes);
}

QStringView withoutTrailingBackslash(QStringView key)
{
    return key.endsWith(u'\\') ? key.chopped(1) : key;
}

bool sameKey(QStringView a, QStringView b)
{
    return QStringView(withoutTrailingBackslash(a)).compare(withoutTrailingBackslash(b), Qt::CaseInsensitive) == 0;
}

// Whether key lies at or below parent ("A\B" is below "a").
bool atOrBelow(QStringView key, QStringView parent)
{
    // After the prefix test, the next character must be a backslash, so that "AB" does not count
    // as below "A" while "A\B" does.
    parent = withoutTrailingBackslash(parent);
    key = withoutTrailingBackslash(key);
    if (key.size() < parent.size())
        return false;
    if (key.left(parent.size()).compare(parent, Qt::CaseInsensitive) != 0)
        return false;
    return key.size() == parent.size() || key[parent.size()] == u'\\';
}
}

QStringList SettingsStore::ConfigFiles()
{
    QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    // An unset, empty or relative variable fails this test alike and gives the default folder.
    if (!QDir::isAbsolutePath(home))
        home = QDir::homePath() + QStringLiteral("/.config");
    QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (dirs.isEmpty())
        dirs = QStringLiteral("/etc/xdg");
    QStringList files;
    for (const QString &dir : QStringList{home} + dirs.split(u':', Qt::SkipEmptyParts)) {
        if (!QDir::isAbsolutePath(dir))
            continue;
        const QString path = dir + u'/' + kConfigRelativePath;
        // A folder listed twice is taken once, at its first and stronger place. The comparison is
        // of the path text.
        if (QFileInfo(path).isFile() && !files.contains(path))
            files << path;
    }
    return files;
}

QString SettingsStore::FindConfigFile()
{
    const QStringList files = ConfigFiles();
    return files.isEmpty() ? QString() : files.first();
}

SettingsStore SettingsStore::System()
{
    SettingsStore store;
    for (const QString &path : ConfigFiles()) {
        if (const std::optional<QString> text = settingsText(path))
            store.AppendText(*text);
    }
    return store;
}

bool SettingsStore::LoadFile(const QString &path)
{
    // The store is emptied before the file is read, so a failed load leaves no old settings
    // behind.
    m_keys.clear();
    m_entries.clear();
    const std::optional<QString> text = settingsText(path);
    if (!text)
        return false;
    LoadText(*text);
    return true;
}

void SettingsStore::LoadText(QStringView text)
{
    m_keys.clear();
    m_entries.clear();
    AppendText(text);
}

void SettingsStore::AppendText(QStringView text)
{
    QString section;
    bool inSection = false;
    for (const QString &rawLine : SplitLines(text)) {
        const QStringView line = TrimBlanks(rawLine);
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = withoutTrailingBackslash(TrimBlanks(line.mid(1, line.size() - 2))).toString();
            inSection = true;
            // The key is recorded even when no value follows, so HasKey() also finds an empty
            // section.
            m_keys.append(section);
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // Values before the first section belong to no key and are dropped, as are lines with an
        // empty name. The split is at the first '=', so "a=b=c" gives "a" the value "b=c".
        if (!inSection || eq <= 0)
            continue;
        m_entries.append({section, TrimBlanks(line.left(eq)).toString(), TrimBlanks(line.mid(eq + 1)).toString()});
    }
}

bool SettingsStore::HasKey(QStringView keyPath) const
{
    // Without this test an empty path would be a prefix of keys that start with a backslash.
    if (withoutTrailingBackslash(keyPath).isEmpty())
        return false;
    for (const QString &key : m_keys)
        if (atOrBelow(key, keyPath))
            return true;
    return false;
}

std::optional<QString> SettingsStore::Value(QStringView keyPath, QStringView name) const
{
    for (const Entry &e : m_entries)
        if (sameKey(e.key, keyPath) && QStringView(e.name).compare(name, Qt::CaseInsensitive) == 0)
            return e.value;
    return std::nullopt;
}

} // namespace sorvak
