#pragma once
// The "Controls" page: integer edits with the limits the program's forms use,
// a read-only and a step-only edit, and a spin button standing alone.
#include <QWidget>

class QLabel;

namespace sorvak {

class TIntEdit;

class TControlsPage : public QWidget {
    Q_OBJECT
public:
    explicit TControlsPage(QWidget *parent = nullptr);

private:
    TIntEdit *AddEdit(int row, const QString &name, const QString &label, qint32 min, qint32 max);

    QLabel *FChangeLine = nullptr;
    QLabel *FSpinCount = nullptr;
    int FSpinValue = 0;
};

} // namespace sorvak
