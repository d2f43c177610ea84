// Arbitrary bytes as a language file: decoded, split, sorted, CharSet read,
// then looked up by identifiers taken from the file itself and checked
// against a plain scan of the table. The same text with a last line too long
// for the limit of a text is loaded as well, since inputs rarely grow that
// long by themselves.
#include "base/codec.h"
#include "lang/langtable.h"

#include <algorithm>
#include <cstdlib>

using namespace sorvak;

namespace {
// The lookup as langtable.h words it: the first table line whose part before
// its first '=' equals id without regard to case, else def when that text is
// empty; every '|' becomes a carriage return.
QString ScannedText(const QStringList &table, const QString &id, const QString &def)
{
    QString text;
    for (const QString &line : table) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0 && QStringView(line).left(eq).compare(id, Qt::CaseInsensitive) == 0) {
            text = line.mid(eq + 1);
            break;
        }
    }
    if (text.isEmpty())
        text = def;
    return text.replace(u'|', u'\r');
}

void Check(const QString &text)
{
    LoadLanguageText(text);
    const QStringList table = LangTable();
    if (table.size() > text.size())
        std::abort();   // at most one line a character: empty lines are not kept
    for (qsizetype i = 0; i < table.size(); ++i) {
        const QString &line = table[i];
        const qsizetype eq = line.indexOf(u'=');
        if (line.isEmpty() || (eq >= 0 && line.size() - eq - 1 > kMaxLanguageTextSize))
            std::abort();   // within the bounds of a text
        if (i > 0 && table[i - 1].compare(line, Qt::CaseInsensitive) > 0)
            std::abort();   // lookups rely on the sorted order
    }
    const QString def = QStringLiteral("alap|szöveg");
    // The identifiers of the first lines, in other letter cases too, and
    // whole lines (which may hold a '=' and so match nothing).
    for (qsizetype i = 0; i < std::min<qsizetype>(table.size(), 32); ++i) {
        const QString &line = table[i];
        const QString id = line.left(line.indexOf(u'='));
        for (const QString &asked : {id, id.toUpper(), id.toLower(), line}) {
            const QString found = LangText(asked, def);
            if (found != ScannedText(table, asked, def) || found.isEmpty() || found.contains(u'|'))
                std::abort();
        }
    }
    FreeLanguage();
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = DecodeCp1250(QByteArrayView(data, qsizetype(size)));
    Check(text);
    Check(text + QString(kMaxLanguageTextSize + 1, u'x'));
    return 0;
}
