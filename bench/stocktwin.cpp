/*
 * Walks a live widget tree once, makes a stock Qt widget for each control it meets, and can later
 * bring values that have changed over to those copies. MakeStockTwin starts a builder whose Clone
 * picks the stock type in Make and then lays the shared look on top; containers recurse through
 * CloneChildren. On the way the builder notes value and picture controls in the TStockTwin it
 * fills, and CopyValues works from those notes alone. Twins of other kinds, such as combo and
 * check boxes, keep the state they were built with. The notes are plain pointers, so both trees
 * must be alive when CopyValues runs.
 */
#include "stocktwin.h"

#include "controls/imagebox.h"
#include "controls/intedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

namespace sorvak {

namespace {
// What every twin takes over from its control; a root's twin is shown by
// whoever takes it.
void TakeLook(const QWidget &from, QWidget &to, bool root = false)
{
    to.setObjectName(from.objectName());
    to.setGeometry(from.geometry());
    to.setFont(from.font());
    // Without a palette of its own the control inherits one, and the twin is left to inherit in
    // the same way.
    if (from.testAttribute(Qt::WA_SetPalette))
        to.setPalette(from.palette());
    to.setEnabled(from.isEnabled());
    to.setToolTip(from.toolTip());
    // isHidden is the control's own state: a control inside a hidden page is not itself hidden, so
    // its twin appears once the twin's page is shown.
    if (from.isHidden() && !root)
        to.hide();
}

// The name comes from the meta-object, so a class without Q_OBJECT reports its nearest base that
// has one, perhaps a stock Qt class.
bool IsProgramOwn(const QWidget &w)
{
    return QByteArray(w.metaObject()->className()).startsWith("sorvak::");
}

class TTwinBuilder
{
public:
    explicit TTwinBuilder(TStockTwin &twin) : FTwin(twin) {}

    // A null parent marks the root, which TakeLook then leaves unhidden.
    QWidget *Clone(QWidget &from, QWidget *parent)
    {
        QWidget *to = Make(from, parent);
        TakeLook(from, *to, !parent);
        return to;
    }

private:
    void CloneChildren(QWidget &from, QWidget *to)
    {
        // Layouts are children but no widgets, so they are passed over: the twins stay at the
        // geometry copied by TakeLook instead of being laid out anew.
        for (QObject *child : from.children())
            if (auto *w = qobject_cast<QWidget *>(child); w && !w->isWindow())
                Clone(*w, to);
    }

