#pragma once
// Focus movement of the editors after an error box about a field: the
// focus moves on to the next control, which writes what is pending in the
// field, and comes back to the field once the program is idle.
class QWidget;

void FocaProximoControle(QWidget* form);
