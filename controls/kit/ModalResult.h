#pragma once

// What a modal showing ends with, as its caller reads it from exec(). QDialog's
// own reject() would give 0, so every dialog of the program ends a cancelled
// showing with mrCancel itself.
enum TModalResult : int {
    mrOk = 1,
    mrCancel = 2,
};
