#pragma once
// Readable QString and QDate values in the failure reports of GoogleTest.
#include <QDate>
#include <QString>
#include <optional>
#include <ostream>

inline void PrintTo(const QString& texto, std::ostream* saida) { *saida << '"' << texto.toStdString() << '"'; }

inline void PrintTo(const QDate& data, std::ostream* saida)
{
    *saida << (data.isValid() ? data.toString(Qt::ISODate).toStdString() : std::string("(inválida)"));
}
