/*
 * Decides from the item's kind and its sale value which exemption dialogs to run, and asks nothing
 * unless the sale is dated in 2010.
 */
#include "editors/PerguntasIsencao.h"

#include "editors/EstadoItem.h"
#include "engine/Isencoes.h"
#include "engine/LeituraCampos.h"
#include "shell/Valores.h"
#include "store/Campo.h"
#include "store/Tabela.h"

void PerguntaIsencoes(EstadoItem& estado, PerguntasIsencao& perguntas, double adicao)
{
    TTabela& valores = estado.TabelaValores();
    const QDate alienacao = LeData(valores, QStringLiteral("DT_ALIEN"));
    if (!alienacao.isValid() || alienacao.year() != 2010)
        return;
    TTabela& item = estado.TabelaItem();
    // adicao is added before truncating to cents, so the limits are compared against the truncated
    // sum.
    const double v = TruncaDuasCasas(valores.campo(QStringLiteral("VR_ALIEN")).comoNumero() + adicao);
    const int mes = alienacao.month();
    switch (estado.Tipo()) {
    // For kind 1, the other-sale question runs only when the answer OutroImovel left in IN_OUTRIMO
    // is "N", so it has to be read after that call. Values above kLimiteUnicoImovel ask nothing.
    case 1:
        if (v <= kLimitePequenoValor) {
            perguntas.PequenoValor(item, VariantePequenoValor::Geral, mes);
        } else if (v <= kLimiteUnicoImovel) {
            perguntas.OutroImovel(item);
            if (LeTexto(item, QStringLiteral("IN_OUTRIMO")) == QLatin1String("N"))
                perguntas.OutraAlienacao(item);
        }
        break;
    case 2:
        if (v <= kLimitePequenoValor)
            perguntas.PequenoValor(item, VariantePequenoValor::Geral, mes);
        break;
    case 3: {
        // Kind 3 branches on IN_ESPECIE: "A" uses the shares limit, "Q" and "F" the general one.
        // Any other species, and any kind besides 1 to 3, asks nothing.
        const QString especie = LeTexto(item, QStringLiteral("IN_ESPECIE"));
        if (especie == QLatin1String("A") && v <= kLimitePequenoValorAcoes)
            perguntas.PequenoValor(item, VariantePequenoValor::AcoesBalcao, mes);
        else if ((especie == QLatin1String("Q") || especie == QLatin1String("F")) && v <= kLimitePequenoValor)
            perguntas.PequenoValor(item, VariantePequenoValor::Geral, mes);
        break;
    }
    default: break;
    }
}
