/*
 * Runs the movable-goods item editor on top of EstadoItem: it opens GC_BMOVE, GC_APURA and
 * GC_ALIEN narrowed to one item, keeps a TResultadosItemMovel engine for the figures, and drives
 * the 6-column month grid. Carrega must run first, because it creates the engine, the month lines
 * and the page controller; every other method reads the engine through ResultadoMovel. The values
 * of the sale, its date and its tax paid live in the GC_APURA row, not in the item row, which
 * holds the description and IN_BAIXO. Page preparations recompute through the engine and push
 * single figures to the labels, while MostraResultados refreshes every label at once.
 */
#include "editors/EstadoItemMovel.h"

#include "editors/CampoExigido.h"
#include "editors/GradePrazo.h"
#include "editors/OperacoesGradePrazo.h"
#include "editors/RegrasPrazo.h"
#include "editors/TControlaLinhas.h"
#include "editors/TControlaNotebookMovel.h"
#include "editors/TratadoresCampos.h"
#include "engine/Bens.h"
#include "engine/Isencoes.h"
#include "engine/LeituraCampos.h"
#include "engine/TResultadosItemMovel.h"
#include "shell/Convencoes.h"
#include "store/Tabela.h"

namespace {

using F = FigurasItem;

// The labels of the movable-goods editor that show figures.
const std::vector<RotuloFigura> kRotulosFiguras = {
    {"LaTotBmi_Vr_Alien", &F::valorAlienacao}, {"LaTotBmi_vr_result1", &F::ganhoCapital},
    {"LaTotResult", &F::ganhoTributavel},      {"LaTotImpDev", &F::impostoDevido},
    {"LabIsentoPrazo", &F::isentoPrazo},       {"LabExclusivoPrazo", &F::exclusivoPrazo},
    {"LabIsentoVista", &F::isentoVista},       {"LabExclusivoVista", &F::exclusivoVista},
};

}  // namespace

// Nature 2 and the form name go to the base; the key lists narrow each table to the item, with
// GC_ALIEN keyed down to the month of each receipt.
EstadoItemMovel::EstadoItemMovel(QObject* dono) : EstadoItem(2, QStringLiteral("FoGanbmove"), dono)
{
    CriaTabela(QStringLiteral("TbGc_bmove"), QStringLiteral("GC_BMOVE.DB"), QStringLiteral("NR_CPF;NR_ITEM"));
    CriaTabela(QStringLiteral("TbGc_apura"), QStringLiteral("GC_APURA.DB"), QStringLiteral("NR_CPF;CD_NATUR;NR_ITEM"));
    CriaTabela(QStringLiteral("TbGc_alien"), QStringLiteral("GC_ALIEN.DB"),
               QStringLiteral("NR_CPF;CD_NATUR;NR_ITEM;NR_MES"));
    AcompanhaDescricao(QStringLiteral("TX_BEM"));
    // Six columns, against eight for participations.
    CriaGrade(QStringLiteral("SgPrazo"), 6);
    // Apart from the figure labels, the item number and description labels start empty and are
    // filled by Carrega.
    DeclaraRotulos(kRotulosFiguras, {{"LbItem", QString()}, {"LaDescricao", QString()}});
}

TResultadosItemMovel* EstadoItemMovel::ResultadoMovel() const
{
    return static_cast<TResultadosItemMovel*>(Resultado());
}

// The order is needed: the engine exists before the tables open, the lines and page controller
// before the tables are narrowed, and the narrowing comes before the sale year and month are read
// from GC_APURA, so they are this item's.
void EstadoItemMovel::Carrega()
{
    DefineResultado(std::make_unique<TResultadosItemMovel>(this, Cpf));
    AbreTabelas();
    TTabela& bmove = TabelaItem();
    TTabela& apura = Tabela(QStringLiteral("TbGc_apura"));
    TTabela& alien = TabelaAlien();
    InsereNovoItemSePedido();
    CriaLinhas();
    DefineFichas(std::make_unique<TControlaNotebookMovel>(this, Linhas(), NrItem, Cpf));
    for (TTabela* t : {&bmove, &apura, &alien})
        FiltraItem(*t);
    const auto [ano, mes] = AnoMesAlienacao(apura);

    // Computes the loaded figures before the grid needs the sale year.
    CalculaCarregado();

    TResultadosItemMovel& r = *ResultadoMovel();
    DefineParadasPercentual(SgPrazo(), r.ObtemAnoAlienacao());
    // Columns 3 and 4 are skipped by Tab on every row.
    for (int c : {3, 4})
        SgPrazo().DefineParadaTab(c, false);
    // Months are enabled from the sale year and month; the last argument turns off the grid when
    // the grids are dispensed with.
    HabilitaMesesPrazo(ano, mes, alien, *Linhas(), !GradesDispensadas());
    PreencheGradeCarregada(SgPrazo());

    DefineRotulo(QStringLiteral("LbItem"), NrItem + QStringLiteral("  -  "));
    DefineRotulo(QStringLiteral("LaDescricao"), LeTexto(bmove, QStringLiteral("TX_BEM")));
}

