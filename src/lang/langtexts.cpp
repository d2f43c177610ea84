#include "lang/langtexts.h"

#include "lang/langtable.h"

namespace sorvak {

namespace {
// Entry i holds the enumerator of value i: both are made from the one list in
// its order.
constexpr LangTextEntry kEntries[] = {
#define LANG_TEXT(name, id, def) {Txt::name, id, def},
#include "lang/langtexts.def"
#undef LANG_TEXT
};
}

std::span<const LangTextEntry> LangTextEntries() { return kEntries; }

const LangTextEntry &LangTextEntryOf(Txt txt) { return kEntries[static_cast<std::size_t>(txt)]; }

QString LangText(Txt txt)
{
    const LangTextEntry &e = LangTextEntryOf(txt);
    return LangText(QLatin1String(e.id), QString::fromUtf8(e.def));
}

} // namespace sorvak
