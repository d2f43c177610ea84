#pragma once
// The "Colour panel" page: the colour chooser's panel borrowed into this page
// as the editor borrows it, a few colour styles to choose from, and a line
// (also printed on standard output) that shows every colour change.
#include "style/stylerecords.h"

#include <QWidget>
#include <memory>

class QLabel;

namespace sorvak {

class TFormColorSet;

class TColourPage : public QWidget {
    Q_OBJECT
public:
    explicit TColourPage(QWidget *parent = nullptr);
    ~TColourPage() override;

    TFormColorSet *Dialog() const { return FDialog.get(); }

private:
    TColorList FColors; // outlives the dialog, which keeps a pointer to it
    std::unique_ptr<TFormColorSet> FDialog;
    QLabel *FChangeLine = nullptr;
    int FChanges = 0;
};

} // namespace sorvak
