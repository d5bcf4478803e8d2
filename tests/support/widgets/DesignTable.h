#pragma once

#include "CallSite.h"

class QWidget;

// A table of a window's design, one row a widget: the columns "name", its
// object name; "parent", the object name of the widget it sits in; and
// "geometry", its place and size there. A test adds these columns first and
// any of its own after them, for what else a row's widget must be.
void AddDesignColumns();

// The widget of the current row, when it is in window where the design puts
// it and not hidden; otherwise the test fails at the caller's line and this
// gives nullptr, for the caller to return on. A geometry of no valid size
// checks the place alone, for a widget its text sizes.
[[nodiscard]] QWidget* DesignedWidget(const QWidget& window, TCallSite caller = {});
