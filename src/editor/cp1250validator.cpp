#include "editor/cp1250validator.h"

#include "base/codec.h"
#include "controls/beep.h"

namespace sorvak {

TCp1250Validator::TCp1250Validator(QObject *parent)
    : QValidator(parent)
{
}

QValidator::State TCp1250Validator::validate(QString &input, int &) const
{
    // The code page holds each character on its own, so the text as a whole
    // encodes exactly when every character does; one conversion instead of
    // one per character (every text set into the edit is validated too).
    if (input.isEmpty() || EncodeCp1250(input).has_value())
        return Acceptable;
    Beep();
    return Invalid;
}

} // namespace sorvak
