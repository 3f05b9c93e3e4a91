#pragma once
// The kinds of share or quota a participation's cost rows name (the codes of
// the reference table TABESPAR).
#include <QString>

inline constexpr int kPrimeiraEspecie = 1;
inline constexpr int kUltimaEspecie = 4;

// The name of a kind; empty for a code outside kPrimeiraEspecie..kUltimaEspecie.
QString NomeEspecie(int codigo);
