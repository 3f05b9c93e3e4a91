/*
 * Real-estate items: the constructor declares the item's tables (GC_IMOVE, GC_APURA, GC_REDUC,
 * GC_ALIEN, Gc_reforma, TABUF), the two month grids and the labels, and Carrega loads them through
 * the engine's TResultadosItemImovel. Most figures are read back from that result object after one
 * of its computations, so a page's preparation runs the engine steps first and then copies their
 * results into the figures. The answer IN_MP252 decides a lot: "P" shows the sgPrazoMP252 grid and
 * the tax after application, "S" tags SgPrazo for total application and zeroes the taxable gain.
 * When TX_OPER holds "PERMUTA", the cost base, the value label and the required-field message
 * switch to the torna. respostaAplicacao_ remembers the answer seen at loading, so that
 * AplicacaoMudou only acts on a real change.
 */
#include "editors/EstadoItemImovel.h"

#include "editors/CampoExigido.h"
#include "editors/CamposCalculados.h"
#include "editors/GradePrazo.h"
#include "editors/OperacoesGradePrazo.h"
#include "editors/RegrasPrazo.h"
#include "editors/TControlaLinhas.h"
#include "editors/TControlaNotebookImovel.h"
#include "editors/TratadoresCampos.h"
#include "engine/Bens.h"
#include "engine/FatoresReducao.h"
#include "engine/Isencoes.h"
#include "engine/LeituraCampos.h"
#include "engine/TResultadosItemImovel.h"
#include "shell/Convencoes.h"
#include "shell/Erros.h"
#include "shell/ServicoMensagens.h"
#include "shell/Valores.h"
#include "store/LinhasItem.h"
#include "store/Tabela.h"
#include "store/TabelasForm.h"

#include <QScopeGuard>

#include <cmath>

namespace {

// The two texts of LbValorAlien and LbValorAlienApuracao; RotuloValorAlienacao picks the torna
// text for a permuta.
const QString kValorAlienacao = QStringLiteral("Valor de alienação (R$)");
const QString kValorTorna = QStringLiteral("Valor da torna (R$)");

using F = FigurasItem;

// The labels of the real-estate editor that show figures.
const std::vector<RotuloFigura> kRotulosFiguras = {
    {"LaTotBmi_Vr_Alien", &F::valorAlienacao},
    {"LaTotBmi_Vr_Custo", &F::custoTorna},
    {"LaTotBmi_Custo_Ref", &F::custoAquisicao},
    {"LaTotBmi_vr_result1", &F::ganhoCapital},
    {"LaTotBmi_vr_pasred", &F::valorPassivelReducao},
    {"LaTotBmi_pc_reduc", &F::percentualReducao, FormatoRotulo::PercentualInteiro},
    {"LaTotBmi_reduc", &F::valorReducao},
    {"LaTotBmi_vr_result2", &F::resultado2},
    {"LaTotBmi_ft_reduc60", &F::percentualFR1, FormatoRotulo::Percentual},
    {"LaTotBmi_vr_reduc60", &F::valorFR1},
    {"LaTotBmi_vr_result3", &F::resultado3},
    {"LaTotBmi_ft_reduc35", &F::percentualFR2, FormatoRotulo::Percentual},
    {"LaTotBmi_vr_reduc35", &F::valorFR2},
    {"LaTotBmi_vr_result4", &F::resultado4},
    {"LaTotResult", &F::ganhoTributavel},
    {"LaTotResult5", &F::ganhoAposAplicacao},
    {"LaPercAplic", &F::percentualAplicado, FormatoRotulo::Percentual},
    {"LabExclusivoPrazo", &F::exclusivoPrazo},
    {"LaTotImpDev", &F::impostoDevido},
    {"LabExclusivoVista", &F::exclusivoVista},
    {"LabIsentoPrazo", &F::isentoPrazo},
    {"LabIsentoVista", &F::isentoVista},
};

// The reduction page's figures from the engine's last computation of them.
void PreencheReducoes(FigurasItem& f, const TResultadosItemImovel& r)
{
    // Only getters: the engine's reduction steps must have run already, as PreparaPaginaReducao
    // does before MostraReducoes.
    f.percentualReducao = r.ObtemPercentualReducao();
    f.valorReducao = r.ObtemValorReducao();
    f.resultado2 = r.ObtemResultado2();
    f.percentualFR1 = r.ObtemPercentualFR1();
    f.valorFR1 = r.ObtemValorFR1();
    f.resultado3 = r.ObtemResultado3();
    f.percentualFR2 = r.ObtemPercentualFR2();
    f.valorFR2 = r.ObtemValorFR2();
    f.resultado4 = r.ObtemResultado4();
}

}  // namespace

