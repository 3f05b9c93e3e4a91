/*
 * Fills a loaded item line with the figures of its kind's result object, one function per kind,
 * taking each item's exempt and taxable amounts from the engine's collection of that kind. The
 * line must already hold its item number, by which the collection is asked, and for real estate
 * its operation text. Yes/no flags are written as "S" or "N".
 */
#include "records/PreencheResultados.h"

#include "engine/Bens.h"
#include "records/TRegistroGeracao.h"
#include "shell/Erros.h"

namespace {

QString SimNao(bool sim) { return sim ? QStringLiteral("S") : QStringLiteral("N"); }

// The item number is read back from the line itself, so the line must be loaded from the item
// table before it is filled; the cast drops any fraction.
int ItemDoRegistro(const TRegistroGeracao& r) { return int(r.LeNumero(QStringLiteral("NR_ITEM"))); }

template <typename Colecao> const Colecao& Exige(const std::unique_ptr<Colecao>& colecao)
{
    // Without the collection the line cannot be filled; the ErroZelt is caught by the generation
    // of the lines and kept as that line's failure.
    if (!colecao)
        throw ErroZelt(QStringLiteral("Os valores dos bens do contribuinte não foram calculados"));
    return *colecao;
}

// The figures every kind reports the same way.
void PreencheComuns(TRegistroGeracao& r, TResultadosItem& resultado, const TBens& colecao)
{
    const int item = ItemDoRegistro(r);
    r.AtribuiNumero(QStringLiteral("VR_RESULTVISTA"), resultado.ObtemGanhoCapital());
    r.AtribuiNumero(QStringLiteral("VR_RESULTPRAZO"), resultado.ObtemGanhoRecebido());
    r.AtribuiNumero(QStringLiteral("VR_GANHODECAPITAL"), resultado.ObtemGanhoTributavel());
    r.AtribuiNumero(QStringLiteral("VR_IMPOSTODEVIDO"), resultado.ObtemImpostoDevido());
    // These two come from the collection by item number, not from the result object.
    r.AtribuiNumero(QStringLiteral("VR_ISENTO"), colecao.ObtemIsentoItem(item));
    r.AtribuiNumero(QStringLiteral("VR_EXCLUSIVO"), colecao.ObtemTributavelItem(item));
    r.AtribuiNumero(QStringLiteral("VR_IMPOSTOPAGO"), resultado.ObtemImpostoPago());
    r.AtribuiTexto(QStringLiteral("IN_PEQUENOVALOR"), SimNao(resultado.ObtemIsento()));
}

}  // namespace

void PreencheResultadosImovel(TRegistroGeracao& r, TResultadosItemImovel& resultado)
{
    // Any operation text containing PERMUTA in any case, such as "Permuta com torna", reports
    // ObtemCustoTorna instead of the acquisition cost.
    const bool permuta = r.LeTexto(QStringLiteral("TX_OPER")).toUpper().contains(u"PERMUTA");
    r.AtribuiNumero(QStringLiteral("VR_CUSTO"),
                    permuta ? resultado.ObtemCustoTorna() : resultado.ObtemCustoAquisicao());
    PreencheComuns(r, resultado, Exige(Imoveis));
    r.AtribuiTexto(QStringLiteral("IN_PERCENTUNICO"), SimNao(resultado.ObtemReducaoSemDesdobramento()));
    r.AtribuiNumero(QStringLiteral("VR_REDUNICO"), resultado.ObtemPercentualReducao());
    r.AtribuiNumero(QStringLiteral("VR_REDUCAO"), resultado.ObtemValorReducao());
    r.AtribuiNumero(QStringLiteral("VR_RESULTREDUZIDO"), resultado.ObtemResultado2());
    r.AtribuiTexto(QStringLiteral("IN_UNICOIMOVEL"), SimNao(resultado.ObtemIsentoUnicoImovel()));
    // Copied as the result object gives them, unlike the S/N flags built here.
    r.AtribuiTexto(QStringLiteral("IN_MP252"), resultado.ObtemIndicadorAplicacao());
    r.AtribuiTexto(QStringLiteral("IN_REFORMA"), resultado.ObtemIndicadorReforma());
    // Two further reductions follow the first, each with its factor, its value and the result
    // after it (ObtemResultado3, then ObtemResultado4).
    r.AtribuiNumero(QStringLiteral("FT_REDUCMP60"), resultado.ObtemPercentualFR1());
    r.AtribuiNumero(QStringLiteral("VR_REDUCMP60"), resultado.ObtemValorFR1());
    r.AtribuiNumero(QStringLiteral("VR_RESULTREDMP60"), resultado.ObtemResultado3());
    r.AtribuiNumero(QStringLiteral("FT_REDUCMP35"), resultado.ObtemPercentualFR2());
    r.AtribuiNumero(QStringLiteral("VR_REDUCMP35"), resultado.ObtemValorFR2());
    r.AtribuiNumero(QStringLiteral("VR_RESULTREDMP35"), resultado.ObtemResultado4());
    r.AtribuiNumero(QStringLiteral("VR_APLICA"), resultado.ObtemValorAplicado());
    r.AtribuiNumero(QStringLiteral("PC_APLICA"), resultado.ObtemPercentualAplicado());
    r.AtribuiNumero(QStringLiteral("VR_GANHOAPOSAPLICA"), resultado.ObtemGanhoAposAplicacao());
    r.AtribuiNumero(QStringLiteral("VR_IMPDEVAPLICA"), resultado.ObtemImpostoAposAplicacao());
}

void PreencheResultadosMovel(TRegistroGeracao& r, TResultadosItemMovel& resultado)
{
    // Movable goods report only the acquisition cost beyond the figures common to all kinds.
    r.AtribuiNumero(QStringLiteral("VR_CUSTO"), resultado.ObtemCustoAquisicao());
    PreencheComuns(r, resultado, Exige(Moveis));
}

void PreencheResultadosParticipacao(TRegistroGeracao& r, TResultadosItemParticipacao& resultado)
{
    r.AtribuiNumero(QStringLiteral("VR_CUSTO"), resultado.ObtemCustoAquisicao());
    PreencheComuns(r, resultado, Exige(Participacoes));
    // Only participations carry the tax withheld at source, the tax due after compensation and the
    // species indicator.
    r.AtribuiNumero(QStringLiteral("VR_IMP_RENDA_FONTE"), resultado.ObtemImpostoRetidoFonte());
    r.AtribuiNumero(QStringLiteral("VR_IMP_DEV_APOS_COMP"), resultado.ObtemImpostoAposCompensacao());
    r.AtribuiTexto(QStringLiteral("IN_ESPECIE"), resultado.ObtemEspecie());
}
