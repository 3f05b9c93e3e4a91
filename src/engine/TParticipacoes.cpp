/*
 * Turns a computed share-participation result into the item's transports; only a 2010 sale can be
 * exempt, and its exempt gain is also kept per item for ObtemIsentoItem.
 */
#include "engine/TParticipacoes.h"

#include "engine/Montantes.h"

TParticipacoes::TParticipacoes(const QString& cpf, InicioColecao inicio)
    : TBens(cpf, QStringLiteral("Gc_parti.db")), Participacao(nullptr, cpf)
{
    if (inicio == InicioColecao::CalculaItens)
        CalculaColecao();
}

TParticipacoes::~TParticipacoes() = default;

void TParticipacoes::LimpaValores(int indice) { IsentoParticipacao[indice] = 0; }

void TParticipacoes::TrocaValores(int a, int b) { Troca(IsentoParticipacao, a, b); }

double TParticipacoes::ObtemIsentoItem(int indice) const
{
    return IndiceValido(indice) ? IsentoParticipacao[indice] : 0;
}

void TParticipacoes::TransportaItem(int i, const TResultadosItem& resultado)
{
    const auto& r = static_cast<const TResultadosItemParticipacao&>(resultado);
    TransporteItem& item = Itens[i];
    // A sale of any other year is taxed, whatever the exemption flag.
    if (r.ObtemAnoAlienacao() == 2010) {
        if (r.ObtemIsento())
            item.Isento = ZeroSeNegativo(r.ObtemGanhoCapital());
        else
            item.Tributavel = r.ObtemGanhoTributavel();
        // Set for every 2010 item, so a taxed one records the 0 that LimpaItem left.
        IsentoParticipacao[i] = item.Isento;
    } else {
        item.Tributavel = r.ObtemGanhoTributavel();
    }
    item.ImpostoPago = ZeroSeNegativo(r.ObtemImpostoPago());
    // The withheld tax comes off after the clamp: the value can be negative.
    item.Tributavel = ZeroSeNegativo(item.Tributavel - item.ImpostoPago) - r.ObtemImpostoRetidoFonte();
    item.ImpostoDevido = r.ObtemImpostoDevido();
}
