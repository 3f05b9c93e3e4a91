#pragma once
// Fields typed as a code or as the start of a name, among the options a
// list offers: the kinds of a participation's cost rows, the histories of
// the average-cost spreadsheet.
#include <QList>
#include <QString>

#include <utility>

class TCampo;

// Code and name of each option, in the order they are offered.
using OpcoesCodigo = QList<std::pair<QString, QString>>;

// "1 - Saldo; 2 - Aquisição/Bonificação; 3 - Alienação".
QString ListaOpcoes(const OpcoesCodigo& opcoes);

// What was typed, trimmed: nothing empties the field; an option's code, or
// the start of its name in any case, stores the code of the first option
// that fits; anything else shows the warning `recusa`, the list of the
// options and "." and is refused (the field keeps its value).
void DefineCodigoOuNome(TCampo& campo, const QString& texto, const OpcoesCodigo& opcoes, const QString& recusa);
