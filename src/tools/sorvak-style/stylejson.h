#pragma once
// The three style lists as JSON, for host developers and scripts.
#include "style/stylerecords.h"

#include <QByteArray>
#include <QJsonDocument>

namespace sorvak {

// An object with the arrays "colors", "fonts" and "paragraphs", one element
// per slot: null for an empty slot, otherwise an object keyed by the record's
// field names. Colour values are signed integers, flag sets and Align
// integers, CharGap a number with the digits that give the same double back.
// UTF-8, indented, ending with a line break.
QByteArray StyleListsToJson(const TColorList &colors, const TFontList &fonts, const TParList &pars);

// The document as indented UTF-8 JSON, in which no control character stands
// raw: Qt escapes C0 ("\u001b"), and DEL and C1 get the same escapes, so the
// output is as safe on a terminal as the other commands' text.
QByteArray JsonBytes(const QJsonDocument &document);

} // namespace sorvak
