/*
 * Splits and tidies blank-separated texts, and adds or strips the punctuation of CPF and CNPJ.
 * Only the space character separates words, and only runs of spaces are collapsed inside a text.
 */
#include "shell/Textos.h"

QString ReduzBrancos(const QString& texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    // Anything at or below U+0020, tabs and newlines included, is trimmed at the ends.
    while (inicio < fim && texto[inicio] <= u' ')
        ++inicio;
    while (fim > inicio && texto[fim - 1] <= u' ')
        --fim;
    QString r;
    r.reserve(fim - inicio);
    for (qsizetype i = inicio; i < fim; ++i)
        if (!(texto[i] == u' ' && r.endsWith(u' ')))
            r += texto[i];
    return r;
}

// Empty parts are skipped, so leading, trailing and repeated spaces make no empty words.
QStringList Palavras(const QString& texto) { return texto.split(u' ', Qt::SkipEmptyParts); }

int ContaPalavras(const QString& texto) { return int(Palavras(texto).size()); }

QString ObtemPalavra(const QString& texto, int n)
{
    const QStringList palavras = Palavras(texto);
    if (n < 1 || n > palavras.size())
        return {};
    return palavras[n - 1].trimmed();
}

QString FormataCpfCnpj(const QString& texto)
{
    // Only the length decides; the characters are not checked to be digits.
    if (texto.size() == 11)
        return texto.left(3) + u'.' + texto.mid(3, 3) + u'.' + texto.mid(6, 3) + u'-' + texto.mid(9);
    if (texto.size() == 14)
        return texto.left(2) + u'.' + texto.mid(2, 3) + u'.' + texto.mid(5, 3) + u'/' + texto.mid(8, 4) + u'-' +
            texto.mid(12);
    return texto;
}

QString SemPontuacao(const QString& texto)
{
    QString r = texto;
    r.remove(u'-');
    r.remove(u'.');
    r.remove(u'/');
    return r;
}
