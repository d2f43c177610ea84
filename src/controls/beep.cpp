/*
 * Each call is counted first, then passed to the application's beep.
 */
#include "controls/beep.h"

#include <QApplication>

namespace sorvak {

namespace {
int beepCount = 0;
}

void Beep()
{
    ++beepCount;
    QApplication::beep();
}

int BeepCount()
{
    return beepCount;
}

} // namespace sorvak
