/*
 * Turns CPF/CNPJ digits and numbers into the strings the printed pages use. Amounts come from
 * FormataValor and are padded with blanks on the left to a fixed width.
 */
#include "print/FormatosImpressao.h"

#include "shell/Convencoes.h"

namespace {

// The mark becomes the character at `posicao` (from 1), or goes at the end
// of a shorter text.
void InsereEm(QString& texto, int posicao, QChar marca)
{
    texto.insert(std::min<qsizetype>(posicao - 1, texto.size()), marca);
}

}  // namespace

QString FormataCpfCnpjImpressao(const QString& texto)
{
    QString r = texto;
    if (r.size() <= 11) {
        // Each position counts the marks already inserted. So "12345678901" becomes "123.", then
        // "123.456.", then "123.456.789-01", 14 characters in all.
        InsereEm(r, 4, u'.');
        InsereEm(r, 8, u'.');
        InsereEm(r, 12, u'-');
    } else {
        InsereEm(r, 3, u'.');
        InsereEm(r, 7, u'.');
        InsereEm(r, 11, u'/');
        InsereEm(r, 16, u'-');
    }
    // An empty or one-digit input ends with fewer than 5 characters once its marks are appended,
    // so it prints as one blank.
    if (r.size() < 5)
        return QStringLiteral(" ");
    return r.left(18);
}

QString AlinhaDireita(const QString& texto, int largura) { return texto.rightJustified(largura, u' ', false); }

QString ValorImpresso(double valor, int largura) { return AlinhaDireita(FormataValor(valor), largura); }

QString ValorImpresso(const QString& texto) { return AlinhaDireita(texto, kLarguraValorImpresso); }

QString PercentualImpresso(double valor) { return AlinhaDireita(FormataValor(valor), kLarguraPercentualImpresso); }

QString PercentualComSinalImpresso(double valor, int largura, int casas)
{
    return AlinhaDireita(FormataValor(valor, casas) + u'%', largura);
}
