#pragma once
// The reader of style text: sections [C n], [F n] and [P n] with key=value
// lines, into the three style lists.
#include "style/conversionerror.h"
#include "style/stylerecords.h"

#include <QByteArrayView>
#include <QStringList>
#include <optional>

namespace sorvak {

// Parses the lines into the lists; a list that is null makes its sections
// skipped with their bodies. The lists are not emptied: records are placed
// into what they hold. Throws ConversionError at the first malformed number
// (line numbers count from 1 in lines, which hold no line ends, as SplitLines
// gives them); sections completed before it stay.
void ReadStyles(const QStringList &lines, TColorList *colors, TFontList *fonts, TParList *pars);

// Where each style's section header stands: its 1-based line, by kind and
// number (0 for a number without a section); and the text outside every
// section of a kind that was read, which a writer does not keep.
struct TSectionLines {
    QList<int> Colors, Fonts, Pars;
    // One run of consecutive lines outside the sections (1-based, inclusive)
    // that are not blank: before the first header, after a body ended by an
    // empty line, and under a bracketed line that is no section header.
    struct TRun {
        int First = 0;
        int Last = 0;
    };
    QList<TRun> Ignored;
    // How many lines the runs hold, and whether any section header was read.
    qsizetype IgnoredLines = 0;
    bool AnySection = false;
};
// ReadStyles, also telling where each section read stands.
void ReadStyles(const QStringList &lines, TColorList *colors, TFontList *fonts, TParList *pars,
                TSectionLines *sections);

// The same over the whole text at once, its lines read in place (split as
// SplitLines splits them); what the editor and the tools read.
void ReadStyleText(QStringView text, TColorList *colors, TFontList *fonts, TParList *pars,
                   TSectionLines *sections = nullptr);

// How many bytes ReadStyleBytes decodes at a time, at least: a piece runs on
// to the end of the line it stops in.
constexpr qsizetype kStyleBytesPiece = qsizetype(256) * 1024;

// The same over a text's code-page bytes, decoded a piece at a time, so the
// text is never held decoded whole (it takes twice the bytes): what a tool
// that holds the bytes anyway reads.
void ReadStyleBytes(QByteArrayView bytes, TColorList *colors, TFontList *fonts, TParList *pars,
                    TSectionLines *sections = nullptr);

// The reader's colour syntax. colors is the colour list for font sections
// (references "C<k>" and style names), null for colour sections.
// Throws ConversionError (with line) for a malformed or too large C<k>.
ColorValue ParseStyleColor(QStringView value, const TColorList *colors, int line = 0);

// "[BOLD,ITALIC]" and the like: the first and last character are dropped.
FontStyleFlags ParseFontStyle(QStringView value);

// LEFT, CENTER, RIGHT, JUSTIFY, FJUSTIFY, INLINE; anything else is LEFT.
ParAlign ParseAlign(QStringView value);

// CHARGAP: a decimal number with "." or "," as separator, optional sign and
// exponent. Nothing on malformed text.
std::optional<double> ParseCharGap(QStringView value);

// The colour names (MAROON ... SILVER), any letter case.
std::optional<ColorValue> ColorNameValue(QStringView name);

// The lenient syntax of pasted colour text; never fails (unknown text is 0).
// The program's own texts come first, then CSS's (ParseCssColor).
ColorValue ParseColorText(QStringView text);
// The same syntax; nothing for text that is no colour name, style reference,
// number or CSS colour (ParseColorText reads it as 0).
std::optional<ColorValue> ReadColorText(QStringView text);

} // namespace sorvak
