#pragma once
// Small helpers that place the window's controls at their designed
// positions, each with its object name.
#include <QRect>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace sorvak {

class TIntEdit;
class TmShape;
class TmTextEdit;

QGroupBox *NewGroup(QWidget *parent, const char *name, const QRect &geometry);
QLabel *NewLabel(QWidget *parent, const char *name, int left, int top);
TIntEdit *NewIntEdit(QWidget *parent, const char *name, const QRect &geometry, int minValue, int maxValue);
TmTextEdit *NewTextEdit(QWidget *parent, const char *name, const QRect &geometry);
QCheckBox *NewCheckBox(QWidget *parent, const char *name, int left, int top);
QRadioButton *NewRadioButton(QWidget *parent, const char *name, int left, int top);
// Gives control its hint. A tooltip breaks lines only at LF, so the CR that
// a "|" of a language text becomes (and the hints' own CR) breaks it too.
void SetHint(QWidget *control, const QString &hint);
// A flat grey shape 4 pixels right of and below control, behind it.
TmShape *NewShadow(QWidget *parent, const char *name, QWidget *control);

} // namespace sorvak
