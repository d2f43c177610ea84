#pragma once
// The entries of the defined-colours list: the user's own colour, the colour
// styles of the book and the window-system colours, each as its text
// ("$<hex>#<shown text>" for colour entries) and its kind.
#include "lang/langtexts.h"
#include "style/colorvalue.h"
#include "style/stylerecords.h"

#include <QString>
#include <optional>
#include <vector>

namespace sorvak {

// Kept beside each entry's text, so that a translated system colour name that
// begins with "C" is never taken for a colour style reference.
enum class DefColorKind : int { Own = 0, Header = 1, Style = 2, System = 3 };

struct DefColorEntry {
    QString text;
    DefColorKind kind;
};

// The 25 system colours of the list, in list order, with their names.
struct SysColorName {
    ColorValue value;
    Txt name;
};
extern const SysColorName kSysColorNames[25];

// Entry 0, the colour style section (only when colors has a slot) and the
// system colour section, with the texts of the language table.
std::vector<DefColorEntry> DefinedColorEntries(const TColorList *colors);

// The same entries one at a time, for a list shown with styleCount colour
// style slots (no style section when it is 0), so that a list of thousands of
// styles never builds its texts ahead: how many entries there are, and entry
// row (0 <= row < that count) with the names colors holds now.
int DefinedColorEntryCount(int styleCount);
DefColorEntry DefinedColorEntryAt(const TColorList *colors, int styleCount, int row);
DefColorKind DefinedColorEntryKind(int styleCount, int row);
// What EntryColorValue gives for that entry's text, without building it:
// none for entry 0 and the headers.
std::optional<ColorValue> DefinedColorEntryValue(const TColorList *colors, int styleCount, int row);

// The colour value of a colour entry: the hexadecimal number between "$" and
// the first "#"; none for a text not of that form.
std::optional<ColorValue> EntryColorValue(QStringView text);

// What a colour entry shows: the text after the first "#".
QStringView EntryShownText(QStringView text);

// The colour that choosing the entry gives: for a colour style the reference
// -1 - n to the slot n named after "C", otherwise the entry's number; none
// when that cannot be read.
std::optional<ColorValue> ChosenEntryValue(QStringView text, DefColorKind kind);

// The hint of the sample strip: "$%x = %d" and "C%d = %d".
QString HexHint(ColorValue v);
QString StyleHint(int style, ColorValue v);

} // namespace sorvak