// Kind 1. Tables, calculated fields, grids and labels are declared once here; the result object
// they read only exists between Carrega and DescarregaItem.
EstadoItemImovel::EstadoItemImovel(QObject* dono) : EstadoItem(1, QStringLiteral("FoGanimove"), dono)
{
    CriaTabela(QStringLiteral("TbGc_imove"), QStringLiteral("GC_IMOVE.DB"), QStringLiteral("NR_CPF;NR_ITEM"));
    CriaTabela(QStringLiteral("TbGc_apura"), QStringLiteral("GC_APURA.DB"), QStringLiteral("NR_CPF;CD_NATUR;NR_ITEM"));
    TTabela& reduc = CriaTabela(QStringLiteral("TbGc_reduc"), QStringLiteral("GC_REDUC.DB"),
                                QStringLiteral("NR_CPF;NR_ITEM;NR_ANO;NR_ORDEM"));
    CriaTabela(QStringLiteral("TbGc_alien"), QStringLiteral("GC_ALIEN.DB"),
               QStringLiteral("NR_CPF;CD_NATUR;NR_ITEM;NR_MES"));
    TTabela& reforma = CriaTabela(QStringLiteral("TbGc_reforma"), QStringLiteral("Gc_reforma.db"),
                                  QStringLiteral("NR_CPF;NR_ITEM;NR_ANO;NR_MES;NR_ORDEM"));
    CriaTabela(QStringLiteral("TbTabuf"), QStringLiteral("TABUF.DB"), {});

    AcompanhaDescricao(QStringLiteral("TX_BEM"));
    AdicionaCamposReduc(reduc);
    // The calculated fields of GC_REDUC and Gc_reforma take the cost and gain from the result
    // object, and 0 while none is loaded.
    reduc.aoCalcularCampos = [this](TTabela& t) { CalculaCamposReducao(t); };
    AdicionaCamposReforma(reforma);
    reforma.aoCalcularCampos = [this](TTabela& t) { CalculaCamposReformaAtual(t); };

    // SgPrazo is created first, so it is Grades().front() and what SgPrazo() returns; it has 6
    // columns, and the MP252 grid has 9.
    CriaGrade(QStringLiteral("SgPrazo"), 6);
    mp252_ = &CriaGrade(QStringLiteral("sgPrazoMP252"), 9);

    // LbItem and LaDescricao start empty; Carrega fills them from the item number and TX_BEM.
    DeclaraRotulos(kRotulosFiguras,
                   {{"LbItem", QString()},
                    {"LaDescricao", QString()},
                    {"LbValorAlien", kValorAlienacao},
                    {"LbValorAlienApuracao", QStringLiteral("Valor da alienação")}});
}

// The cast holds because Carrega always defines a TResultadosItemImovel; it gives null while
// nothing is loaded.
TResultadosItemImovel* EstadoItemImovel::ResultadoImovel() const
{
    return static_cast<TResultadosItemImovel*>(Resultado());
}

GradePrazo& EstadoItemImovel::GradeVisivel() const
{
    // Only the answer "P" shows the MP252 grid; "S", "N" or an empty answer show SgPrazo.
    return Indicador("IN_MP252") == QLatin1String("P") ? *mp252_ : SgPrazo();
}

QString EstadoItemImovel::Indicador(const char* campo) const
{
    TTabela& imove = TabelaItem();
    // An empty answer while the item table is closed, so before loading Permuta() is false and
    // GradeVisivel() is SgPrazo.
    return imove.aberta() ? LeTexto(imove, QString::fromLatin1(campo)) : QString();
}

// The match ignores case: "Permuta com torna" counts, "Venda" does not.
bool EstadoItemImovel::Permuta() const { return Indicador("TX_OPER").toUpper().contains(QLatin1String("PERMUTA")); }

