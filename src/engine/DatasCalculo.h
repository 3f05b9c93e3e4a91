#pragma once
// Dates as the rules see them. An empty date field reads as an invalid
// QDate; the rules treat it as the earliest date the tables can hold, so an
// empty acquisition date gives the year 1899 (no reduction) and an empty
// alienation date falls under the oldest small-value limit.
#include <QDate>

inline QDate DataVazia() { return QDate(1899, 12, 30); }

inline QDate DataOuVazia(const QDate& data) { return data.isValid() ? data : DataVazia(); }
