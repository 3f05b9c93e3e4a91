#pragma once
// Qt's own dialogs, buttons and context menus (file and folder choosers,
// print and preview dialogs, the edit boxes' menu) in Portuguese: Qt's
// catalogue for Brazil, installed with the system's Qt translations.

// Loads and installs the catalogue once; false when it is not installed
// (the standard dialogs then stay in Qt's own language).
bool InstalaTraducaoQt();
