/*
 * Maps each recorded write onto the page grid by dividing its x by the column width and its y by
 * the grid line height, and the lookups filter that list by page, line or trimmed text. Each
 * lookup rebuilds the list from the recording, so it always reflects every write so far.
 * TelaQueFalha throws before writing whenever its non-empty trigger appears in the text.
 */
#include "ApoioImpressao.h"

#include "shell/Erros.h"

#include <algorithm>

QList<TextoNaGrade> TextosNaGrade(const TTelaGravada& tela)
{
    QList<TextoNaGrade> r;
    for (const OperacaoTela& o : tela.escritas())
        r.append({o.texto, o.pagina, o.x / tela.larguraColuna(), o.y / tela.alturaLinhaGrade(), o.fonte});
    return r;
}

std::optional<TextoNaGrade> Procura(const TTelaGravada& tela, const QString& texto)
{
    for (const TextoNaGrade& t : TextosNaGrade(tela))
        if (t.texto.trimmed() == texto)
            return t;
    return std::nullopt;
}

QStringList TextosDaLinha(const TTelaGravada& tela, int pagina, int linha)
{
    QList<TextoNaGrade> daLinha;
    for (const TextoNaGrade& t : TextosNaGrade(tela))
        if (t.pagina == pagina && t.linha == linha)
            daLinha << t;
    // A stable sort keeps the write order of texts that share a column.
    std::stable_sort(daLinha.begin(), daLinha.end(),
                     [](const TextoNaGrade& a, const TextoNaGrade& b) { return a.coluna < b.coluna; });
    QStringList r;
    for (const TextoNaGrade& t : daLinha)
        r << t.texto.trimmed();
    return r;
}

int Ocorrencias(const TTelaGravada& tela, int pagina, const QString& texto)
{
    int n = 0;
    for (const TextoNaGrade& t : TextosNaGrade(tela))
        n += t.pagina == pagina && t.texto.trimmed() == texto;
    return n;
}

void TelaQueFalha::escreve(int x, int y, const QString& texto)
{
    // The throw comes before the base write, so the failing text never reaches the recording.
    if (!gatilho_.isEmpty() && texto.contains(gatilho_))
        throw ErroZelt(QStringLiteral("falha simulada"));
    TTelaGravada::escreve(x, y, texto);
}