    // The first case that fits wins, so the order matters: QLabel, QPlainTextEdit and
    // QStackedWidget are all QFrames and must be tried before the frame case at the end. Cases
    // that return without CloneChildren leave out the control's inner widgets, such as a combo
    // box's line edit, because the stock twin makes its own.
    QWidget *Make(QWidget &from, QWidget *parent)
    {
        if (const auto *edit = qobject_cast<const TIntEdit *>(&from)) {
            auto *spin = new QSpinBox(parent);
            // The range goes first because a spin box clamps its value: with the default range of
            // 0 to 99, a value of 250 would become 99.
            spin->setRange(edit->MinValue(), edit->MaxValue());
            spin->setValue(edit->Value());
            FTwin.Values.emplace_back(&from, spin);
            return spin;
        }
        if (const auto *edit = qobject_cast<const QLineEdit *>(&from)) {
            auto *line = new QLineEdit(edit->text(), parent);
            line->setAlignment(edit->alignment());
            line->setReadOnly(edit->isReadOnly());
            FTwin.Values.emplace_back(&from, line);
            return line;
        }
        if (const auto *combo = qobject_cast<const QComboBox *>(&from)) {
            auto *box = new QComboBox(parent);
            box->setEditable(combo->isEditable());
            for (int i = 0; i < combo->count(); ++i)
                box->addItem(combo->itemText(i));
            // Adding the first entry to an empty box selects it, so an index of -1 has to be set
            // too. This also rewrites the text of an editable box, which is why setEditText
            // follows it.
            box->setCurrentIndex(combo->currentIndex());
            // An editable box may show a text that is no entry (a face the
            // list lacks).
            if (combo->isEditable())
                box->setEditText(combo->currentText());
            return box;
        }
        if (const auto *slider = qobject_cast<const QSlider *>(&from)) {
            auto *track = new QSlider(slider->orientation(), parent);
            track->setRange(slider->minimum(), slider->maximum());
            track->setValue(slider->value());
            track->setTickPosition(slider->tickPosition());
            track->setTickInterval(slider->tickInterval());
            FTwin.Values.emplace_back(&from, track);
            return track;
        }
        if (const auto *box = qobject_cast<const QCheckBox *>(&from)) {
            auto *check = new QCheckBox(box->text(), parent);
            check->setChecked(box->isChecked());
            return check;
        }
        if (const auto *radio = qobject_cast<const QRadioButton *>(&from)) {
            auto *button = new QRadioButton(radio->text(), parent);
            button->setChecked(radio->isChecked());
            return button;
        }
        if (const auto *tool = qobject_cast<const QToolButton *>(&from)) {
            auto *button = new QToolButton(parent);
            button->setText(tool->text());
            button->setIcon(tool->icon());
            button->setIconSize(tool->iconSize());
            button->setAutoRaise(tool->autoRaise());
            return button;
        }
        if (const auto *memo = qobject_cast<const QPlainTextEdit *>(&from)) {
            auto *text = new QPlainTextEdit(memo->toPlainText(), parent);
            text->setReadOnly(memo->isReadOnly());
            return text;
        }
        // A label class of the program's own may paint itself, so it falls through to the picture
        // or container case below.
        if (const auto *label = qobject_cast<const QLabel *>(&from); label && !IsProgramOwn(from)) {
            auto *copy = new QLabel(parent);
            if (!label->pixmap().isNull())
                copy->setPixmap(label->pixmap());
            else
                copy->setText(label->text());
            copy->setAlignment(label->alignment());
            copy->setWordWrap(label->wordWrap());
            copy->setFrameShape(label->frameShape());
            // A label with a buddy shows its access key underlined, not the
            // "&" before it.
            if (label->buddy())
                copy->setBuddy(copy);
            return copy;
        }
        if (const auto *group = qobject_cast<const QGroupBox *>(&from)) {
            auto *box = new QGroupBox(group->title(), parent);
            CloneChildren(from, box);
            return box;
        }
        if (const auto *bar = qobject_cast<const QTabBar *>(&from)) {
            // A tab bar of its own (the colour panel's colour systems), not
            // the one inside a tab widget, which that widget's twin makes.
            auto *copy = new QTabBar(parent);
            copy->setShape(bar->shape());
            copy->setExpanding(bar->expanding());
            copy->setDrawBase(bar->drawBase());
            copy->setUsesScrollButtons(bar->usesScrollButtons());
            copy->setElideMode(bar->elideMode());
            for (int i = 0; i < bar->count(); ++i)
                copy->addTab(bar->tabText(i));
            // Set after the tabs are added, as a tab bar ignores an index it has no tab for.
            copy->setCurrentIndex(bar->currentIndex());
            return copy;
        }
        if (const auto *tabs = qobject_cast<const QTabWidget *>(&from)) {
            auto *copy = new QTabWidget(parent);
            for (int i = 0; i < tabs->count(); ++i) {
                // Pages bypass Clone because the tab widget sets their geometry and shows or hides
                // them itself. The font is still copied, so that controls on the page inherit the
                // right one.
                QWidget *page = new QWidget;
                page->setFont(tabs->widget(i)->font());
                CloneChildren(*tabs->widget(i), page);
                copy->addTab(page, tabs->tabText(i));
            }
            copy->setCurrentIndex(tabs->currentIndex());
            return copy;
        }
        if (const auto *stack = qobject_cast<const QStackedWidget *>(&from)) {
            auto *copy = new QStackedWidget(parent);
            for (int i = 0; i < stack->count(); ++i) {
                // As with tabs, the stack places and shows its pages itself.
                QWidget *page = new QWidget;
                page->setFont(stack->widget(i)->font());
                CloneChildren(*stack->widget(i), page);
                copy->addWidget(page);
            }
            copy->setCurrentIndex(stack->currentIndex());
            return copy;
        }
        // A window among the children (the font sample's menu) is not
        // among what the control shows.
        const QList<QWidget *> children = from.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        const bool hasChildren =
            std::any_of(children.begin(), children.end(), [](const QWidget *w) { return !w->isWindow(); });
        // A control of the program that has child widgets is rebuilt as a container instead, so
        // that its children get real twins and not a picture.
        if (IsProgramOwn(from) && !hasChildren) {
            // Drawn by the program: its picture, at its size.
            auto *picture = new QLabel(parent);
            picture->setPixmap(from.grab());
            // The key is that of the image the grab has just shown, so the first CopyValues
            // replaces nothing unless the image has changed since.
            if (const auto *image = qobject_cast<const TmImage *>(&from))
                FTwin.Pictures.push_back({image, picture, image->Picture().cacheKey()});
            return picture;
        }
        // A container (a panel, a frame, a page).
        QWidget *box;
        if (const auto *frame = qobject_cast<const QFrame *>(&from); frame && !IsProgramOwn(from)) {
            auto *copy = new QFrame(parent);
            copy->setFrameStyle(frame->frameStyle());
            box = copy;
        } else {
            box = new QWidget(parent);
        }
        // A plain child widget does not paint its palette's background unless this is on, so a
        // coloured panel would lose its colour.
        box->setAutoFillBackground(from.autoFillBackground());
        CloneChildren(from, box);
        return box;
    }

