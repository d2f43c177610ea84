/*
 * Builds the sample's popup menu: one entry that offers a more readable colour, and a submenu that
 * picks the colour vision to show. The constructor makes the entries without captions, and
 * LoadTexts fills them in and can be run again. A choice in the submenu is kept in FVision and
 * announced by OnVisionChange, while ShowFix sets the state and hint of the fix entry from a
 * result worked out by the caller.
 */
#include "editor/samplemenu.h"

#include "colour/colorarith.h"
#include "controls/accessiblenames.h"
#include "lang/langtexts.h"

#include <QActionGroup>

namespace sorvak {

namespace {
struct TVisionEntry {
    TVision Vision;
    const char *Name;
    Txt Text;
};
// The rows must stand in the order of TVision's values, because VisionName uses the value as the
// index.
constexpr TVisionEntry kVisions[] = {
    {TVision::Normal, "pmVisionNormal", Txt::VisionNormal}, {TVision::Protan, "pmVisionProtan", Txt::VisionProtan},
    {TVision::Deutan, "pmVisionDeutan", Txt::VisionDeutan}, {TVision::Tritan, "pmVisionTritan", Txt::VisionTritan},
    {TVision::Achroma, "pmVisionGrey", Txt::VisionGrey},
};
// Checks the number of rows only, not their order; the loops below use one index for both arrays.
static_assert(std::size(kVisions) == std::tuple_size_v<decltype(TSampleMenu::pmVisionOf)>);
}

TSampleMenu::TSampleMenu(QWidget *parent)
    : QMenu(parent)
{
    setObjectName(QStringLiteral("SamplePopup"));
    // The fix entry's hint says why it is off.
    setToolTipsVisible(true);
    pmFixReadable = addAction(QString());
    pmFixReadable->setObjectName(QStringLiteral("pmFixReadable"));
    addSeparator();
    pmVision = addMenu(QString());
    pmVision->setObjectName(QStringLiteral("pmVision"));
    auto *group = new QActionGroup(this);
    group->setExclusive(true);
    for (size_t i = 0; i < std::size(kVisions); ++i) {
        QAction *action = pmVision->addAction(QString());
        action->setObjectName(QLatin1String(kVisions[i].Name));
        action->setCheckable(true);
        action->setChecked(kVisions[i].Vision == TVision::Normal);
        group->addAction(action);
        const TVision vision = kVisions[i].Vision;
        connect(action, &QAction::triggered, this, [this, vision] {
            // triggered also fires when the entry already checked is chosen again; that is not
            // announced.
            if (vision == FVision)
                return;
            FVision = vision;
            emit OnVisionChange(vision);
        });
        pmVisionOf[i] = action;
    }
}

void TSampleMenu::LoadTexts()
{
    pmFixReadable->setText(LangText(Txt::FixReadable));
    pmVision->setTitle(LangText(Txt::VisionMenu));
    for (size_t i = 0; i < std::size(kVisions); ++i)
        pmVisionOf[i]->setText(LangText(kVisions[i].Text));
}

QString TSampleMenu::VisionName(TVision vision)
{
    // The caption's access key mark belongs to the menu, so it is taken off for use as a plain
    // name.
    return StripAccessKey(LangText(kVisions[size_t(vision)].Text));
}

void TSampleMenu::ShowFix(const TReadableFix &fix, bool allowed)
{
    QString hint;
    switch (fix.State) {
    case TReadableFix::Ready:
        hint = LangText(Txt::FixReadableTo).arg(WebColorCode(fix.Colour), RatioText(fix.Ratio, 2));
        break;
    case TReadableFix::Readable:
        hint = LangText(Txt::FixReadableAlready).arg(RatioText(fix.Ratio, 2), RatioText(fix.Least, 1));
        break;
    case TReadableFix::Unreachable:
        hint = LangText(Txt::FixUnreachable).arg(RatioText(fix.Least, 1));
        break;
    case TReadableFix::NotText:
        hint = LangText(Txt::FixTextSlotsOnly);
        break;
    }
    // Only Ready offers a colour to apply. The other states leave the entry off with the reason as
    // its hint, and without allowed it is off with no hint.
    pmFixReadable->setEnabled(allowed && fix.State == TReadableFix::Ready);
    pmFixReadable->setToolTip(allowed ? hint : QString());
    // Read back from the action because toolTip() falls back to the entry's text when the hint is
    // empty.
    pmFixReadable->setStatusTip(pmFixReadable->toolTip());
}

} // namespace sorvak
