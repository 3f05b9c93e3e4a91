/*
 * Validates CPF, CNPJ and postal-code texts by their shape and, for CPF and CNPJ, by their two
 * modulo-11 check digits. Each check first demands the exact length and ASCII digits only, which
 * Digito relies on when it subtracts '0'.
 */
#include "shell/ValidacaoDocumentos.h"

namespace {

int Digito(const QString& texto, int i) { return texto[i].unicode() - u'0'; }

// 0 when the remainder is 0 or 1, else 11 − remainder.
int DigitoVerificador(int soma)
{
    // A sum of 162 leaves 8 and gives 3; a sum of 100 leaves 1 and gives 0.
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

// CNPJ weights: 2..9 and again from 2, from the rightmost digit leftwards.
int SomaCnpj(const QString& texto, int quantos)
{
    int soma = 0;
    int peso = 2;
    // The first check digit sums the 12 base digits and the second sums 13, so the first check
    // digit enters the second with weight 2.
    for (int i = quantos - 1; i >= 0; --i) {
        soma += Digito(texto, i) * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    return soma;
}

}  // namespace

bool SoDigitos(const QString& texto)
{
    for (const QChar c : texto)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool ValidaCpf(const QString& texto)
{
    if (texto.size() != 11 || !SoDigitos(texto))
        return false;
    int s1 = 0;
    int s2 = 0;
    // The first sum weighs the nine base digits 10 down to 2, and the second weighs them 11 down
    // to 3, plus twice the first digit. For 11144477735: s1 = 162 gives 3, and s2 = 198 + 6 = 204
    // gives 5, so it passes.
    for (int k = 1; k <= 9; ++k) {
        s1 += Digito(texto, k - 1) * (11 - k);
        s2 += Digito(texto, k - 1) * (12 - k);
    }
    const int primeiro = DigitoVerificador(s1);
    const int segundo = DigitoVerificador(s2 + 2 * primeiro);
    if (primeiro != Digito(texto, 9) || segundo != Digito(texto, 10))
        return false;
    // The text is 11 characters with no blanks, so a substring match in the blank-separated list
    // can only be a whole entry.
    return !QString::fromLatin1(kCpfsInvalidos).contains(texto);
}

bool ValidaCnpj(const QString& texto)
{
    // The all-zero text would pass its check digits, so it is refused by name.
    if (texto.size() != 14 || !SoDigitos(texto) || texto == QLatin1String("00000000000000"))
        return false;
    const int primeiro = DigitoVerificador(SomaCnpj(texto, 12));
    const int segundo = DigitoVerificador(SomaCnpj(texto, 13));
    return primeiro == Digito(texto, 12) && segundo == Digito(texto, 13);
}

bool ValidaCepTexto(const QString& texto) { return texto.size() == 8 && SoDigitos(texto); }
