/*
 * Runs the share-participation item editor on top of EstadoItem: GC_PARTI holds the item's values
 * and taxes, GC_QUOTA its cost rows, GC_ALIEN its monthly receipts, and TABESPAR the kinds a cost
 * row may name. Field events wired in the constructor keep the tax figures in step with typing,
 * and they do nothing until Carrega has set the TResultadosItemParticipacao engine. The kind of
 * participation (IN_ESPECIE) chooses the grid variant, the rate label, the offered cost kinds and
 * whether withholding applies; changing it deletes the cost rows and receipts. The tax after
 * compensation is both shown and stored in VR_IMP_DEV_APOS_COMP, so each path that changes the
 * withholding or the tax due writes it again.
 */
#include "editors/EstadoItemParticipacao.h"

#include "editors/CampoExigido.h"
#include "editors/CamposCalculados.h"
#include "editors/GradePrazo.h"
#include "editors/OperacoesGradePrazo.h"
#include "editors/RegrasPrazo.h"
#include "editors/TControlaLinhas.h"
#include "editors/TControlaNotebookMenu.h"
#include "editors/TControlaNotebookParticipacao.h"
#include "engine/Bens.h"
#include "engine/Isencoes.h"
#include "engine/LeituraCampos.h"
#include "engine/TResultadosItemParticipacao.h"
#include "shell/Convencoes.h"
#include "shell/Erros.h"
#include "shell/ServicoMensagens.h"
#include "shell/ValidacaoDocumentos.h"
#include "store/EspeciesParticipacao.h"
#include "store/FiltroTabela.h"
#include "store/LinhasItem.h"
#include "store/Tabela.h"

namespace {

const QString kImpostoRetido = QStringLiteral("VR_IMP_RENDA_FONTE");
const QString kImpostoAposComp = QStringLiteral("VR_IMP_DEV_APOS_COMP");
const QString kQuota = QStringLiteral("TbGc_quota");
const QString kEspecies = QStringLiteral("TbTabespar");

using F = FigurasItem;

// The labels of the participation editor that show figures.
const std::vector<RotuloFigura> kRotulosFiguras = {
    {"LaTotPs_Custo", &F::custoAquisicao},
    {"LaTotPs_Vr_Alien", &F::valorAlienacao},
    {"LaTotPs_vr_custo", &F::custoAquisicao},
    {"LaTotPs_vr_result1", &F::ganhoCapital},
    {"LaTotResult", &F::ganhoTributavel},
    {"LaTotImpDev", &F::impostoDevido},
    {"LaTotImpDevidoAposComp", &F::impostoAposCompensacao},
    {"LabIsentoPrazo", &F::isentoPrazo},
    {"LabExclusivoPrazo", &F::exclusivoPrazo},
    {"LabIsentoVista", &F::isentoVista},
    {"LabExclusivoVista", &F::exclusivoVista},
};

}  // namespace

EstadoItemParticipacao::EstadoItemParticipacao(QObject* dono) : EstadoItem(3, QStringLiteral("FoGanparti"), dono)
{
    // Unlike movable goods, the item row itself carries the sale values, so it is kept for the
    // field events below.
    TTabela& parti =
        CriaTabela(QStringLiteral("TbGc_parti"), QStringLiteral("GC_PARTI.DB"), QStringLiteral("NR_CPF;NR_ITEM"));
    TTabela& quota = CriaTabela(QStringLiteral("TbGc_quota"), QStringLiteral("GC_QUOTA.DB"),
                                QStringLiteral("NR_CPF;NR_ITEM;NR_ORDEM"));
    CriaTabela(QStringLiteral("TbGc_alien"), QStringLiteral("GC_ALIEN.DB"),
               QStringLiteral("NR_CPF;CD_NATUR;NR_ITEM;NR_MES"));
    CriaTabela(QStringLiteral("TbTabuf"), QStringLiteral("TABUF.DB"), {});
    CriaTabela(QStringLiteral("TbTabespar"), QStringLiteral("TABESPAR.DB"), {});

    AcompanhaDescricao(QStringLiteral("NM_SOC"));
    // Each cost row gets a calculated cost field, filled by CalculaCustoQuota whenever the table
    // calculates its fields.
    AdicionaCampoCustoQuota(quota);
    quota.aoCalcularCampos = [](TTabela& t) { CalculaCustoQuota(t); };
    // Typing the tax paid or the withholding refreshes the figures at once through these handlers.
    parti.campo(QStringLiteral("VR_IMPOSTO")).aoMudar = [this](TCampo&) { ImpostoPagoMudou(); };
    parti.campo(kImpostoRetido).aoMudar = [this](TCampo&) { ImpostoRetidoMudou(); };

    CriaGrade(QStringLiteral("SgPrazo"), 8);
    DeclaraRotulos(kRotulosFiguras,
                   {{"LbItem", QString()}, {"LaDescricao", QString()}, {"LaAliquota", QStringLiteral("15%")}});
}

