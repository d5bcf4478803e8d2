#pragma once

// Whether moves act and whether each is followed by the win check. The game
// holds it; the main window shows it in its timer's Tag.
enum TBoardMode : int {
    bmFrozen = 0,      // solved: clicks on cells do nothing
    bmPlaying = 1,     // moves act and are followed by the win check
    bmScrambling = 2,  // moves act, no win check
};