void EstadoItemImovel::CalculaCamposReducao(TTabela& reduc)
{
    const TResultadosItemImovel* r = ResultadoImovel();
    CalculaCamposReduc(reduc, r ? r->ObtemCustoAquisicao() : 0, r ? r->ObtemGanhoCapital() : 0);
}

void EstadoItemImovel::CalculaCamposReformaAtual(TTabela& reforma)
{
    const TResultadosItemImovel* r = ResultadoImovel();
    TTabela& apura = Tabela(QStringLiteral("TbGc_apura"));
    const QDate alienacao = apura.aberta() ? LeData(apura, QStringLiteral("DT_ALIEN")) : QDate();
    // The alienation date comes from GC_APURA and stays invalid while that table is closed.
    CalculaCamposReforma(reforma, r ? r->ObtemCustoAquisicao() : 0, alienacao);
}

// Order matters: the result object exists before the tables open, a new item is inserted before
// the row controllers are made, and the page controller needs the MP252 row controller, so
// CriaLinhas comes before DefineFichas.
void EstadoItemImovel::Carrega()
{
    DefineResultado(std::make_unique<TResultadosItemImovel>(this, Cpf));
    AbreTabelas({QStringLiteral("TbTabuf")});
    TTabela& imove = TabelaItem();
    TTabela& apura = Tabela(QStringLiteral("TbGc_apura"));
    TTabela& alien = TabelaAlien();
    InsereNovoItemSePedido();
    CriaLinhas();
    DefineFichas(std::make_unique<TControlaNotebookImovel>(this, LinhasDe(*mp252_), NrItem, Cpf));
    // The item is narrowed only after InsereNovoItemSePedido, so a new item's rows are the ones
    // selected.
    for (TTabela* t :
         {&imove, &Tabela(QStringLiteral("TbGc_reduc")), &apura, &alien, &Tabela(QStringLiteral("TbGc_reforma"))})
        FiltraItem(*t);
    // The tag is set before CalculaCarregado computes anything.
    SgPrazo().DefineTag(Indicador("IN_MP252") == QLatin1String("S") ? GradePrazo::kTagAplicacaoTotal
                                                                    : GradePrazo::kTagComum);

    // Taken at loading, so AplicacaoMudou ignores answers that did not change since.
    respostaAplicacao_ = Indicador("IN_MP252");
    CalculaCarregado();
    TResultadosItemImovel& r = *ResultadoImovel();

    // The percentage stops depend on the alienation year, known only after the computation.
    for (GradePrazo* g : Grades())
        DefineParadasPercentual(*g, r.ObtemAnoAlienacao());
    // Columns 3 and 4 of SgPrazo and 3 to 7 of the MP252 grid are never tab stops.
    for (int c : {3, 4})
        SgPrazo().DefineParadaTab(c, false);
    for (int c = 3; c <= 7; ++c)
        mp252_->DefineParadaTab(c, false);

    const auto [ano, mes] = AnoMesAlienacao(apura);
    // Months are enabled from the GC_APURA alienation year and month, in both grids, telling the
    // helper whether the grids are kept.
    for (GradePrazo* g : Grades())
        HabilitaMesesPrazo(ano, mes, alien, *LinhasDe(*g), !GradesDispensadas());
    for (GradePrazo* g : Grades())
        PreencheGradeCarregada(*g);
    LinhasDe(*mp252_)->SelecionaPrimeiraLinha();

    // LbItem shows, for item "03", the text "03  -  ".
    DefineRotulo(QStringLiteral("LbItem"), NrItem + QStringLiteral("  -  "));
    DefineRotulo(QStringLiteral("LaDescricao"), Indicador("TX_BEM"));
    DefineRotulo(QStringLiteral("LbValorAlien"), RotuloValorAlienacao());
    DefineRotulo(QStringLiteral("LbValorAlienApuracao"), RotuloValorAlienacao());
}