void EstadoItemMovel::MostraResultados()
{
    const TResultadosItemMovel& r = *ResultadoMovel();
    FigurasItem f;
    f.valorAlienacao = r.ObtemValorAlienacao();
    f.custoAquisicao = r.ObtemCustoAquisicao();
    f.ganhoCapital = r.ObtemGanhoCapital();
    f.ganhoTributavel = r.ObtemGanhoTributavel();
    f.impostoDevido = r.ObtemImpostoDevido();
    f.exclusivoPrazo = ValorExclusivoPrazo(SgPrazo());
    f.exclusivoVista = RendimentoExclusivoVista();
    // The instalment page's exempt income is never shown by this editor.
    f.isentoVista = RetornaIsentoPrazo();
    MostraFiguras(f);
}

bool EstadoItemMovel::EhIsento()
{
    TTabela& apura = Tabela(QStringLiteral("TbGc_apura"));
    return EhPequenoValor(LeTexto(TabelaItem(), QStringLiteral("IN_BAIXO")), LeData(apura, QStringLiteral("DT_ALIEN")),
                          LeNumero(apura, QStringLiteral("VR_ALIEN")));
}

double EstadoItemMovel::RetornaIsentoPrazo()
{
    const TResultadosItemMovel& r = *ResultadoMovel();
    // The part of the sale value that is neither cost nor taxable gain, counted only for a 2010
    // sale: value 30000, cost 20000 and taxable gain 0 give 10000; the same sale in 2009, or a
    // taxable gain of 12000, gives 0.
    const double v = r.ObtemValorAlienacao() - r.ObtemCustoAquisicao() - r.ObtemGanhoTributavel();
    return v > 0 && r.ObtemAnoAlienacao() == 2010 ? v : 0;
}

double EstadoItemMovel::RendimentoExclusivoVista()
{
    // Taxable gain less the tax paid in GC_APURA, floored at 0: 1000 less 150 gives 850; a tax
    // above the gain gives 0.
    const double q = ResultadoMovel()->ObtemGanhoTributavel() -
        LeNumero(Tabela(QStringLiteral("TbGc_apura")), QStringLiteral("VR_IMPOSTO"));
    return q > 0 ? q : 0;
}

void EstadoItemMovel::PreparaPaginaPrazo() { PreparaGradePrazo(); }

void EstadoItemMovel::PreparaPaginaCalculo()
{
    TResultadosItemMovel& r = *ResultadoMovel();
    // Taxable gain first, then tax due, then the labels from the values just computed.
    r.CalculaGanhoTributavel();
    r.CalculaImpostoDevido();
    DefineFigura(&FigurasItem::ganhoTributavel, r.ObtemGanhoTributavel());
    DefineFigura(&FigurasItem::impostoDevido, r.ObtemImpostoDevido());
    DefineFigura(&FigurasItem::isentoVista, RetornaIsentoPrazo());
    DefineFigura(&FigurasItem::exclusivoVista, RendimentoExclusivoVista());
}

void EstadoItemMovel::ImpostoPagoMudou()
{
    // Field events can arrive before the item is loaded; nothing is read then.
    if (!Carregado())
        return;
    ResultadoMovel()->LeImpostoPago();
    DefineRotulo(QStringLiteral("LabExclusivoVista"), RetornaExclusivoVista());
}

double EstadoItemMovel::PercentualGanho()
{
    const TResultadosItemMovel& r = *ResultadoMovel();
    return PercentualDiferimento(0, r.ObtemGanhoCapital(), r.ObtemValorAlienacao());
}

// The shared collection counts only when it belongs to this item's CPF; otherwise there is none.
TBens* EstadoItemMovel::Colecao() const { return Moveis && Moveis->ObtemCpf() == Cpf ? Moveis.get() : nullptr; }

QList<CampoExigido> EstadoItemMovel::CamposExigidos() const { return CamposExigidosDoBem(MsgFaltaValorAlienacao); }

// For movable goods the values sit in GC_APURA, not in the item row.
TTabela& EstadoItemMovel::TabelaValores() const { return Tabela(QStringLiteral("TbGc_apura")); }

QString EstadoItemMovel::PerguntaExclusao() const
{
    return QStringLiteral("A especificação do bem, o nome do adquirente, as datas de aquisição e alienação  e a "
                          "resposta à pergunta \"A alienação foi a prazo/prestação?\" devem ser informados. Se você "
                          "sair deste bem móvel, seus dados serão apagados. Deseja sair e excluir este bem?");
}

QString EstadoItemMovel::PerguntaValorAlienacao() const
{
    return QStringLiteral("Informe o valor de alienação. Se seu valor for zero, este valor deve ser informado. Se "
                          "você sair deste item, seus dados serão apagados. Deseja sair e excluir este bem?");
}

// Only the taxes of the GC_APURA row are cleared.
void EstadoItemMovel::LimpaDadosNaoUsados() { LimpaImpostos(TabelaValores(), false); }
