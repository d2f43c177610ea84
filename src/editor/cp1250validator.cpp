#include "cp1250validator.h"

#include "beep.h"
#include "codec.h"

#include <algorithm>

TCp1250Validator::TCp1250Validator(QObject *parent)
    : QValidator(parent)
{
}

QValidator::State TCp1250Validator::validate(QString &input, int &) const
{
    if (std::all_of(input.cbegin(), input.cend(), [](QChar c) { return Cp1250CanEncode(c); }))
        return Acceptable;
    Beep();
    return Invalid;
}
