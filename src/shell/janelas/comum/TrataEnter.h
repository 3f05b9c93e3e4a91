#pragma once
// The Enter key of the program's forms: outside a grid it moves the focus
// to the next control instead of confirming the form.
class QKeyEvent;
class QWidget;

// Call from the form's keyPressEvent; true when the key was taken.
bool TrataEnter(QWidget* form, QKeyEvent* evento);
