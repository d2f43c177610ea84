#pragma once
// A stock twin of a part of a real window: the same tree of controls, each
// with the same geometry, font, texts and values, built from Qt's stock
// widgets alone (QSpinBox for the integer edits, QLineEdit, QComboBox,
// QGroupBox, QSlider, QLabel, QCheckBox, QRadioButton, QToolButton, tab
// bars, tab widgets and plain containers). A control the program draws
// itself (a picture, a swatch, the colour field) becomes a QLabel holding a
// picture of it of the same size. The benchmarks set such a twin against the
// real window to see what the program's own controls cost over Qt's.
#include <QWidget>
#include <utility>
#include <vector>

class QLabel;

namespace sorvak {

class TmImage;

struct TStockTwin {
    // The twin of the root given, with no parent.
    QWidget *Root = nullptr;
    // Each real control that holds a value (integer edit, line edit, slider)
    // with its twin, for copying values over.
    std::vector<std::pair<const QWidget *, QWidget *>> Values;
    // Each real picture control (the sample strip) with its twin and the
    // picture the twin shows, for showing a changed picture as the real one
    // does.
    struct TPicture {
        const TmImage *From;
        QLabel *To;
        qint64 Shown;
    };
    std::vector<TPicture> Pictures;
    // Copies the values and changed pictures of the real controls to their
    // twins, as a change of the real ones shows them.
    void CopyValues();
};

// The twin of root and everything in it, read from the window as it is now;
// the root's twin is not hidden, whatever the root is. Not const: the
// pictures of drawn controls are rendered from them.
TStockTwin MakeStockTwin(QWidget &root);

} // namespace sorvak
