/*
 * Turns a computed movable-goods result into the item's transports, keeping the cost excess of a
 * taxed 2010 item apart so ObtemIsentoItem can add it to the exempt figure.
 */
#include "engine/TMoveis.h"

#include "engine/Montantes.h"

#include <algorithm>

TMoveis::TMoveis(const QString& cpf, InicioColecao inicio)
    : TBens(cpf, QStringLiteral("Gc_bmove.db")), Movel(nullptr, cpf)
{
    if (inicio == InicioColecao::CalculaItens)
        CalculaColecao();
}

TMoveis::~TMoveis() = default;

void TMoveis::LimpaValores(int indice) { CustoExcedente[indice] = 0; }

void TMoveis::TrocaValores(int a, int b) { Troca(CustoExcedente, a, b); }

double TMoveis::ObtemIsentoItem(int indice) const
{
    return IndiceValido(indice) ? Itens[indice].Isento + CustoExcedente[indice] : 0;
}

void TMoveis::TransportaItem(int i, const TResultadosItem& resultado)
{
    const auto& r = static_cast<const TResultadosItemMovel&>(resultado);
    TransporteItem& item = Itens[i];
    // Example: cost 10000.005, sale 12000, stored cost 10000: the lesser, 10000.005, minus 10000
    // leaves 0.005.
    const double excedente =
        ZeroSeNegativo(std::min(r.ObtemCustoAquisicao(), r.ObtemValorAlienacao()) - r.ObtemCustoInformado());

    if (r.ObtemAnoAlienacao() == 2010 && r.ObtemIsento()) {
        // An exempt 2010 item carries the excess plus its gain; a taxed 2010 item keeps the excess
        // apart; an older item has none.
        item.Isento = excedente + ZeroSeNegativo(r.ObtemGanhoCapital());
    } else {
        item.Tributavel = r.ObtemGanhoTributavel();
        if (r.ObtemAnoAlienacao() == 2010)
            CustoExcedente[i] = excedente;
    }
    item.ImpostoPago = ZeroSeNegativo(r.ObtemImpostoPago());
    item.Tributavel = ZeroSeNegativo(item.Tributavel - item.ImpostoPago);
    item.ImpostoDevido = r.ObtemImpostoDevido();
}
