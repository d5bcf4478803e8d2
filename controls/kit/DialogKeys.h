#pragma once

class QKeyEvent;

// Whether event is a key that a dialog answers by itself: Escape (or the
// platform's cancel key) rejects it, Enter and Return press its default
// button. A dialog that offers neither swallows these keys.
[[nodiscard]] bool IsDialogKey(const QKeyEvent& event);
