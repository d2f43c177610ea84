/*
 * Makes the editor's controls one at a time: each function creates a child of parent, gives it its
 * object name and its place, and returns a plain pointer. The parent owns the child as in Qt, so
 * callers must not delete it. Captions are not set here, so a label or box is empty until its page
 * loads its texts. Only NewShadow depends on an earlier call, since it reads the geometry of a
 * control already placed.
 */
#include "editor/formbuilder.h"

#include "base/lines.h"
#include "colour/qcolorvalue.h"
#include "controls/groupbox.h"
#include "controls/intedit.h"
#include "controls/shapebox.h"
#include "editor/textedit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace sorvak {

namespace {
template <class W>
W *Named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}
}

QGroupBox *NewGroup(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *group = Named(new TmGroupBox(parent), name);
    group->setGeometry(geometry);
    return group;
}

QLabel *NewLabel(QWidget *parent, const char *name, int left, int top)
{
    auto *label = Named(new QLabel(parent), name);
    label->move(left, top);
    return label;
}

// The range is set before the starting value 0, so 0 should lie between minValue and maxValue.
TIntEdit *NewIntEdit(QWidget *parent, const char *name, const QRect &geometry, int minValue, int maxValue)
{
    auto *edit = Named(new TIntEdit(parent), name);
    edit->setGeometry(geometry);
    edit->SetMinValue(minValue);
    edit->SetMaxValue(maxValue);
    edit->SetValue(0);
    return edit;
}

TmTextEdit *NewTextEdit(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *edit = Named(new TmTextEdit(parent), name);
    edit->setGeometry(geometry);
    return edit;
}

QCheckBox *NewCheckBox(QWidget *parent, const char *name, int left, int top)
{
    auto *box = Named(new QCheckBox(parent), name);
    box->move(left, top);
    return box;
}

QRadioButton *NewRadioButton(QWidget *parent, const char *name, int left, int top)
{
    auto *button = Named(new QRadioButton(parent), name);
    button->move(left, top);
    return button;
}

void SetHint(QWidget *control, const QString &hint)
{
    // Qt announces every hint set, the same one too (the buttons' hints are
    // set again at every step of a drag).
    const QString text = SplitLines(hint).join(u'\n');
    if (text != control->toolTip())
        control->setToolTip(text);
}

// The geometry is copied once: a control at (85, 20) sized 45 by 23 gets a shadow of that size at
// (89, 24), which does not follow later moves. parent must also be the control's parent, as
// stackUnder works only between siblings.
TmShape *NewShadow(QWidget *parent, const char *name, QWidget *control)
{
    auto *shape = Named(new TmShape(parent), name);
    shape->SetBrushColor(SystemQColor(COLOR_BTNSHADOW).rgb());
    shape->SetOutlined(false);
    shape->setGeometry(control->geometry().translated(4, 4));
    shape->stackUnder(control);
    return shape;
}

} // namespace sorvak
