#pragma once
// The keys of the program's row lists and grids: Tab leaves the grid for
// the next control (it never walks the cells), Home and End go to the first
// and the last row, Enter (when asked for) confirms the current row.
#include <functional>

class QAbstractItemView;

// Sets those keys on `grade`. `aoConfirmar`, when given, runs on Enter or
// Return over a current row; the key then goes no further.
void NavegaPorLinhas(QAbstractItemView* grade, std::function<void()> aoConfirmar = {});
