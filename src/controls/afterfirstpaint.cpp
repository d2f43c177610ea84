#include "controls/afterfirstpaint.h"

#include <QEvent>
#include <QThreadPool>
#include <QWidget>
#include <vector>

namespace sorvak {

namespace {
// Event filters see an event last-installed first, so one filter per window
// holds every task: they run in the order they were given, whichever other
// filters come later.
class TAfterFirstPaint : public QObject
{
public:
    explicit TAfterFirstPaint(QWidget &window) : QObject(&window), FWindow(window)
    {
        setObjectName(QLatin1String(kName));
        window.installEventFilter(this);
    }

    static constexpr char kName[] = "sorvakAfterFirstPaint";
    std::vector<std::function<void()>> Tasks;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == &FWindow && event->type() == QEvent::Paint) {
            FWindow.removeEventFilter(this);
            setObjectName(QString()); // a task given from now on waits for the next paint
            // Queued: the paint event is handled to its end (children and
            // the flush to the screen) before any task runs.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    const std::vector<std::function<void()>> tasks = std::move(Tasks);
                    deleteLater();
                    for (const std::function<void()> &task : tasks)
                        task();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget &FWindow;
};

// Holds the pool's limit down while it lives; a child of the window, so
// that it goes with a window that never paints.
class TFillThreadLimit : public QObject
{
public:
    explicit TFillThreadLimit(QWidget &window)
        : QObject(&window), FBefore(QThreadPool::globalInstance()->maxThreadCount())
    {
        QThreadPool::globalInstance()->setMaxThreadCount(1);
    }
    ~TFillThreadLimit() override { QThreadPool::globalInstance()->setMaxThreadCount(FBefore); }

private:
    const int FBefore;
};
} // namespace

void AfterFirstPaint(QWidget &window, std::function<void()> task)
{
    // The name is this file's own, so the object of that name is one of its waiters.
    auto *waiting = static_cast<TAfterFirstPaint *>(
        window.findChild<QObject *>(QLatin1String(TAfterFirstPaint::kName), Qt::FindDirectChildrenOnly));
    if (!waiting)
        waiting = new TAfterFirstPaint(window);
    waiting->Tasks.push_back(std::move(task));
}

void OneFillThreadUntilFirstPaint(QWidget &window)
{
    // A window that goes first takes the limit with it, and its tasks never run.
    auto *limit = new TFillThreadLimit(window);
    AfterFirstPaint(window, [limit] { delete limit; });
}

} // namespace sorvak
