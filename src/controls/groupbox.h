#pragma once
// TmGroupBox: a group box whose frame and title are drawn in pieces too small
// for the painter to hand to other threads (see inlinepaint.h). Under Fusion
// the frame is a picture stretched over the whole box, one such fill per box
// and paint.
#include <QGroupBox>

namespace sorvak {

class TmGroupBox : public QGroupBox
{
    Q_OBJECT
public:
    explicit TmGroupBox(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace sorvak
