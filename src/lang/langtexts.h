#pragma once
// The one list of the texts the program asks the language table for, each
// with its identifier in the language file and its built-in Hungarian
// default (the list itself is langtexts.def). Code asks for a text by its
// enumerator: LangText(Txt::EditorCaption).
#include <QString>
#include <cstddef>
#include <span>

namespace sorvak {

enum class Txt : int {
#define LANG_TEXT(name, id, def) name,
#include "lang/langtexts.def"
#undef LANG_TEXT
};

struct LangTextEntry {
    Txt txt;
    const char *id;    // ASCII
    const char *def;   // UTF-8
};

// Every entry, in the list's order.
std::span<const LangTextEntry> LangTextEntries();

// The entry of one text.
const LangTextEntry &LangTextEntryOf(Txt txt);

// The language table's text for txt (its default when the table has none),
// every '|' turned into a carriage return: LangText(id, def) of its entry.
QString LangText(Txt txt);

} // namespace sorvak
