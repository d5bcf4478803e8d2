#pragma once

#include <functional>

class TSpinEdit;

// The tests' way to hear a numeric edit's beep without the system's sound.
class TSpinEditTestDoor {
public:
    // From now on Enter in the edit calls beep instead.
    static void ListenToBeep(TSpinEdit& edit, std::function<void()> beep);
};
