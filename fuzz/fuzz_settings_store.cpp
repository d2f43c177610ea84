// Arbitrary bytes as a settings file: read as UTF-8 into the store, then
// asked for keys and values named by the file's own lines.
#include "base/lines.h"
#include "lang/settingsstore.h"

#include <algorithm>
#include <cstdlib>

using namespace sorvak;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    SettingsStore store;
    store.LoadText(text);
    const QStringList lines = SplitLines(text);
    for (qsizetype i = 0; i < std::min<qsizetype>(lines.size(), 32); ++i) {
        const QString &line = lines[i];
        const qsizetype eq = line.indexOf(u'=');
        const QString key = line.mid(1, std::max<qsizetype>(0, line.size() - 2));
        const std::optional<QString> value = store.Value(key, eq >= 0 ? QStringView(line).left(eq) : QStringView(line));
        // A value holds no line break: the file's lines are the values' bounds.
        if (value && (value->contains(u'\n') || value->contains(u'\r')))
            std::abort();
        // A key that holds a value exists (an empty path, or a lone
        // backslash, names no key).
        const bool emptyPath = key.isEmpty() || key == QStringLiteral("\\");
        if (value && !emptyPath && !store.HasKey(key))
            std::abort();
    }
    store.HasKey(u"Software\\Kestrane\\Sorvak");
    store.Value(u"Software\\Kestrane\\Sorvak", u"LanguageID");
    return 0;
}