TResultadosItemParticipacao* EstadoItemParticipacao::ResultadoParticipacao() const
{
    return static_cast<TResultadosItemParticipacao*>(Resultado());
}

QString EstadoItemParticipacao::Especie() const
{
    TTabela& parti = TabelaItem();
    // Empty while the item table is closed, so before loading no kind matches and RetencaoVisivel
    // is false.
    return parti.aberta() ? LeTexto(parti, QStringLiteral("IN_ESPECIE")) : QString();
}

bool EstadoItemParticipacao::RetencaoVisivel() const { return Especie() == QLatin1String("A"); }

void EstadoItemParticipacao::Carrega()
{
    // The two reference tables are opened along with the item's own tables.
    AbreTabelas({QStringLiteral("TbTabuf"), QStringLiteral("TbTabespar")});
    TTabela& parti = TabelaItem();
    TTabela& alien = TabelaAlien();
    InsereNovoItemSePedido();
    DefineResultado(std::make_unique<TResultadosItemParticipacao>(this, Cpf));
    CriaLinhas();
    DefineFichas(std::make_unique<TControlaNotebookParticipacao>(this, Linhas(), NrItem, Cpf));
    // Only the item's own tables are narrowed; the reference tables keep all their rows.
    for (TTabela* t : {&parti, &Tabela(QStringLiteral("TbGc_quota")), &alien})
        FiltraItem(*t);

    CalculaCarregado();

    TResultadosItemParticipacao& r = *ResultadoParticipacao();
    DefineParadasPercentual(SgPrazo(), r.ObtemAnoAlienacao());
    // Columns 3, 4 and 6 are skipped by Tab on every row.
    for (int c : {3, 4, 6})
        SgPrazo().DefineParadaTab(c, false);
    // An empty date counts as 2010 here and falls in December.
    const QDate alienacao = LeData(parti, QStringLiteral("DT_ALIEN"));
    HabilitaMesesPrazo(r.ObtemAnoAlienacao(), alienacao.isValid() ? alienacao.month() : 12, alien, *Linhas(),
                       !GradesDispensadas());

    DefineRotulo(QStringLiteral("LbItem"), NrItem + QStringLiteral("  -  "));
    DefineRotulo(QStringLiteral("LaDescricao"), LeTexto(parti, QStringLiteral("NM_SOC")));
    // The variant is set before the grid is filled, so the loaded months land in the columns of
    // the item's kind.
    DefineVarianteGrade();
    PreencheGradeCarregada(SgPrazo());
}

void EstadoItemParticipacao::DefineVarianteGrade()
{
    const QString especie = Especie();
    // Quotas ("Q") and fund quotas ("F") have their own tags; any other kind, an empty one
    // included, uses the common tag.
    int tag = GradePrazo::kTagComum;
    if (especie == QLatin1String("Q"))
        tag = GradePrazo::kTagQuotas;
    else if (especie == QLatin1String("F"))
        tag = GradePrazo::kTagFundoImobiliario;
    SgPrazo().DefineTag(tag);
    // Column 5 is a Tab stop only in the common variant.
    SgPrazo().DefineParadaTab(5, tag == GradePrazo::kTagComum);
}

