/*
 * Turns one computed real-estate result into the item's transports and three per-item arrays: the
 * single-property exemption, the reductions and the exempt figure reported for the item. A 2010
 * sale is either exempt small value, single property or taxed; an older sale carries its taxed
 * income with the applied part of its receipts as reductions.
 */
#include "engine/TImoveis.h"

#include "engine/Montantes.h"

#include <algorithm>

TImoveis::TImoveis(const QString& cpf, InicioColecao inicio)
    : TBens(cpf, QStringLiteral("Gc_imove.db")), Imovel(nullptr, cpf)
{
    if (inicio == InicioColecao::CalculaItens)
        CalculaColecao();
}

TImoveis::~TImoveis() = default;

void TImoveis::LimpaValores(int indice)
{
    UnicoImovel[indice] = 0;
    Reducoes[indice] = 0;
    IsentoImovel[indice] = 0;
}

void TImoveis::TrocaValores(int a, int b)
{
    Troca(UnicoImovel, a, b);
    Troca(Reducoes, a, b);
    Troca(IsentoImovel, a, b);
}

double TImoveis::ObtemIsentoItem(int indice) const { return IndiceValido(indice) ? IsentoImovel[indice] : 0; }

double TImoveis::ObtemUnicoImovel(int indice) const { return IndiceValido(indice) ? UnicoImovel[indice] : 0; }

double TImoveis::ObtemReducoes(int indice) const { return IndiceValido(indice) ? Reducoes[indice] : 0; }

double TImoveis::TotalUnicoImovel() const
{
    return Soma([this](int i) { return UnicoImovel[i]; });
}

double TImoveis::TotalReducoes() const
{
    return Soma([this](int i) { return Reducoes[i]; });
}

void TImoveis::TransportaItem(int i, const TResultadosItem& resultado)
{
    const auto& r = static_cast<const TResultadosItemImovel&>(resultado);
    TransporteItem& item = Itens[i];
    const double G = r.ObtemGanhoCapital();
    const double C = r.ObtemCustoAquisicao();
    const double A = r.ObtemValorAlienacao();
    const double P = r.ObtemCustoInformado();
    const double T = r.ObtemCustoTorna();
    const double M = std::min(C, A);
    const bool permuta = r.ObtemPermuta();
    const bool prazo = r.ObtemAPrazo();
    // What the sale leaves exempt: the cash adjustment of an exchange, else
    // the gain (the cost terms only matter for costs with sub-cent parts).
    const double isencaoVenda = permuta ? ZeroSeNegativo(C + A - P) : ZeroSeNegativo(M - P) + ZeroSeNegativo(G);
    const double recebidoAplicado = r.ObtemGanhoRecebido() - r.ObtemGanhoNaoAplicado();

    if (r.ObtemAnoAlienacao() == 2010) {
        if (r.ObtemIsento()) {
            item.Isento = isencaoVenda;
        } else if (r.ObtemIsentoUnicoImovel()) {
            UnicoImovel[i] = isencaoVenda;
        } else {
            item.Tributavel = r.ObtemGanhoTributavel();
            const double aplicado = prazo ? ZeroSeNegativo(recebidoAplicado)
                                          : ZeroSeNegativo(r.ObtemPercentualAplicado() * r.ObtemResultado4() / 100);
            // The excess of M over P and T, the stored reduction, FR1 plus FR2 clamped together,
            // and the applied part, from receipts for installments else the percentage of
            // Resultado4.
            Reducoes[i] = ZeroSeNegativo(M - P - T) + ZeroSeNegativo(r.ObtemValorReducao()) +
                ZeroSeNegativo(r.ObtemValorFR1() + r.ObtemValorFR2()) + aplicado;
        }
    } else {
        item.Tributavel = r.ObtemGanhoTributavel();
        Reducoes[i] = ZeroSeNegativo(recebidoAplicado);
    }

    item.ImpostoPago = ZeroSeNegativo(r.ObtemImpostoPago());
    // Example: taxable 10000, tax paid 1500, 40 % applied: deduction 4000, so 4500 is carried.
    const double deducao = prazo ? recebidoAplicado : r.ObtemPercentualAplicado() * r.ObtemGanhoTributavel() / 100;
    item.Tributavel = ZeroSeNegativo(item.Tributavel - item.ImpostoPago - deducao);
    item.ImpostoDevido = r.ObtemImpostoAposAplicacao();

    // An exempt item, or one exempt by application, reports its whole margin (exchange adjustment,
    // else sale minus cost); the application case also overwrites the reductions with it. A taxed
    // item reports its reductions.
    if (UnicoImovel[i] > 0 || item.Isento > 0 || r.ObtemIsentoAplicacao()) {
        IsentoImovel[i] = permuta ? ZeroSeNegativo(C + A - P) : ZeroSeNegativo(A - C);
        if (r.ObtemIsentoAplicacao())
            Reducoes[i] = IsentoImovel[i];
    } else {
        IsentoImovel[i] = Reducoes[i];
    }
    // A 2010 sale that is no exchange reports no more than its gain: margin 10000 with gain 9000
    // gives 9000.
    if (G < IsentoImovel[i] && !permuta && r.ObtemAnoAlienacao() == 2010)
        IsentoImovel[i] = G;
}
