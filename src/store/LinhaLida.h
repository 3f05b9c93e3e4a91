#pragma once
// One row as a table object's read gives it.
#include <QVariantList>

struct LinhaLida {
    qint64 id = -1;
    QVariantList valores;  // stored fields, in table order
    QVariantList chaves;   // the index fields as SQLite returned them, to place a written row
};
