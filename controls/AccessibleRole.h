#pragma once

#include <QAccessible>

struct QMetaObject;

// Makes a screen reader read every widget of exactly the class type with
// role; a widget of a class Qt has no interface for would be announced as a
// filler with no role at all. Called again for the same class, the last role
// holds.
void InstallAccessibleRole(const QMetaObject& type, QAccessible::Role role);
