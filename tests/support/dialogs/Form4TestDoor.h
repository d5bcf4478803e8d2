#pragma once

#include "Form4.h"

// The tests' way to the hall of fame viewer's Clear with its failure in hand.
class TForm4TestDoor {
public:
    // Clear as its button runs it, but a failure is thrown to the caller
    // instead of being told in the error box.
    static void Clear(TForm4& viewer) { viewer.SoftButt2Click(); }
};
