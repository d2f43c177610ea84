// Arbitrary bytes as a language file: decoded, split, sorted, CharSet read,
// then looked up by identifiers taken from the file itself.
#include "base/codec.h"
#include "lang/langtable.h"

#include <algorithm>
#include <cstdlib>

using namespace sorvak;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = DecodeCp1250(QByteArrayView(data, qsizetype(size)));
    LoadLanguageText(text);

    const QStringList &table = LangTable();
    for (qsizetype i = 1; i < table.size(); ++i)
        if (table[i - 1].compare(table[i], Qt::CaseInsensitive) > 0)
            std::abort();   // lookups rely on the sorted order
    const QString def = QStringLiteral("alap|szöveg");
    // The first lines are enough; every lookup scans the table.
    for (qsizetype i = 0; i < std::min<qsizetype>(table.size(), 32); ++i) {
        const QString &line = table[i];
        const qsizetype eq = line.indexOf(u'=');
        const QString id = eq >= 0 ? line.left(eq) : line;
        const QString found = LangText(id, def);
        // Never empty (the default fills in), never a bar left.
        if (found.isEmpty() || found.contains(u'|'))
            std::abort();
    }
    FreeLanguage();
    return 0;
}