void EstadoItemImovel::MostraResultados()
{
    const TResultadosItemImovel& r = *ResultadoImovel();
    const bool parcial = Indicador("IN_MP252") == QLatin1String("P");
    FigurasItem f;
    // valorPassivelReducao starts as the whole capital gain; MostraReducaoSimples replaces it with
    // the alienation value less the cost base.
    f.valorAlienacao = r.ObtemValorAlienacao();
    f.custoTorna = r.ObtemCustoTorna();
    f.ganhoCapital = r.ObtemGanhoCapital();
    f.valorPassivelReducao = r.ObtemGanhoCapital();
    PreencheReducoes(f, r);
    f.ganhoTributavel = r.ObtemGanhoTributavel();
    f.ganhoAposAplicacao = r.ObtemGanhoAposAplicacao();
    f.percentualAplicado = r.ObtemPercentualAplicado();
    // The exclusive income of an instalment sale is read from the grid shown, so it follows the
    // application answer.
    f.exclusivoPrazo = ValorExclusivoPrazo(GradeVisivel());
    // A partial application shows the tax after application; any other answer shows the tax due.
    f.impostoDevido = parcial ? r.ObtemImpostoAposAplicacao() : r.ObtemImpostoDevido();
    f.exclusivoVista = RendimentoExclusivoVista();
    f.isentoPrazo = RetornaIsentoPrazo();
    f.isentoVista = f.isentoPrazo;
    // The exemption test has read the cost, for a sale of any year.
    f.custoAquisicao = r.ObtemCustoAquisicao();
    MostraFiguras(f);
}

void EstadoItemImovel::AjustaFichas()
{
    EstadoItem::AjustaFichas();
    // The reform group becomes changeable exactly when the instalment group is.
    grupoReformaHabilitado_ = GrupoPrazoHabilitado();
}

void EstadoItemImovel::MostraReducoes()
{
    // Starts from the current figures, so only the nine reduction figures change.
    FigurasItem f = Figuras();
    PreencheReducoes(f, *ResultadoImovel());
    MostraFiguras(f);
}

// Exempt by the small-value rule or the single-property rule, both judged on the stored GC_APURA
// date and value.
bool EstadoItemImovel::EhIsento()
{
    TResultadosItemImovel& r = *ResultadoImovel();
    // Refreshes the engine's cost first, which is why callers can read ObtemCustoAquisicao
    // afterwards.
    r.LeCustoAquisicao();
    // The torna cost only counts for a permuta; otherwise 0 goes to both rules.
    const double custoTorna = Permuta() ? r.ObtemCustoTorna() : 0;
    TTabela& apura = Tabela(QStringLiteral("TbGc_apura"));
    const QDate alienacao = LeData(apura, QStringLiteral("DT_ALIEN"));
    const double valor = LeNumero(apura, QStringLiteral("VR_ALIEN"));
    return EhPequenoValorImovel(Indicador("IN_BAIXO"), alienacao, custoTorna, valor) ||
        EhUnicoImovel(Indicador("IN_OUTRIMO"), Indicador("IN_OUTRALI"), custoTorna, valor);
}

// Taxable, not total application: a partial instalment sale gets the reductions (2010 only) plus
// totals column 3 less column 6 of the MP252 grid; otherwise reductions plus the applied share of
// the taxable gain, e.g. reductions 1000 and 20% of 5000 give 2000. When the gain is below that
// base, the gain itself is used. Exempt or total application: the alienation value, less the cost
// unless it is a permuta.
double EstadoItemImovel::RetornaIsentoPrazo()
{
    const TResultadosItemImovel& r = *ResultadoImovel();
    const QString aplicacao = Indicador("IN_MP252");
    const bool parcial = aplicacao == QLatin1String("P");
    const bool ano2010 = r.ObtemAnoAlienacao() == 2010;
    const double reducoes = r.ObtemValorReducao() + r.ObtemValorFR1() + r.ObtemValorFR2();
    const double ganho = r.ObtemGanhoCapital();
    double v;
    if (!EhIsento() && aplicacao != QLatin1String("S")) {
        if (Indicador("IN_PRAZO") == QLatin1String("S") && parcial) {
            const double a = ano2010 ? reducoes : 0;
            v = ganho >= a ? a + mp252_->ValorCelula(GradePrazo::kLinhaTotais, 3) -
                    mp252_->ValorCelula(GradePrazo::kLinhaTotais, 6)
                           : ganho;
        } else {
            v = ganho >= reducoes ? reducoes + r.ObtemPercentualAplicado() * r.ObtemGanhoTributavel() / 100 : ganho;
        }
    } else {
        v = Permuta() ? r.ObtemValorAlienacao() : r.ObtemValorAlienacao() - r.ObtemCustoAquisicao();
    }
    // Parentheses as written: a partial answer returns v even when negative; otherwise only a
    // non-negative 2010 figure survives, so a 2009 sale gives 0.
    return (v >= 0 && ano2010) || parcial ? v : 0;
}