bool EstadoItemParticipacao::TemDadosDaEspecie()
{
    if (!Carregado())
        return false;
    TTabela& quota = Tabela(QStringLiteral("TbGc_quota"));
    // A cost row still being inserted counts even before it is written.
    if (quota.estado() == EstadoTabela::Inserindo || !quota.vazia())
        return true;
    // Only enabled months count, and only in columns 1, 5 and 7 where the grid has them; then any
    // stored receipt row is enough.
    for (int mes = 1; mes <= 12; ++mes)
        if (Linhas()->LinhaHabilitada(mes))
            for (int coluna : {1, 5, 7})
                if (coluna < SgPrazo().Colunas() && !SgPrazo().Celula(mes, coluna).isEmpty())
                    return true;
    return !TabelaAlien().vazia();
}

void EstadoItemParticipacao::EspecieMudou()
{
    // Before loading there is nothing to delete, but the signal is still sent so the editor shows
    // or hides the withholding.
    if (Carregado())
        ApagaDadosDaEspecie();
    Q_EMIT especieMudou();
}

void EstadoItemParticipacao::ApagaDadosDaEspecie()
{
    TTabela& quota = Tabela(QStringLiteral("TbGc_quota"));
    // A pending cost row is cancelled before the item's rows are deleted.
    quota.cancela();
    ExcluiLinhasItem(quota, Cpf, Natureza(), NrItem);
    ExcluiLinhasItem(TabelaAlien(), Cpf, Natureza(), NrItem);
    // The typed columns are emptied on the enabled lines.
    for (int coluna : {1, 5, 7})
        PreencheColuna(SgPrazo(), coluna, QString(), *Linhas());
    TTabela& parti = TabelaItem();
    // The row is put into editing only when browsing; a row already being inserted or edited keeps
    // its state.
    if (parti.estado() == EstadoTabela::Navegando)
        parti.edita();
    parti.campo(kImpostoRetido).limpa();
    parti.campo(QStringLiteral("VR_IMPOSTO")).limpa();
    // The new variant comes before the grid is filled again from the engine, then cost and gain
    // are recomputed and every label refreshed.
    DefineVarianteGrade();
    PreencheGrade(SgPrazo(), *ResultadoParticipacao(), *Linhas());
    ResultadoParticipacao()->CalculaCustoAquisicao();
    ResultadoParticipacao()->CalculaGanho();
    MostraResultados();
}

void EstadoItemParticipacao::FiltraEspecies()
{
    const QString especie = Especie();
    FiltroTabela filtro;
    // Shares take codes up to 2, quotas those above 2; any other kind, fund quotas and an empty
    // kind included, takes code 3 alone.
    if (especie == QLatin1String("A"))
        filtro = filtro.com(QStringLiteral("CD_ESPECIE"), QStringLiteral("<="), QStringLiteral("2"));
    else if (especie == QLatin1String("Q"))
        filtro = filtro.com(QStringLiteral("CD_ESPECIE"), QStringLiteral(">"), QStringLiteral("2"));
    else
        filtro = filtro.com(QStringLiteral("CD_ESPECIE"), QStringLiteral("="), QStringLiteral("3"));
    TTabela& especies = Tabela(kEspecies);
    // The filter takes effect only once the table is marked as filtered.
    especies.defineFiltro(filtro);
    especies.defineFiltrado(true);
}

OpcoesCodigo EstadoItemParticipacao::EspeciesOferecidas()
{
    TTabela& especies = Tabela(kEspecies);
    OpcoesCodigo opcoes;
    for (especies.primeiro(); !especies.fim(); especies.proximo()) {
        const int codigo = especies.campo(QStringLiteral("CD_ESPECIE")).comoInteiro();
        opcoes.append({QString::number(codigo), NomeEspecie(codigo)});
    }
    // The walk leaves the cursor at the end, so it is put back on the first row.
    especies.primeiro();
    return opcoes;
}

