#pragma once
// Words of a text and the display form of CPF and CNPJ.
#include <QString>
#include <QStringList>

// Trimmed (every character up to the blank, at both ends) and with each run
// of blanks inside reduced to one.
QString ReduzBrancos(const QString& texto);

// The blank-separated words, in order.
QStringList Palavras(const QString& texto);
int ContaPalavras(const QString& texto);
// The n-th word (from 1); empty when there are fewer words.
QString ObtemPalavra(const QString& texto, int n);

// 11 characters → "111.444.777-35"; 14 → "11.222.333/0001-81"; any other
// length unchanged.
QString FormataCpfCnpj(const QString& texto);

// The text without "-", "." and "/" (a typed CPF or CNPJ as stored).
QString SemPontuacao(const QString& texto);
