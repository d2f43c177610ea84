#pragma once
// The undo tests' fixture: the window on the sample styles, active, with its
// document's stack at hand, what OK would write now, and the edits a user
// makes with the controls.
#include "editortestutil.h"

#include "editor/editgestures.h"
#include "style/stylewriter.h"

#include <QAction>
#include <QUndoStack>

namespace sorvak {

class UndoTest : public EditorTest
{
public:
    using EditorTest::answer;
    using EditorTest::ShowPage;

    TFormStyleEditor &OpenActive(const QString &text = QString::fromUtf8(kSampleStyles))
    {
        editor.reset();
        path = StyleFile(QStringLiteral("u.sty"), text);
        TFormStyleEditor &w = Open({path});
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }

    QUndoStack &Stack() const { return editor->Document().UndoStack(); }

    // The text OK writes for the lists as they are now.
    QString Written() const
    {
        return WriteStyleText(&editor->ColorList(), &editor->FontList(), &editor->ParList());
    }

    // A key as the window system delivers it: to the editor's window, and
    // from there to its shortcuts or the focus widget.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(editor->windowHandle(), key, modifiers);
    }

    // Types text into a box as a user does (any letter), over its whole text
    // or at its end.
    static void Type(QLineEdit *edit, const QString &text, bool over = true)
    {
        edit->setFocus(Qt::MouseFocusReason);
        if (over)
            edit->selectAll();
        else
            edit->end(false);
        TypeText(edit, text);
    }

    // Chooses entry index of a drop-down list as a click in its list does.
    static void Choose(QComboBox *list, int index)
    {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    // The page shown and its number box's value.
    QString Shown() const
    {
        const int page = Child<QTabWidget>(*editor, "PageControl1")->currentIndex();
        const TIntEdit *box = page == 0 ? Child<TIntEdit>(*editor, "csID") : page == 1 ? Child<TIntEdit>(*editor, "fsID") : Child<TIntEdit>(*editor, "psID");
        return QStringLiteral("%1%2").arg(QStringLiteral("CFP")[page]).arg(box->Value());
    }

    QString path;
};

} // namespace sorvak