QString EstadoItemParticipacao::TextoEspecies()
{
    return QStringLiteral("Espécies de participação societária: ") + ListaOpcoes(EspeciesOferecidas()) +
        QStringLiteral(".");
}

void EstadoItemParticipacao::RecalculaCusto()
{
    TResultadosItemParticipacao* r = ResultadoParticipacao();
    // No engine before loading, so nothing is computed then.
    if (!r)
        return;
    TTabela& quota = Tabela(kQuota);
    // The engine walks the cost rows; controls are quiet meanwhile, and the bookmarked row is made
    // current again before they come back.
    const Marcador linha = quota.marcador();
    quota.suspendeControles();
    r->CalculaCustoAquisicao();
    r->CalculaGanho();
    quota.vaiPara(linha);
    quota.retomaControles();
    MostraResultados();
}

void EstadoItemParticipacao::MostraResultados()
{
    const TResultadosItemParticipacao& r = *ResultadoParticipacao();
    FigurasItem f;
    f.custoAquisicao = r.ObtemCustoAquisicao();
    f.valorAlienacao = r.ObtemValorAlienacao();
    f.ganhoCapital = r.ObtemGanhoCapital();
    f.ganhoTributavel = r.ObtemGanhoTributavel();
    f.impostoDevido = r.ObtemImpostoDevido();
    f.impostoAposCompensacao = RetornaImpDevidoAposCompensacao();
    f.exclusivoVista = RendimentoExclusivoVista();
    f.exclusivoPrazo = ValorExclusivoPrazo(SgPrazo());
    f.isentoVista = RetornaIsentoPrazo();
    // One exempt figure fills both the instalment and the cash labels.
    f.isentoPrazo = f.isentoVista;
    MostraFiguras(f);
}

bool EstadoItemParticipacao::EhIsento()
{
    TTabela& parti = TabelaItem();
    // Unlike movable goods, the exemption reads the indicator, date and value all from the item
    // row.
    return EhPequenoValor(LeTexto(parti, QStringLiteral("IN_BAIXO")), LeData(parti, QStringLiteral("DT_ALIEN")),
                          LeNumero(parti, QStringLiteral("VR_ALIEN")));
}

double EstadoItemParticipacao::RetornaImpDevidoAposCompensacao() const
{
    const TResultadosItemParticipacao& r = *ResultadoParticipacao();
    // Tax due 300 and withholding 120 give 180; withholding 400 gives 0.
    const double v = r.ObtemImpostoDevido() - r.ObtemImpostoRetidoFonte();
    return v > 0 ? v : 0;
}

double EstadoItemParticipacao::RetornaIsentoPrazo()
{
    const TResultadosItemParticipacao& r = *ResultadoParticipacao();
    // Only an exempt 2010 sale has exempt income: value 50000 and cost 30000 give 20000; a cost
    // above the value, a taxed sale or another year gives 0.
    const double v = EhIsento() ? r.ObtemValorAlienacao() - r.ObtemCustoAquisicao() : 0;
    return v > 0 && r.ObtemAnoAlienacao() == 2010 ? v : 0;
}

double EstadoItemParticipacao::RendimentoExclusivoVista()
{
    TTabela& parti = TabelaItem();
    // Taxable gain less the tax paid and the withholding, floored at 0: 2000, 250 and 50 give
    // 1700.
    const double q = ResultadoParticipacao()->ObtemGanhoTributavel() - LeNumero(parti, QStringLiteral("VR_IMPOSTO")) -
        LeNumero(parti, kImpostoRetido);
    return q > 0 ? q : 0;
}

void EstadoItemParticipacao::PreparaPaginaPrazo()
{
    PreparaGradePrazo();
    // The instalment page also shows the exempt income of the sale.
    DefineFigura(&FigurasItem::isentoPrazo, RetornaIsentoPrazo());
}

