#include "controls/accessiblenames.h"

#include "controls/afterfirstpaint.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QVariant>
#include <QWidget>

namespace sorvak {

namespace {
// The name this pass gave a control; any other name is the window's own.
constexpr char kGivenName[] = "sorvakGivenAccessibleName";

bool MayName(const QWidget *control)
{
    const QString current = control->accessibleName();
    return current.isEmpty() || current == control->property(kGivenName).toString();
}

void GiveName(QWidget *control, const QString &name)
{
    control->setProperty(kGivenName, name);
    if (control->accessibleName() != name)
        control->setAccessibleName(name);
}

// A hint may hold line breaks; the name is one line.
QString HintName(const QWidget *control)
{
    return control->toolTip().split(u'\n', Qt::SkipEmptyParts).join(u' ').trimmed();
}

// Keeps the names that come from hints in step with their hints (the sample
// strip's hint is the colour code, which changes with every colour).
class THintFollower : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ToolTipChange) {
            auto *control = static_cast<QWidget *>(watched);
            if (MayName(control) && !HintName(control).isEmpty())
                GiveName(control, HintName(control));
        }
        return QObject::eventFilter(watched, event);
    }
};

constexpr char kFollowerName[] = "sorvakHintFollower";

QObject *FollowerOf(QWidget *root)
{
    if (QObject *follower = root->findChild<QObject *>(QLatin1String(kFollowerName), Qt::FindDirectChildrenOnly))
        return follower;
    auto *follower = new THintFollower(root);
    follower->setObjectName(QLatin1String(kFollowerName));
    return follower;
}

// Labels and group frames name others; a button with a caption and any
// window say their own name.
bool NamesItself(const QWidget *widget)
{
    if (widget->isWindow() || qobject_cast<const QLabel *>(widget) || qobject_cast<const QGroupBox *>(widget))
        return true;
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    return button && !button->text().isEmpty();
}
}

QString StripAccessKey(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&') {
            // "&&" is a shown "&"; a lone "&" only marks the next letter.
            if (i + 1 < text.size() && text[i + 1] == u'&') {
                result += u'&';
                ++i;
            }
            continue;
        }
        result += text[i];
    }
    return result.trimmed();
}

void NameControls(QWidget *root)
{
    QSet<QWidget *> labelled;
    const QList<QLabel *> labels = root->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        QWidget *buddy = label->buddy();
        if (!buddy || labelled.contains(buddy))
            continue;
        const QString name = StripAccessKey(label->text());
        if (name.isEmpty())
            continue;
        labelled.insert(buddy);
        if (MayName(buddy))
            GiveName(buddy, name);
    }
    QObject *follower = nullptr;
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (labelled.contains(widget) || NamesItself(widget) || HintName(widget).isEmpty() || !MayName(widget))
            continue;
        GiveName(widget, HintName(widget));
        if (!follower)
            follower = FollowerOf(root);
        widget->installEventFilter(follower);
    }
}

void NameControlsAfterFirstPaint(QWidget *window)
{
    AfterFirstPaint(*window, [window] { NameControls(window); });
}

} // namespace sorvak
