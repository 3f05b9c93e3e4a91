#pragma once
// The record types by their two-digit code: the record class and the table
// of each code.
#include "store/FiltroTabela.h"

#include <QString>
#include <memory>

class QIODevice;
class TRegistroGeracao;
class TTabela;

inline constexpr int kTipoContribuinte = 16;
inline constexpr int kPrimeiroTipoDemonstrativo = 60;  // GC_IMOVE
inline constexpr int kUltimoTipoDemonstrativo = 68;    // GC_REFORMA
inline constexpr int kTipoTrailler = 99;

// A new record of the class of `tipo` (16, 60..68, 99) bound to the open
// file at `posicao` (its end when negative); null for any other code.
std::unique_ptr<TRegistroGeracao> CriaRegistro(int tipo, QIODevice& arquivo, qint64 posicao);

// "Contribu.db" for 16, "GC_IMOVE.db" ... "GC_REFORMA.db" for 60..68;
// empty for any other code.
QString NomeTabelaDoTipo(int tipo);

// Closes the table, then opens the table of the code on the data directory
// in its primary order, filtered to the CPF (at most 14 characters). Any
// other code leaves it closed and without a name. An opening failure shows
// message 95 and aborts.
void AbreTabelaDoTipo(TTabela& tabela, const QString& cpf, int tipo);

// The taxpayer's rows: NR_CPF equal to the CPF cut to the 14 characters
// the key holds.
FiltroTabela FiltroCpf(const QString& cpf);