double EstadoItemImovel::RendimentoExclusivoVista()
{
    const TResultadosItemImovel& r = *ResultadoImovel();
    const QString aplicacao = Indicador("IN_MP252");
    const double tributavel = r.ObtemGanhoTributavel();
    const double pago = LeNumero(Tabela(QStringLiteral("TbGc_apura")), QStringLiteral("VR_IMPOSTO"));
    double q = 0;
    // Taxable gain less tax paid, less the applied share for "P": taxable 10000, paid 1500,
    // applied 40% give 8500 - 4000 = 4500. Any other answer leaves 0, and a negative result
    // becomes 0.
    if (aplicacao.isEmpty() || aplicacao == QLatin1String("S") || aplicacao == QLatin1String("N"))
        q = tributavel - pago;
    else if (aplicacao == QLatin1String("P"))
        q = (tributavel - pago) - r.ObtemPercentualAplicado() * tributavel / 100;
    return q > 0 ? q : 0;
}

bool EstadoItemImovel::PerguntaAplicacaoCabe()
{
    const QDate alienacao = LeData(Tabela(QStringLiteral("TbGc_apura")), QStringLiteral("DT_ALIEN"));
    // The application question applies only to a non-exempt sale dated after 15 June 2005; an
    // empty date never qualifies.
    return alienacao.isValid() && alienacao > QDate(2005, 6, 15) && !EhIsento();
}

void EstadoItemImovel::LimpaRespostaAplicacao()
{
    // Returns early when already empty, so the item row is not put in edit mode for nothing.
    if (Indicador("IN_MP252").isEmpty())
        return;
    TTabela& imove = TabelaItem();
    imove.edita();
    imove.campo(QStringLiteral("IN_MP252")).limpa();
}

bool EstadoItemImovel::ReducaoSimples() const
{
    const TResultadosItemImovel& r = *ResultadoImovel();
    // The single reduction step is used for an acquisition after 1988, or when the engine found no
    // breakdown.
    return r.ObtemAnoAquisicao() > 1988 || r.ObtemReducaoSemDesdobramento();
}

void EstadoItemImovel::PreparaPaginaApuracao()
{
    // The reform rows are narrowed to the item before the engine's cost is shown.
    FiltraItem(Tabela(QStringLiteral("TbGc_reforma")));
    DefineFigura(&FigurasItem::custoAquisicao, ResultadoImovel()->ObtemCustoAquisicao());
}

void EstadoItemImovel::PreparaPaginaReducao()
{
    TResultadosItemImovel& r = *ResultadoImovel();
    TTabela& reduc = Tabela(QStringLiteral("TbGc_reduc"));
    FiltraItem(reduc);
    // Engine steps in dependency order: percentage, reduction value, result 2, then the monthly
    // reductions from the reforms into GC_REDUC, then the FR factors; MostraReducoes only copies
    // them.
    r.CalculaPercentualReducao();
    r.CalculaValorReducao();
    r.CalculaResultado2();
    CalculaReducoesMensais(Tabela(QStringLiteral("TbGc_reforma")), reduc, r.ObtemGanhoCapital(),
                           r.ObtemCustoAquisicao());
    r.CalculaReducoesFR();
    MostraReducoes();
}