void EstadoItemParticipacao::PreparaPaginaCalculo()
{
    TResultadosItemParticipacao& r = *ResultadoParticipacao();
    TTabela& parti = TabelaItem();
    DefineRotulo(QStringLiteral("LaAliquota"),
                 Especie() == QLatin1String("F") ? QStringLiteral("20%") : QStringLiteral("15%"));
    r.CalculaGanhoTributavel();
    r.CalculaImpostoDevido();
    DefineFigura(&FigurasItem::ganhoTributavel, r.ObtemGanhoTributavel());
    DefineFigura(&FigurasItem::impostoDevido, r.ObtemImpostoDevido());
    // A withholding above the tax due (the value was lowered since) goes;
    // the field's change recomputes the tax after compensation.
    r.LeImpostoRetidoFonte();
    if (r.ObtemImpostoDevido() < r.ObtemImpostoRetidoFonte()) {
        parti.edita();
        parti.campo(kImpostoRetido).defineNumero(0);
    }
    // The tax after compensation is read again after the withholding may have been zeroed.
    r.LeImpostoAposCompensacao();
    const double aposCompensacao = RetornaImpDevidoAposCompensacao();
    DefineFigura(&FigurasItem::impostoAposCompensacao, aposCompensacao);
    // The row is put into editing before the computed value is stored in VR_IMP_DEV_APOS_COMP.
    parti.edita();
    parti.campo(kImpostoAposComp).defineNumero(aposCompensacao);
    DefineFigura(&FigurasItem::exclusivoVista, RendimentoExclusivoVista());
    const double isento = RetornaIsentoPrazo();
    DefineFigura(&FigurasItem::isentoPrazo, isento);
    DefineFigura(&FigurasItem::isentoVista, isento);
}

void EstadoItemParticipacao::AtualizaImpostoAposCompensacao()
{
    // ImpostoRetidoMudou writes the stored field without opening the row for editing, so the row
    // is put into editing first.
    TabelaItem().edita();
    ImpostoRetidoMudou();
}

void EstadoItemParticipacao::ImpostoPagoMudou()
{
    TResultadosItemParticipacao* r = ResultadoParticipacao();
    // The handler can run before loading; without an engine it does nothing.
    if (!r)
        return;
    r->LeImpostoPago();
    DefineFigura(&FigurasItem::exclusivoVista, RendimentoExclusivoVista());
}

void EstadoItemParticipacao::ImpostoRetidoMudou()
{
    TResultadosItemParticipacao* r = ResultadoParticipacao();
    if (!r)
        return;
    // The withholding and the stored tax after compensation are read again before the remainder is
    // computed and written back.
    r->LeImpostoRetidoFonte();
    r->LeImpostoAposCompensacao();
    const double aposCompensacao = RetornaImpDevidoAposCompensacao();
    DefineFigura(&FigurasItem::impostoAposCompensacao, aposCompensacao);
    TabelaItem().campo(kImpostoAposComp).defineNumero(aposCompensacao);
    DefineFigura(&FigurasItem::exclusivoVista, RendimentoExclusivoVista());
}

double EstadoItemParticipacao::PercentualGanho()
{
    const TResultadosItemParticipacao& r = *ResultadoParticipacao();
    return PercentualDiferimento(0, r.ObtemGanhoCapital(), r.ObtemValorAlienacao());
}

TBens* EstadoItemParticipacao::Colecao() const
{
    return Participacoes && Participacoes->ObtemCpf() == Cpf ? Participacoes.get() : nullptr;
}

