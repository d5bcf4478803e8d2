#pragma once

class QRect;
class QWidget;

// Every fixed place in the windows is given as designed, for a left-to-right
// window. In a right-to-left parent the place is mirrored across the parent's
// width (QStyle::visualRect), as Qt mirrors its own layouts, and the widget
// keeps its place through the parent's resizes and through any later change
// of direction, so that no window is ever left half mirrored. A widget that
// later sizes itself keeps its new size and the corner it starts from, so a
// right-to-left one grows to the left. Placing the same widget again replaces
// its earlier place.
void PlaceAsDesigned(QWidget& widget, const QRect& place);