void EstadoItemImovel::PreparaPaginaPrazo()
{
    // A question that no longer applies loses its answer before the tag and the computation read
    // it.
    if (!PerguntaAplicacaoCabe())
        LimpaRespostaAplicacao();
    SgPrazo().DefineTag(Indicador("IN_MP252") == QLatin1String("S") ? GradePrazo::kTagAplicacaoTotal
                                                                    : GradePrazo::kTagComum);
    TResultadosItemImovel& r = *ResultadoImovel();
    r.Calcula();
    GradePrazo& grade = GradeVisivel();
    TControlaLinhas& linhas = *LinhasDe(grade);
    // An earlier year's sale keeps the percentage typed for the year of the
    // sale, read from December (every enabled month holds the same).
    const double percentual = r.ObtemAnoAlienacao() == 2010
        ? PercentualGanho()
        : LeValor(grade.Celula(GradePrazo::kUltimoMes, 2)).value_or(0);
    // Column 2 of every enabled month gets the same percentage.
    PreencheColuna(grade, 2, FormataValor(percentual), linhas);
    if (&grade == mp252_) {
        const double venda = r.ObtemValorAlienacao();
        PreencheColuna(grade, 4, FormataValor(valorAplicadoDigitado_), linhas);
        // The applied value as a percentage of the sale, cut to two decimals: 30000 applied on a
        // 120000 sale gives trunc(2500)/100 = 25,00; a sale of 0 gives 0.
        PreencheColuna(grade, 5, FormataValor(venda > 0 ? std::trunc(valorAplicadoDigitado_ / venda * 10000) / 100 : 0),
                       linhas);
    }
    // The grid's totals are recomputed before the exclusive and exempt figures read them.
    RecalculaGrade(grade, linhas);
    DefineFigura(&FigurasItem::exclusivoPrazo, ValorExclusivoPrazo(grade));
    DefineFigura(&FigurasItem::isentoPrazo, RetornaIsentoPrazo());
    linhas.SelecionaPrimeiraLinha();
}

void EstadoItemImovel::PreparaPaginaCalculo()
{
    // As on the instalment page, an answer that no longer applies is cleared before the engine
    // computes.
    if (!PerguntaAplicacaoCabe())
        LimpaRespostaAplicacao();
    TResultadosItemImovel& r = *ResultadoImovel();
    r.Calcula();
    const QString aplicacao = Indicador("IN_MP252");
    const bool semGanho = aplicacao == QLatin1String("S") || EhIsento();
    // Total application or exemption shows no taxable gain; otherwise result 4 of the reductions.
    DefineFigura(&FigurasItem::ganhoTributavel, semGanho ? 0 : r.ObtemResultado4());
    DefineFigura(&FigurasItem::impostoDevido,
                 aplicacao == QLatin1String("P") ? r.ObtemImpostoAposAplicacao() : r.ObtemImpostoDevido());
    DefineFigura(&FigurasItem::percentualAplicado, r.ObtemPercentualAplicado());
    DefineFigura(&FigurasItem::ganhoAposAplicacao, r.ObtemGanhoAposAplicacao());
    DefineFigura(&FigurasItem::exclusivoVista, RendimentoExclusivoVista());
    DefineFigura(&FigurasItem::isentoVista, RetornaIsentoPrazo());
}

double EstadoItemImovel::PercentualGanho()
{
    const TResultadosItemImovel& r = *ResultadoImovel();
    // The deferral percentage comes from the total of the three reductions, the capital gain and
    // the alienation value.
    return PercentualDiferimento(r.ObtemValorReducao() + r.ObtemValorFR1() + r.ObtemValorFR2(), r.ObtemGanhoCapital(),
                                 r.ObtemValorAlienacao());
}

// The shared Imoveis collection counts only when it belongs to this item's CPF; otherwise null.
TBens* EstadoItemImovel::Colecao() const { return Imoveis && Imoveis->ObtemCpf() == Cpf ? Imoveis.get() : nullptr; }

void EstadoItemImovel::DefineGrupoReformaHabilitado(bool habilitado)
{
    grupoReformaHabilitado_ = habilitado;
    // The signal makes the radio groups follow the new state.
    Q_EMIT gruposMudaram();
}

QString EstadoItemImovel::RotuloValorAlienacao() const { return Permuta() ? kValorTorna : kValorAlienacao; }

void EstadoItemImovel::AjustaRotuloValor()
{
    TTabela& apura = Tabela(QStringLiteral("TbGc_apura"));
    // The row goes into edit mode even when the label does not change.
    apura.edita();
    const QString novo = RotuloValorAlienacao();
    if (Rotulo(QStringLiteral("LbValorAlien")) == novo)
        return;
    // When the label switches between alienation value and torna, both labels change and the
    // stored VR_ALIEN is cleared, so a value typed under the other label is not kept.
    DefineRotulo(QStringLiteral("LbValorAlien"), novo);
    DefineRotulo(QStringLiteral("LbValorAlienApuracao"), novo);
    apura.campo(QStringLiteral("VR_ALIEN")).limpa();
}