    TStockTwin &FTwin;
};
} // namespace

void TStockTwin::CopyValues()
{
    for (TPicture &picture : Pictures) {
        const QImage &now = picture.From->Picture();
        // Equal cache keys mean the same image contents, so an unchanged picture costs no
        // conversion and no repaint.
        if (now.cacheKey() != picture.Shown) {
            picture.To->setPixmap(QPixmap::fromImage(now));
            picture.Shown = now.cacheKey();
        }
    }
    for (const auto &[from, to] : Values) {
        // The static casts rely on these tests running in the same order as in Make: whichever
        // test matches here also chose the twin's type there.
        if (const auto *edit = qobject_cast<const TIntEdit *>(from)) {
            auto *spin = static_cast<QSpinBox *>(to);
            // The range may have changed as well, and must again come before the value: going from
            // 0..99 to 0..500 with a value of 300, the old range would cut it to 99.
            spin->setRange(edit->MinValue(), edit->MaxValue());
            spin->setValue(edit->Value());
        } else if (const auto *line = qobject_cast<const QLineEdit *>(from)) {
            static_cast<QLineEdit *>(to)->setText(line->text());
        } else if (const auto *slider = qobject_cast<const QSlider *>(from)) {
            auto *track = static_cast<QSlider *>(to);
            track->setRange(slider->minimum(), slider->maximum());
            track->setValue(slider->value());
        }
    }
}

// The root has no parent, so the caller owns it; deleting it deletes the twins below it and leaves
// the pointers in Values and Pictures dangling.
TStockTwin MakeStockTwin(QWidget &root)
{
    TStockTwin twin;
    TTwinBuilder builder(twin);
    twin.Root = builder.Clone(root, nullptr);
    // The copied position was relative to the real root's parent: a panel at (12, 40) in its
    // window would keep that offset. The size is unaffected.
    twin.Root->move(0, 0);
    return twin;
}

} // namespace sorvak
