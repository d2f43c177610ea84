/*
 * Answers Qt's translation requests for the context "sorvak" by searching a table built from
 * messagesources.def in order and returning the language table's text for the first source that
 * matches exactly.
 */
#include "lang/langtranslator.h"

#include "lang/langtexts.h"

#include <cstring>

namespace sorvak {

namespace {
struct MessageSource {
    Txt txt;
    const char *source;
};

constexpr MessageSource kSources[] = {
#define MESSAGE_SOURCE(name, source) {Txt::name, source},
#include "lang/messagesources.def"
#undef MESSAGE_SOURCE
};
}

QString TLangTranslator::translate(const char *context, const char *sourceText, const char *, int) const
{
    if (!context || !sourceText || std::strcmp(context, "sorvak") != 0)
        return {};
    for (const MessageSource &m : kSources)
        if (std::strcmp(m.source, sourceText) == 0)
            return LangText(m.txt);
    // An empty result tells Qt there is no translation.
    return {};
}

} // namespace sorvak