void EstadoItemImovel::ApuracaoGravada()
{
    TResultadosItemImovel* r = ResultadoImovel();
    // Nothing is loaded: there is no engine to update.
    if (!r)
        return;
    // Years, value and cost are read before the exemption, single-property and breakdown checks,
    // which come before the torna cost and the gain; the tax paid is read last.
    r->LeAnoAlienacao();
    r->LeAnoAquisicao();
    r->LeValorAlienacao();
    r->LeCustoAquisicao();
    r->VerificaIsencao();
    r->VerificaUnicoImovel();
    r->VerificaReducaoSemDesdobramento();
    r->CalculaCustoTorna();
    r->CalculaGanho();
    r->LeImpostoPago();
    // Only the apuração figures change; the reduction and tax figures wait for their pages.
    DefineFigura(&FigurasItem::valorAlienacao, r->ObtemValorAlienacao());
    DefineFigura(&FigurasItem::custoTorna, r->ObtemCustoTorna());
    DefineFigura(&FigurasItem::ganhoCapital, r->ObtemGanhoCapital());
    DefineFigura(&FigurasItem::valorPassivelReducao, r->ObtemGanhoCapital());
}

void EstadoItemImovel::MostraReducaoSimples()
{
    TResultadosItemImovel& r = *ResultadoImovel();
    TTabela& apura = Tabela(QStringLiteral("TbGc_apura"));
    FiltraItem(apura);
    const double base = Permuta() ? r.ObtemCustoTorna() : r.ObtemCustoAquisicao();
    // VR_ALIEN less the base, floored at 0: 200000 sold on a 150000 cost gives 50000.
    const double passivel = LeNumero(apura, QStringLiteral("VR_ALIEN")) - base;
    DefineFigura(&FigurasItem::valorPassivelReducao, passivel > 0 ? passivel : 0);
    const int anoAquisicao = LeData(apura, QStringLiteral("DT_AQUIS")).year();
    // The Lei 7713 percentage goes by the acquisition year of DT_AQUIS.
    DefineFigura(&FigurasItem::percentualReducao, PercentualReducaoLei7713(QString::number(anoAquisicao)));
    r.CalculaValorReducao();
}

void EstadoItemImovel::ReconstroiReducoesAnuais()
{
    TTabela& reduc = Tabela(QStringLiteral("TbGc_reduc"));
    TTabela& reforma = Tabela(QStringLiteral("TbGc_reforma"));
    // GC_REDUC is rebuilt from scratch: the item's rows are deleted, then the reform parcels are
    // summed by NR_ANO.
    ExcluiLinhasItem(reduc, Cpf, QStringLiteral(" "), NrItem);
    FiltraItem(reforma);
    QMap<QString, double> porAno;
    // Two 1998 parcels of 1000 and 200 give one 1998 row of 1200; QMap hands the years back in
    // ascending key order.
    for (reforma.primeiro(); !reforma.fim(); reforma.proximo())
        porAno[reforma.campo(QStringLiteral("NR_ANO")).comoTexto()] +=
            reforma.campo(QStringLiteral("VR_PARCELA")).comoNumero();
    for (auto it = porAno.cbegin(); it != porAno.cend(); ++it) {
        reduc.acrescenta();
        reduc.campo(QStringLiteral("NR_CPF")).defineTexto(Cpf);
        reduc.campo(QStringLiteral("NR_ITEM")).defineTexto(NrItem);
        reduc.campo(QStringLiteral("NR_ANO")).defineTexto(it.key());
        reduc.campo(QStringLiteral("VR_PARCELA")).defineNumero(TruncaDuasCasas(it.value()));
        reduc.grava();
    }
    // Narrowed again so the new rows are the ones shown.
    FiltraItem(reduc);
}

void EstadoItemImovel::CalculaComControlesSuspensos(TTabela& tabela)
{
    tabela.suspendeControles();
    // The scope guard resumes the controls even when Calcula throws.
    const auto retoma = qScopeGuard([&tabela] { tabela.retomaControles(); });
    ResultadoImovel()->Calcula();
}

