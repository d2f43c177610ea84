#pragma once
// TSampleMenu: the font sample's menu. "Javítás a legközelebbi olvasható
// színre" (pmFixReadable) sets the checked text slot to the nearest colour
// that reads on the background; it is off, with the reason as its hint,
// where there is nothing to fix or nothing reaches. "Látás" (pmVision) shows
// the sample as a reader with a colour vision deficiency sees it: one of
// pmVisionNormal, pmVisionProtan, pmVisionDeutan, pmVisionTritan,
// pmVisionGrey, checked; a view of the session's, not of the style.
#include "base/colourvision.h"
#include "editor/contrastbadge.h"

#include <QMenu>
#include <array>

namespace sorvak {

class TSampleMenu final : public QMenu
{
    Q_OBJECT
public:
    explicit TSampleMenu(QWidget *parent);

    void LoadTexts();
    // The fix entry after what fixing would do; allowed is off while the
    // colours cannot be edited.
    void ShowFix(const TReadableFix &fix, bool allowed);
    TVision Vision() const { return FVision; }
    // The vision's name as the menu gives it, in the language of the texts.
    static QString VisionName(TVision vision);

    QAction *pmFixReadable = nullptr;
    QMenu *pmVision = nullptr;
    // In the order of TVision.
    std::array<QAction *, 5> pmVisionOf{};

signals:
    // Another vision was chosen.
    void OnVisionChange(sorvak::TVision Vision);

private:
    TVision FVision = TVision::Normal;
};

} // namespace sorvak
