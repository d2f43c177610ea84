#pragma once
// Accessible names for a window's controls, taken from what the window
// already shows, so that a screen reader says what a sighted user reads: a
// control that a label is the buddy of is called by the label's text, a
// control without caption or label by its hint. A name the window sets
// itself is kept.
#include <QString>

class QWidget;

namespace sorvak {

// Names the controls under root from their labels and hints. Run it after
// the texts are set, and again when labels change their texts; a name from a
// hint follows later changes of the hint by itself.
void NameControls(QWidget *root);

// NameControls on a window once it has been painted for the first time: a
// screen reader asks a shown window, and the pass over every control does
// not hold up its first picture. Names the window sets itself meanwhile are
// kept, as always.
void NameControlsAfterFirstPaint(QWidget *window);

// A label's text as it reads on screen: the "&" of the access key goes, "&&"
// becomes one "&".
QString StripAccessKey(const QString &text);

} // namespace sorvak