void EstadoItemImovel::AplicacaoMudou()
{
    const QString resposta = Indicador("IN_MP252");
    // Acts only on a real change from the answer last seen.
    if (resposta == respostaAplicacao_)
        return;
    respostaAplicacao_ = resposta;
    // Both grids lose their month and total cells (columns 1-8 and 1-5), the stored taxes are
    // cleared and the item's GC_ALIEN receipts are deleted, so nothing typed under the old answer
    // survives.
    mp252_->EsvaziaCelulas(1, GradePrazo::kLinhaTotais, 1, 8);
    SgPrazo().EsvaziaCelulas(1, GradePrazo::kLinhaTotais, 1, 5);
    TTabela& apura = Tabela(QStringLiteral("TbGc_apura"));
    apura.edita();
    apura.campo(QStringLiteral("VR_IMPOSTO")).limpa();
    apura.campo(QStringLiteral("VR_APLICA")).limpa();
    ExcluiLinhasItem(TabelaAlien(), Cpf, Natureza(), NrItem);
    SgPrazo().DefineTag(Indicador("IN_MP252") == QLatin1String("S") ? GradePrazo::kTagAplicacaoTotal
                                                                    : GradePrazo::kTagComum);
    // Recomputed with the item table's controls suspended, then every figure shown.
    CalculaComControlesSuspensos(TabelaItem());
    MostraResultados();
}

void EstadoItemImovel::FichasAposIsencoes()
{
    // Page 2 is enabled, and an exempt item loses its application answer, before the base class
    // decides between the instalment and cash pages.
    Fichas()->HabilitaFichas({2});
    if (EhIsento())
        LimpaRespostaAplicacao();
    EstadoItem::FichasAposIsencoes();
}

QList<CampoExigido> EstadoItemImovel::CamposExigidos() const
{
    // A permuta is told that the torna value is missing; any other item, the alienation value.
    return CamposExigidosDoBem(Permuta() ? MsgFaltaValorTorna : MsgFaltaValorAlienacao);
}

TTabela& EstadoItemImovel::TabelaValores() const { return Tabela(QStringLiteral("TbGc_apura")); }

void EstadoItemImovel::GravaAntesDasFichas()
{
    TTabela& apura = TabelaValores();
    apura.edita();
    // Stores the engine's torna cost in VR_CUSTPERMUTA before the page flags.
    apura.campo(QStringLiteral("VR_CUSTPERMUTA")).defineNumero(ResultadoImovel()->ObtemCustoTorna());
}

QString EstadoItemImovel::PerguntaExclusao() const
{
    return QStringLiteral("A especificação do bem, o nome do adquirente, as datas de aquisição e alienação  e a "
                          "resposta às perguntas \"A alienação foi a prazo/prestação?\" e \"Houve no imóvel "
                          "alienado edificação, ampliação ou reforma a partir de 1º de janeiro de 1996?\" devem ser "
                          "informadas. Se você sair deste imóvel, seus dados serão apagados. Deseja sair e excluir "
                          "este bem?");
}

QString EstadoItemImovel::PerguntaValorAlienacao() const
{
    return QStringLiteral("Informe o valor de alienação. Se seu valor for zero, este valor deve ser informado. Se "
                          "você sair deste item, seus dados serão apagados. Deseja sair e excluir este imóvel?");
}

void EstadoItemImovel::LimpaDadosDoIsento()
{
    // An exempt item also loses its GC_REDUC rows before the base class deletes its receipts.
    ExcluiLinhasItem(Tabela(QStringLiteral("TbGc_reduc")), Cpf, QStringLiteral(" "), NrItem);
    EstadoItem::LimpaDadosDoIsento();
}

void EstadoItemImovel::LimpaDadosNaoUsados()
{
    // Clears the stored taxes and the item's GC_REDUC rows.
    LimpaImpostos(TabelaValores(), true);
    ExcluiLinhasItem(Tabela(QStringLiteral("TbGc_reduc")), Cpf, QStringLiteral(" "), NrItem);
}

// A taxable instalment sale keeps neither stored tax.
QStringList EstadoItemImovel::ImpostosDoPrazo() const { return {"VR_IMPOSTO", "VR_APLICA"}; }
