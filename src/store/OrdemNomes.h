#pragma once
// The order of people's names in every list of the program: letters first,
// without regard to case or accents ("João Conceição" before "JOÃO DOS
// ARAÚJO", "Ângela" beside "Angela", not after "Z"), as the Portuguese
// (Brazil) collation ranks them; accents and case then break ties in that
// collation's way, and the stored bytes last, so two names compare equal
// only when they are the same text. SQL reads this order through the
// collation kColacaoNomes of every connection; rows kept in memory compare
// with ComparaNomes: both are the same rule.
#include <QString>

inline constexpr const char* kColacaoNomes = "ZELT_NOMES";

// Negative, zero or positive as `a` comes before, with or after `b`.
int ComparaNomes(const QString& a, const QString& b);

// Registers kColacaoNomes on a SQLite connection (a `sqlite3*`); false when
// SQLite refused it.
bool RegistraColacaoNomes(void* conexaoSqlite);
