#include "print/Consolidacao.h"

#include "engine/Bens.h"
#include "print/FormatosImpressao.h"
#include "print/TPaginaImpressao.h"
#include "shell/Convencoes.h"

void ImprimeConsolidacao(TPaginaImpressao& p, const QString& titulo)
{
    // The totals are read before the head is written, so nothing is drawn until the figures are at
    // hand.
    const TotaisBens totais = ObtemTotais(p.Cpf());
    p.Cabecalho(titulo);
    p.LinhaAtual = 5;
    p.FonteTitulo();
    p.Escreve(0, 6, QStringLiteral("CONSOLIDAÇÃO DOS RESULTADOS DOS ZELT - R$"));
    p.Quadro(0, 7, 80, 11);
    p.LinhaHorizontal(0, 80, 9);
    for (int coluna : {13, 26, 49})
        p.LinhaVertical(coluna, 7, 11);
    p.FonteRotulo(true);
    p.EscreveColunas(8,
                     {{2, QStringLiteral("Imposto devido")},
                      {15, QStringLiteral("Imposto pago")},
                      {27, QStringLiteral("Rendimentos isentos e não-tributáveis")},
                      {50, QStringLiteral("Rendimentos sujeitos à tributação exclusiva/definitiva")}});
    p.FonteValor();
    // The two narrow boxes take their amounts one character shorter.
    const auto estreito = [](double valor) { return AlinhaDireita(FormataValor(valor), kLarguraValorImpresso - 1); };
    p.EscreveColunas(10,
                     {{1, estreito(totais.ImpostoDevido)},
                      {14, estreito(totais.ImpostoPago)},
                      {36, ValorImpresso(totais.IsentoItens)},
                      {68, ValorImpresso(totais.Tributavel)}});
    p.LinhaAtual = 12;
    p.Rodape();
}
