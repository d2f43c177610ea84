#pragma once

namespace sorvak {

// Every beep of the program goes through Beep(), so that it sounds the same
// everywhere and tests can count it.

// Sounds the default system beep.
void Beep();

// Number of beeps since the program started.
int BeepCount();

} // namespace sorvak
