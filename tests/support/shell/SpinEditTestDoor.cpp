/*
 * Replaces the beep callback held by a numeric edit.
 */
#include "SpinEditTestDoor.h"

#include "SpinEdit.h"

#include <utility>

void TSpinEditTestDoor::ListenToBeep(TSpinEdit& edit, std::function<void()> beep)
{
    edit.FBeep = std::move(beep);
}