QList<CampoExigido> EstadoItemParticipacao::CamposExigidos() const
{
    // A valid CNPJ, or a company abroad (SG_UF "EX"), satisfies the field; the custom message
    // replaces a message code.
    const auto cnpjAceito = [this] {
        TTabela& parti = TabelaItem();
        return ValidaCnpj(LeTexto(parti, QStringLiteral("NR_SOC"))) ||
            LeTexto(parti, QStringLiteral("SG_UF")) == QLatin1String("EX");
    };
    // The sale value is demanded only for a 2010 sale; the other fields always are.
    return {{.campo = QStringLiteral("NM_ADQUIR"), .codigo = MsgFaltaNomeAdquirente},
            {.campo = QStringLiteral("NM_SOC"), .codigo = MsgFaltaNomeSociedade},
            {.campo = QStringLiteral("NR_SOC"),
             .erro = QStringLiteral("CNPJ da sociedade não preenchido ou inválido"),
             .aceito = cnpjAceito},
            {.campo = QStringLiteral("DT_ALIEN"), .codigo = MsgFaltaData},
            {.campo = QStringLiteral("VR_ALIEN"), .codigo = MsgFaltaValorAlienacao, .soVenda2010 = true},
            {.campo = QStringLiteral("IN_PRAZO"), .codigo = MsgFaltaRespostaPrazo}};
}

QString EstadoItemParticipacao::PerguntaExclusao() const
{
    return QStringLiteral("O nome e o CNPJ da sociedade, o nome do adquirente, a data de alienação e a resposta à "
                          "pergunta \"A alienação foi a prazo/prestação?\" devem ser informados. Se você sair, seus "
                          "dados serão apagados. Deseja sair e excluir esta participação?");
}

QString EstadoItemParticipacao::PerguntaValorAlienacao() const
{
    return QStringLiteral("Informe o valor de alienação. Se seu valor for zero, este valor deve ser informado. Se "
                          "você sair desta participação, seus dados serão apagados. Deseja sair e excluir esta "
                          "participação?");
}

Fechamento EstadoItemParticipacao::ConfereOutrosValores()
{
    TTabela& quota = Tabela(QStringLiteral("TbGc_quota"));
    // One cost row is enough to close; with none, the user is asked whether to leave and delete
    // the item.
    quota.primeiro();
    if (!quota.vazia())
        return Fechamento::Fecha;
    return SaiExcluindoSe(QStringLiteral("Informe o custo de aquisição. Se seu valor for zero, este valor deve ser "
                                         "informado em alguma linha da página \"Custo de Aquisição\". Caso você saia "
                                         "deste item, seus dados serão apagados. Deseja sair e excluir este item?"));
}

void EstadoItemParticipacao::LimpaDadosNaoUsados()
{
    // Pages 1 and 4 are disabled with their data cleared.
    Fichas()->DesabilitaFichas({1, 4}, TControlaNotebook::kLimpaDados);
}

QStringList EstadoItemParticipacao::ImpostosDoPrazo() const
{
    // All three taxes of the item row: paid, withheld and due after compensation.
    return {"VR_IMPOSTO", "VR_IMP_RENDA_FONTE", "VR_IMP_DEV_APOS_COMP"};
}

void EstadoItemParticipacao::DescartaLinhasVazias()
{
    TTabela& quota = Tabela(QStringLiteral("TbGc_quota"));
    // A closed table counts as inactive, so nothing is discarded before loading.
    const EstadoTabela estado = quota.aberta() ? quota.estado() : EstadoTabela::Inativa;
    // Only a row being inserted or edited whose kind is still empty is handled.
    if ((estado == EstadoTabela::Inserindo || estado == EstadoTabela::Editando) &&
        quota.campo(QStringLiteral("CD_ESPECIE")).vazio())
        DescartaLinhaSemEspecie();
}

void EstadoItemParticipacao::DescartaLinhaSemEspecie()
{
    TTabela& quota = Tabela(QStringLiteral("TbGc_quota"));
    // A row empty in kind, quantity and weighted value is cancelled without a question; otherwise
    // a no to the question calls Aborta before the cancel.
    const bool vazia = quota.campo(QStringLiteral("CD_ESPECIE")).vazio() &&
        quota.campo(QStringLiteral("QT_ALIEN")).vazio() && quota.campo(QStringLiteral("VR_PONDER")).vazio();
    if (!vazia &&
        !PerguntaSimNao(QStringLiteral("O campo espécie de participação deve ser preenchido e não o foi. Deseja "
                                       "sair desta linha e deletar o registro?")))
        Aborta();
    quota.cancela();
}
