/*
 * Builds the real-estate statement editor on the shared base, with five pages: identification,
 * cost and gain, reduction, instalments and cash. State signals keep the window in step. A change
 * of the LbValorAlien label re-evaluates the torna cost row, group changes re-enable the reform
 * question, and each checked cell of either month grid refreshes the results. Leaving the
 * identification or cost page runs checks that ask the exemption questions and split the reform
 * cost by month or the acquisition cost by year. These checks delete the item's rows when a split
 * dialog is cancelled. The IN_MP252 answer decides which month grid and which observation the
 * instalment and cash pages show.
 */
#include "editors/janelas/TFoGanimove.h"

#include "editors/AjudaFichas.h"
#include "editors/ConferenciaGradePrazo.h"
#include "editors/EstadoItemImovel.h"
#include "editors/EventosDesdobramento.h"
#include "editors/EventosImovel.h"
#include "editors/TControlaNotebookMenu.h"
#include "editors/janelas/FocaProximoControle.h"
#include "editors/janelas/TDBComboLista.h"
#include "editors/janelas/TDBEdit.h"
#include "editors/janelas/TDBGrade.h"
#include "editors/janelas/TDBLookupCombo.h"
#include "editors/janelas/TDBRadioGroup.h"
#include "editors/janelas/TFoAbGanho.h"
#include "editors/janelas/TFoAplicMP252.h"
#include "editors/janelas/TFoDatalien.h"
#include "editors/janelas/TFoDialcoef.h"
#include "editors/janelas/TFoDialred.h"
#include "editors/janelas/TFoDialreforma.h"
#include "editors/janelas/TGradeMeses.h"
#include "editors/janelas/VerificaIsencoes.h"
#include "engine/LeituraCampos.h"
#include "engine/TResultadosItemImovel.h"
#include "shell/Erros.h"
#include "shell/ServicoMensagens.h"
#include "shell/janelas/comum/ContextoAjuda.h"
#include "store/AcessoTabelas.h"
#include "store/Campo.h"
#include "store/FiltroContribuinte.h"
#include "store/LinhasItem.h"
#include "store/Tabela.h"
#include "store/TabelasForm.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScopeGuard>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

// The yes value compared against IN_REFORMA and IN_MP252, and written to IN_P1.
const QString kSim = QStringLiteral("S");

const char* const kObservacaoParcial =
    "Obs.: O imposto devido foi reduzido porque o alienante, residente no País, informou que no prazo de cento e "
    "oitenta dias contados da celebração do contrato, aplicou ou aplicará parcialmente o produto da venda na "
    "aquisição de imóveis residenciais, conforme previsto no artigo 39 da Lei nº 11.196, de 21 de novembro de 2005.";
const char* const kObservacaoIntegral =
    "Obs.: O imposto devido é zero porque o alienante, residente no País, informou que no prazo de cento e oitenta "
    "dias contados da celebração do contrato, aplicou ou aplicará integralmente o produto da venda na aquisição de "
    "imóveis residenciais, conforme previsto no artigo 39 da Lei nº 11.196, de 21 de novembro de 2005. A sua "
    "inobservância importará em exigência do imposto com base no ganho de capital e dos acréscimos legais.";
const char* const kInformacaoTorna =
    "    Por se tratar de torna, o custo de aquisição da torna será calculado pelo programa da seguinte forma:\r\n"
    "    (Valor da Torna / (Custo de Aquisição + Valor da Torna)) aplicado sobre o custo de aquisição.";

// Every box raised here carries the exemption help context, whatever its text.
void Informa(const QString& texto, int botoes)
{
    PedidoMensagem p;
    p.tipo = TipoCaixa::Informacao;
    p.texto = texto;
    p.botoes = botoes;
    p.contextoAjuda = AjudaIsencao;
    ServicoMensagens::atual().mostra(p);
}

// The reinvestment observation for "S" as a box of its own: without "Obs.: ".
QString MensagemIntegral() { return QString::fromUtf8(kObservacaoIntegral).mid(6); }

