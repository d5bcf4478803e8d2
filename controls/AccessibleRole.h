#pragma once

#include <QAccessible>

struct QMetaObject;
class QWidget;

// Makes a screen reader read every widget of exactly the class type with
// role; a widget of a class Qt has no interface for would be announced as a
// filler with no role at all. Called again for the same class, the last role
// holds.
void InstallAccessibleRole(const QMetaObject& type, QAccessible::Role role);

// The same with a role chosen for each widget of the class by roleOf.
void InstallAccessibleRole(const QMetaObject& type, QAccessible::Role (*roleOf)(const QWidget& widget));

// Plain frames read as what they show: a line as a separator, any other frame
// as a panel. Qt would announce both as a window frame of their own.
void InstallFrameRoles();
