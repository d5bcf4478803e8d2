#pragma once

// What a modal showing ends with, as its caller reads it from exec(). QDialog's
// own reject() would give 0, so the dialog base (Dialog.h) ends a cancelled
// showing with mrCancel.
enum TModalResult : int {
    mrOk = 1,
    mrCancel = 2,
};