// Writes only a table in edit or insert mode, so it can be called after dialogs that may or may
// not have changed the rows.
void GravaSeEditando(TTabela& tabela)
{
    if (tabela.estado() == EstadoTabela::Editando || tabela.estado() == EstadoTabela::Inserindo)
        tabela.grava();
}

// The wait cursor is restored when the scope ends, including when the deletion under it throws.
struct Ampulheta {
    Ampulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Ampulheta() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

TFoGanimove::TFoGanimove(QWidget* lista)
    : TFoEditorBem(new EstadoItemImovel,
                   {QStringLiteral("Identificação"), QStringLiteral("Apuração"), QStringLiteral("Redução"),
                    QStringLiteral("Cálculo do Imposto")},
                   {QStringLiteral("&Identificação"), QStringLiteral("&Apuração"), QStringLiteral("&Redução"),
                    QStringLiteral("Cá&lculo do Imposto")},
                   lista)
{
    DefineContextoAjuda(this, AjudaIdentificacaoImovel);
    // The page order fixes the indices PaginaMostrada and ValidaSaida switch on: 0 identification,
    // 1 cost, 2 reduction, 3 instalments, 4 cash.
    AdicionaPaginas({paginaIdentificacao(), paginaApuracao(), paginaReducao(), paginaPrazo(), paginaCalculo()});
    MontaJanela();
    // Runs after the pages are built, since it connects the two month grids, which must already
    // exist.
    ligaEventos();
}

EstadoItemImovel& TFoGanimove::EstadoImovel() const { return static_cast<EstadoItemImovel&>(Estado()); }

void TFoGanimove::ligaEventos()
{
    EstadoItemImovel& e = EstadoImovel();
    // Only the alienation value label matters here, because the torna row depends on it through
    // the exchange check.
    connect(&e, &EstadoItem::rotuloMudou, this, [this](const QString& nome) {
        if (nome == QLatin1String("LbValorAlien"))
            mostraPermuta();
    });
    connect(&e, &EstadoItem::gruposMudaram, this, &TFoGanimove::atualizaGrupos);

    LigaEventosImovel(e, this, [this] { FocaProximoControle(this); });
    // The callback lets the split events know whether the coefficient dialog is currently open.
    LigaEventosDesdobramento(e, this, [] { return TFoDialcoef::Aberto(); });

    // Both grids refresh the results, whichever one is visible.
    for (TGradeMeses* g : {sgPrazo_, sgPrazoMP252_})
        connect(g, &TGradeMeses::celulaConferida, this, [&e] { e.MostraResultados(); });
}

void TFoGanimove::VinculaEntradas()
{
    EstadoItemImovel& e = EstadoImovel();
    TTabela& imove = e.TabelaItem();
    operacao_->Vincula(&imove, QStringLiteral("TX_OPER"));
    uf_->Vincula(&imove, QStringLiteral("SG_UF"));
    uf_->DefineLista(&e.Tabela(QStringLiteral("TbTabuf")), QStringLiteral("SG_UF"), {QStringLiteral("NM_UF")});
    reforma_->Vincula(&imove, QStringLiteral("IN_REFORMA"));
    gradeReforma_->Vincula(&e.Tabela(QStringLiteral("TbGc_reforma")),
                           {{QStringLiteral("NR_ANO"), QStringLiteral("Ano"), Qt::AlignCenter},
                            {QStringLiteral("NR_MES"), QStringLiteral("Mes"), Qt::AlignCenter},
                            {QStringLiteral("VR_PARCELA"), QStringLiteral("Desdobramento do custo~de aquisição R$"),
                             Qt::AlignRight},
                            {QStringLiteral("PC_PARC"), QStringLiteral("Custo mensal~sobre custo total %"),
                             Qt::AlignRight},
                            {QStringLiteral("PC_RED60"),
                             QStringLiteral("Percentual de redução~(Lei nº 11.196, de 2005 - FR1)"), Qt::AlignRight},
                            {QStringLiteral("PC_RED35"),
                             QStringLiteral("Percentual de redução~(Lei nº 11.196, de 2005 - FR2)"), Qt::AlignRight}});
    gradeReducao_->Vincula(&e.Tabela(QStringLiteral("TbGc_reduc")),
                           {{QStringLiteral("PC_COEF"), QStringLiteral("Coeficiente~custo anual/ total (%)"),
                             Qt::AlignRight},
                            {QStringLiteral("VR_PASRED"), QStringLiteral("Valor passível~de redução - Resultado 1"),
                             Qt::AlignRight},
                            {QStringLiteral("PC_REDUC"), QStringLiteral("Percentual de~Redução (%)"), Qt::AlignRight}});
    for (TDBGrade* g : {gradeReforma_, gradeReducao_})
        g->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    sgPrazo_->Vincula(&e, &e.SgPrazo());
    sgPrazoMP252_->Vincula(&e, &e.SgPrazoMP252());
    sgPrazoMP252_->DefineColunaOculta(4, true);
    // Runs once the inputs are bound, so the groups and the torna row match the loaded item rather
    // than the empty window.
    atualizaGrupos();
    mostraPermuta();
}

void TFoGanimove::mostraPermuta()
{
    const EstadoItemImovel& e = EstadoImovel();
    // The row stays hidden until an item is loaded, even when the state would report an exchange.
    custoTorna_->setVisible(e.Carregado() && e.Permuta());
}

void TFoGanimove::atualizaGrupos()
{
    const EstadoItemImovel& e = EstadoImovel();
    // The reform question's enabling follows the state, and both radio groups redraw to match
    // their current answers.
    reforma_->setEnabled(e.GrupoReformaHabilitado());
    Prazo()->Mostra();
    reforma_->Mostra();
}

// ---------------------------------------------------------------- pages

void TFoGanimove::PaginaMostrada(int pagina)
{
    switch (pagina) {
    case 0: PreparaPagina(TituloIdentificacao(QStringLiteral("1")), Edit(QStringLiteral("NM_ADQUIR"))); break;
    case 1: preparaApuracao(); break;
    case 2: preparaReducao(); break;
    case 3: preparaPrazo(); break;
    case 4: preparaCalculo(); break;
    default: break;
    }
}

void TFoGanimove::preparaApuracao()
{
    setWindowTitle(QStringLiteral("Bens Imóveis - Apuração do ganho de capital"));
    // A reform answer of "S" shows the monthly reform grid and switches the cost area to stack
    // page 1; any other answer hides the grid and uses page 0.
    const bool reforma = LeTexto(EstadoImovel().TabelaItem(), QStringLiteral("IN_REFORMA")) == kSim;
    gradeReforma_->setVisible(reforma);
    static_cast<QStackedLayout*>(custoReforma_->layout())->setCurrentIndex(reforma ? 1 : 0);
    EstadoImovel().PreparaPaginaApuracao();
    mostraPermuta();
    // The torna box is shown each time this page opens for an exchange.
    if (EstadoImovel().Permuta())
        MostraInformacao(QString::fromUtf8(kInformacaoTorna));
    // With a reform the focus is left where it is, since VR_PAGO belongs to stack page 0.
    if (!reforma)
        Edit(QStringLiteral("VR_PAGO"))->setFocus();
}

void TFoGanimove::preparaReducao()
{
    setWindowTitle(QStringLiteral("Bens Imóveis - Redução do ganho de capital"));
    // A simple reduction shows its single rows, and otherwise the yearly grid is shown; the two
    // are never visible together.
    const bool simples = EstadoImovel().ReducaoSimples();
    linhasReducaoSimples_->setVisible(simples);
    gradeReducao_->setVisible(!simples);
    TTabela& reduc = EstadoImovel().Tabela(QStringLiteral("TbGc_reduc"));
    // Controls on the reduction table are suspended while the state recomputes it, and the guard
    // resumes them even if preparation throws or aborts.
    reduc.suspendeControles();
    const auto retoma = qScopeGuard([&reduc] { reduc.retomaControles(); });
    EstadoImovel().PreparaPaginaReducao();
}

void TFoGanimove::perguntaAplicacao()
{
    // The question is asked only when the state says it applies.
    if (EstadoImovel().PerguntaAplicacaoCabe())
        PerguntaAplicacao(EstadoImovel(), this);
}

void TFoGanimove::preparaPrazo()
{
    // The question runs before IN_MP252 is read below.
    perguntaAplicacao();
    setWindowTitle(QStringLiteral("Bens Imóveis - Alienação a prazo/prestação e cálculo do imposto"));
    EstadoImovel().PreparaPaginaPrazo();
    const QString resposta = LeTexto(EstadoImovel().TabelaItem(), QStringLiteral("IN_MP252"));
    // A "P" answer shows the MP252 grid with the partial note. An "S" answer shows the normal grid
    // with the integral note and a box. Any other answer, empty included, shows the normal grid
    // with no note.
    const bool parcial = resposta == QLatin1String("P");
    QLabel* obs = Rotulo(QStringLiteral("LaObservacaoPrazo"));
    sgPrazo_->setVisible(!parcial);
    sgPrazoMP252_->setVisible(parcial);
    obs->setVisible(parcial || resposta == kSim);
    // The text is set even when the label is hidden; every answer other than "P" gets the integral
    // text.
    obs->setText(QString::fromUtf8(parcial ? kObservacaoParcial : kObservacaoIntegral));
    (parcial ? sgPrazoMP252_ : sgPrazo_)->viewport()->update();
    // For "S" the box is shown in place of moving the focus to the grid.
    if (resposta == kSim)
        Informa(MensagemIntegral(), BotaoOk);
    else
        (parcial ? sgPrazoMP252_ : sgPrazo_)->setFocus();
}

void TFoGanimove::preparaCalculo()
{
    perguntaAplicacao();
    const QString resposta = LeTexto(EstadoImovel().TabelaItem(), QStringLiteral("IN_MP252"));
    const bool parcial = resposta == QLatin1String("P");
    QLabel* obs = Rotulo(QStringLiteral("LaObservacaoVista"));
    // The investment group appears only for a partial answer, which is also when VR_APLICA takes
    // the focus below.
    grupoAplicacao_->setVisible(parcial);
    obs->setVisible(parcial || resposta == kSim);
    obs->setText(QString::fromUtf8(parcial ? kObservacaoParcial : kObservacaoIntegral));
    setWindowTitle(QStringLiteral("Bens Imóveis - Alienação à vista e cálculo do imposto"));
    TTabela& reduc = EstadoImovel().Tabela(QStringLiteral("TbGc_reduc"));
    reduc.suspendeControles();
    {
        // The guard lives in this inner block, so controls resume before the box and the focus
        // change that follow.
        const auto retoma = qScopeGuard([&reduc] { reduc.retomaControles(); });
        EstadoImovel().PreparaPaginaCalculo();
    }
    if (resposta == kSim)
        Informa(MensagemIntegral(), BotaoOk);
    Edit(parcial ? QStringLiteral("VR_APLICA") : QStringLiteral("VR_IMPOSTO"))->setFocus();
    if (EstadoImovel().EhIsento())
        InformaIsencao();
}

// ---------------------------------------------------------------- leave checks

void TFoGanimove::ValidaSaida(int pagina)
{
    // Only the first two pages have checks on leaving; this override replaces the base default, so
    // the other pages are left freely.
    if (pagina == 0)
        validaIdentificacao();
    else if (pagina == 1)
        validaApuracao();
}

void TFoGanimove::validaIdentificacao()
{
    // A missing required field aborts here, so nothing below runs for an incomplete page.
    ConfereIdentificacao();
    EstadoItemImovel& e = EstadoImovel();
    TTabela& imove = e.TabelaItem();
    TTabela& apura = e.TabelaValores();
    if (AnoAlienacao() == 2010) {
        // An exchange's questions wait for the cost of the torna.
        if (!e.Permuta())
            VerificaIsencoes(e, 0, this);
        // With a reform, the reform table is filtered to this item and the monthly split dialog is
        // shown. If the dialog is not accepted, the item's rows are deleted under a wait cursor.
        if (LeTexto(imove, QStringLiteral("IN_REFORMA")) == kSim) {
            TTabela& reforma = e.Tabela(QStringLiteral("TbGc_reforma"));
            // The guard re-applies the item filter when the block ends, so the table shows this
            // item's rows again after a deletion.
            const auto refiltra =
                qScopeGuard([&e, &reforma] { ::FiltraItem(reforma, e.ObtemCpf(), e.Natureza(), e.ObtemNrItem()); });
            ::FiltraItem(reforma, e.ObtemCpf(), e.Natureza(), e.ObtemNrItem());
            if (DesdobraCustoMensal(reforma, this) != QDialog::Accepted) {
                Ampulheta ampulheta;
                ExcluiLinhasItem(reforma, e.ObtemCpf(), QStringLiteral(" "), e.ObtemNrItem());
            }
        }
        // Runs for every 2010 sale, exchange or not, after the questions above.
        e.FichasAposIsencoes();
    } else if (AvisoAlienacaoAnterior(true, LeData(apura, QStringLiteral("DT_ALIEN")), this)) {
        FocaCampo(QStringLiteral("DT_ALIEN"));
        Aborta();
    }
    // Both rows are written and the results are refreshed only when no abort happened above.
    GravaSeEditando(imove);
    GravaSeEditando(apura);
    e.MostraResultados();
}

void TFoGanimove::validaApuracao()
{
    EstadoItemImovel& e = EstadoImovel();
    TTabela& imove = e.TabelaItem();
    TTabela& apura = e.TabelaValores();
    TTabela& reduc = e.Tabela(QStringLiteral("TbGc_reduc"));
    TResultadosItemImovel& r = *e.ResultadoImovel();
    // The values row is written before the acquisition cost is read for the exemption check.
    GravaSeEditando(apura);
    // An exchange's exemption depends on the cost of the torna.
    if (e.Permuta()) {
        VerificaIsencoes(e, r.ObtemCustoAquisicao(), this);
        GravaSeEditando(imove);
        e.FichasAposIsencoes();
    }
    const QDate aquisicao = apura[QStringLiteral("DT_AQUIS")].comoData();
    // The reduction applies only to a non-exempt item whose acquisition date is valid and no later
    // than 1988. For example, an acquisition in 1985 goes on, while one in 1989 or an empty date
    // returns here.
    if (EstadoImovel().EhIsento() || !aquisicao.isValid() || aquisicao.year() > 1988)
        return;
    const bool reforma = LeTexto(imove, QStringLiteral("IN_REFORMA")) == kSim;
    bool desdobra = true;
    // Without a reform the user is asked, and accepting means the cost is split. With a reform
    // IN_P1 is set to "S" and the split is always kept.
    if (!reforma) {
        desdobra = PerguntaReducao(imove, this) == QDialog::Accepted;
    } else {
        imove.edita();
        imove[QStringLiteral("IN_P1")].defineTexto(kSim);
    }
    const QString cpf = EstadoImovel().ObtemCpf();
    const QString item = EstadoImovel().ObtemNrItem();
    // A declined split deletes the item's reduction rows and switches to the simple reduction. An
    // accepted split without a reform shows the yearly dialog, and cancelling it deletes the rows.
    // With a reform, the yearly reductions are rebuilt by the state.
    if (!desdobra) {
        ExcluiLinhasItem(reduc, cpf, QStringLiteral(" "), item);
        EstadoImovel().MostraReducaoSimples();
    } else if (!reforma) {
        // The guard is declared after cpf and item, so those locals are still alive when it
        // re-applies the filter.
        const auto refiltra = qScopeGuard([&] { ::FiltraItem(reduc, cpf, EstadoImovel().Natureza(), item); });
        ::FiltraItem(reduc, cpf, EstadoImovel().Natureza(), item);
        if (DesdobraCustoAnual(reduc, r.ObtemCustoAquisicao(), this) != QDialog::Accepted) {
            Ampulheta ampulheta;
            ExcluiLinhasItem(reduc, cpf, QStringLiteral(" "), item);
        }
    } else {
        EstadoImovel().ReconstroiReducoesAnuais();
    }
}

bool AbreEditorImovel(TFoAbGanho* lista, const QString& cpf, const QString& item)
{
    // AbreEditorItem takes the item number before the CPF, the reverse of this function's
    // parameters.
    return AbreEditorItem(new TFoGanimove(lista), item, cpf);
}
