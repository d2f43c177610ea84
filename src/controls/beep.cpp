#include "controls/beep.h"

#include <QApplication>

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
