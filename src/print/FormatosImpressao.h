#pragma once
// How values are written on the printed pages: documents punctuated, money
// and percentages right-aligned in a fixed number of characters of the
// monospaced value font.
#include <QString>

inline constexpr int kLarguraValorImpresso = 17;
inline constexpr int kLarguraPercentualImpresso = 6;

// Up to 11 characters: "." before the 4th and 8th and "-" before the 12th
// (a CPF); longer: "." before the 3rd and 7th, "/" before the 11th and "-"
// before the 16th (a CNPJ). A mark past the end is appended. A result
// shorter than 5 characters becomes one blank; a longer one than 18 is cut.
QString FormataCpfCnpjImpressao(const QString& texto);

// Blanks in front up to `largura`; a longer text is left as it is.
QString AlinhaDireita(const QString& texto, int largura);

// An amount ("1.234,56") in the width of the money columns, or in a
// narrower one.
QString ValorImpresso(double valor, int largura = kLarguraValorImpresso);
// A text already written as money (a grid cell, an amount with more
// decimals) in the width of the money columns.
QString ValorImpresso(const QString& texto);
// A percentage with two decimals in the width of the percentage columns.
QString PercentualImpresso(double valor);
// A percentage with its sign ("50,92%", "20%" with no decimals) in
// `largura` characters.
QString PercentualComSinalImpresso(double valor, int largura, int casas = 2);
