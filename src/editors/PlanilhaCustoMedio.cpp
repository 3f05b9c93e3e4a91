/*
 * Keeps an average-cost ledger in the GC_PLANI rows of one CPF, item and species, with the history
 * names read from TABPLANI. Handlers installed by ligaCampos stamp new rows with those keys, force
 * the opening balance on 31/12/2009, clear the columns that do not belong to a row's history and
 * reject negative typed amounts. Every save or deletion triggers Recalcula, which rewrites the
 * running balances of all rows in one transaction. The recalculando_ flag both stops Recalcula
 * from re-entering through its own saves and lets the handlers accept computed values. Transportar
 * checks the ledger before CustoTransportado hands on the average cost of the last sale.
 */
#include "editors/PlanilhaCustoMedio.h"

#include "editors/CodigoOuNome.h"
#include "shell/CorteDecimal.h"
#include "shell/Erros.h"
#include "shell/Mensagens.h"
#include "shell/ServicoMensagens.h"
#include "store/AcessoTabelas.h"
#include "store/Campo.h"
#include "store/CamposEntrada.h"
#include "store/FiltroTabela.h"
#include "store/Tabela.h"
#include "store/Transacao.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

#include <cmath>

namespace {

const QString kHistorico = QStringLiteral("CD_HISTORICO");
const QString kData = QStringLiteral("DT_AQUIS");
const QString kEntradaQuant = QStringLiteral("VR_ENTRADA_QUANT");
const QString kEntradaCusto = QStringLiteral("VR_ENTRADA_CUSTO");
const QString kSaidaQuant = QStringLiteral("VR_SAIDA_QUANT");
const QString kSaidaCusto = QStringLiteral("VR_SAIDA_CUSTO");
const QString kSaldoQuant = QStringLiteral("VR_SALDO_QUANT");
const QString kSaldoValor = QStringLiteral("VR_SALDO_VALOR");
const QString kSaldoCmp = QStringLiteral("VR_SALDO_CMP");

// These are the history codes stored in CD_HISTORICO: opening balance, acquisition and alienation.
const QString kSaldo = QStringLiteral("1");
const QString kAquisicao = QStringLiteral("2");
const QString kAlienacao = QStringLiteral("3");

// The opening balance is the holding at the end of 2009.
const QDate kDataSaldo(2009, 12, 31);

std::optional<double> Valor(const TCampo& c)
{
    // An empty field gives nullopt, so Linhas keeps a blank cell apart from a zero.
    return c.vazio() ? std::nullopt : std::optional<double>(c.comoNumero());
}

}  // namespace

QString PlanilhaCustoMedio::CampoDaColuna(int coluna)
{
    // Maps a column index to its field name; an index outside 0 to kColunas − 1 gives empty text.
    static const QString campos[kColunas] = {kHistorico,  kData,       kEntradaQuant, kEntradaCusto, kSaidaQuant,
                                             kSaidaCusto, kSaldoQuant, kSaldoValor,   kSaldoCmp};
    return coluna >= 0 && coluna < kColunas ? campos[coluna] : QString();
}

PlanilhaCustoMedio::PlanilhaCustoMedio(const QString& cpf, const QString& nrItem, int especie, const QString& sociedade,
                                       QObject* dono)
    : QObject(dono), cpf_(cpf.left(14)), nrItem_(nrItem), especie_(especie), sociedade_(sociedade),
      planilha_(new TTabela(QStringLiteral("TbPlanilha"), this)),
      tabplani_(new TTabela(QStringLiteral("TbTabplani"), this))
{
    planilha_->defineNomeTabela(QStringLiteral("GC_PLANI.DB"));
    tabplani_->defineNomeTabela(QStringLiteral("TABPLANI.DB"));
    ligaCampos();
}

PlanilhaCustoMedio::~PlanilhaCustoMedio() = default;

QString PlanilhaCustoMedio::NomeEspeciePlural(int especie)
{
    switch (especie) {
    case 1: return QStringLiteral("Ações preferenciais nominativas");
    case 2: return QStringLiteral("Ações ordinárias nominativas");
    case 3: return QStringLiteral("Quotas");
    case 4: return QStringLiteral("Outras");
    default: return {};
    }
}

QString PlanilhaCustoMedio::Titulo() const { return sociedade_ + QStringLiteral(" - ") + NomeEspeciePlural(especie_); }

QString PlanilhaCustoMedio::NomeHistorico(const QString& codigo) const
{
    for (const auto& [c, nome] : historicos_)
        if (c == codigo)
            return nome;
    return {};
}

QString PlanilhaCustoMedio::ListaHistoricos() const { return ListaOpcoes(historicos_); }

void PlanilhaCustoMedio::ligaCampos()
{
    TTabela& t = *planilha_;
    // Each new row gets the sheet's CPF, item and species, so it matches the filter Abre sets and
    // stays visible.
    t.aoNovoRegistro = [this](TTabela& tabela) {
        tabela.campo(QStringLiteral("NR_CPF")).defineTexto(cpf_);
        tabela.campo(QStringLiteral("NR_ITEM")).defineTexto(nrItem_);
        tabela.campo(QStringLiteral("CD_ESPECIE")).defineInteiro(especie_);
    };
    t.depoisDeGravar = [this](TTabela&) { Recalcula(); };
    t.depoisDeExcluir = [this](TTabela&) { Recalcula(); };

    TCampo& historico = t.campo(kHistorico);
    // The field shows the history's name instead of its code, and DefineCodigoOuNome accepts
    // either on input.
    historico.aoObterTexto = [this](const TCampo& c) { return NomeHistorico(c.comoTexto()); };
    historico.aoDefinirTexto = [this](TCampo& c, const QString& texto) {
        DefineCodigoOuNome(c, texto, historicos_, QStringLiteral("Histórico inválido. Informe: "));
    };
    // A row of 31/12/2009 is the opening balance, whatever was chosen; the
    // entry or the exit columns that do not belong to the history go.
    historico.aoMudar = [this](TCampo& c) {
        TTabela& tabela = c.tabela();
        // Here the user is told about the forced change, whereas the date handler switches the
        // history silently.
        if (data() == kDataSaldo && c.comoTexto() != kSaldo) {
            c.defineTexto(kSaldo);
            MostraInformacao(QStringLiteral("O Histórico em 31/12/2009 deve ser \"Saldo\"."));
        }
        const QString codigo = c.comoTexto();
        // Opening balance and acquisition rows keep only the entry pair and alienation rows only
        // the exit pair, so Recalcula never reads stale amounts from the other side.
        if (codigo == kSaldo || codigo == kAquisicao) {
            tabela.campo(kSaidaQuant).limpa();
            tabela.campo(kSaidaCusto).limpa();
        } else if (codigo == kAlienacao) {
            tabela.campo(kEntradaQuant).limpa();
            tabela.campo(kEntradaCusto).limpa();
        }
    };

    TCampo& dataMovimento = t.campo(kData);
    dataMovimento.aoDefinirTexto = [this](TCampo& c, const QString& texto) { AjustaData(c, texto, janela_); };
    dataMovimento.aoValidar = [](TCampo& c) {
        const QDate d = c.comoData();
        if (!d.isValid())
            return;
        // Only 31/12/2009 itself or a date in 2010 passes; 30/12/2009 and 01/01/2011 both abort.
        // An empty or invalid date is not checked.
        if (d.year() < 2010 && d != kDataSaldo) {
            MostraInformacao(QStringLiteral("A data não pode ser anterior a 31/12/2009."));
            Aborta();
        }
        if (d.year() > 2010) {
            MostraInformacao(QStringLiteral("A data não pode ser superior a 31/12/2010."));
            Aborta();
        }
    };
    dataMovimento.aoMudar = [](TCampo& c) {
        TCampo& h = c.tabela().campo(kHistorico);
        if (c.comoData() == kDataSaldo && h.comoTexto() != kSaldo)
            h.defineTexto(kSaldo);
    };

    // Amounts typed are never negative; the balances worked out may be.
    const auto positivo = [this](TCampo& c) {
        // While Recalcula runs, the check is skipped, so the exit cost it computes is accepted
        // even when below zero.
        if (!recalculando_ && !c.vazio() && c.comoNumero() < 0) {
            MostraMensagem(janela_, MsgValorNegativo);
            Aborta();
        }
    };
    for (const QString& nome : {kEntradaQuant, kSaidaQuant}) {
        TCampo& c = t.campo(nome);
        c.aoDefinirTexto = [](TCampo& campo, const QString& texto) { DefineQuantidade(campo, texto); };
        c.aoValidar = positivo;
    }
    for (const QString& nome : {kEntradaCusto, kSaidaCusto}) {
        TCampo& c = t.campo(nome);
        c.aoDefinirTexto = [](TCampo& campo, const QString& texto) { DefineNumero(campo, texto); };
        c.aoValidar = positivo;
    }
    t.campo(kSaldoValor).aoDefinirTexto = [](TCampo& campo, const QString& texto) { DefineNumero(campo, texto); };

    // Shown cut, never rounded, to the decimals of the column.
    for (const QString& nome : {kEntradaQuant, kSaidaQuant, kSaldoQuant})
        t.campo(nome).aoObterTexto = TextoQuantidade;
    for (const QString& nome : {kEntradaCusto, kSaidaCusto, kSaldoValor})
        t.campo(nome).aoObterTexto = [](const TCampo& c) {
            return c.vazio() ? QString() : FormataCortado(c.comoNumero(), 2);
        };
    t.campo(kSaldoCmp).aoObterTexto = [](const TCampo& c) {
        return c.vazio() ? QString() : FormataCortado(c.comoNumero(), 4);
    };
}

void PlanilhaCustoMedio::leHistoricos()
{
    // The histories are reloaded on each Abre and kept in table order; TABPLANI is closed again
    // straight after.
    AbreTabela(*tabplani_, QStringLiteral("TABPLANI.DB"));
    historicos_.clear();
    for (tabplani_->primeiro(); !tabplani_->fim(); tabplani_->proximo())
        historicos_.append({tabplani_->campo(QStringLiteral("CD_CODIGO")).comoTexto(),
                            tabplani_->campo(QStringLiteral("NM_HISTORICO")).comoTexto()});
    tabplani_->fecha();
}

void PlanilhaCustoMedio::Abre()
{
    leHistoricos();
    AbreTabela(*planilha_, QStringLiteral("GC_PLANI.DB"));
    // Only rows with this CPF, item and species are shown.
    FiltraTabela(*planilha_,
                 FiltroTabela()
                     .com(QStringLiteral("NR_CPF"), QStringLiteral("="), cpf_)
                     .com(QStringLiteral("NR_ITEM"), QStringLiteral("="), nrItem_)
                     .com(QStringLiteral("CD_ESPECIE"), QStringLiteral("="), QString::number(especie_)));
    Recalcula();
}

void PlanilhaCustoMedio::gravaPendente()
{
    TTabela& t = *planilha_;
    // Nothing is saved when the table is closed or no row is being edited.
    if (!t.aberta() || t.estado() == EstadoTabela::Navegando)
        return;
    // A new row whose columns ColHistorico through ColSaidaCusto are all empty is dropped instead
    // of saved; the balance columns are not looked at.
    if (t.estado() == EstadoTabela::Inserindo) {
        bool vazia = true;
        for (int c = ColHistorico; c <= ColSaidaCusto; ++c)
            vazia = vazia && t.campo(CampoDaColuna(c)).vazio();
        if (vazia) {
            t.cancela();
            return;
        }
    }
    GravaPendente(t);
}

void PlanilhaCustoMedio::Fecha()
{
    if (!planilha_->aberta())
        return;
    // The pending edit is saved, or an empty new row dropped, before the table closes.
    gravaPendente();
    planilha_->fecha();
}

QString PlanilhaCustoMedio::historico() const { return planilha_->campo(kHistorico).comoTexto(); }

QDate PlanilhaCustoMedio::data() const { return planilha_->campo(kData).comoData(); }

bool PlanilhaCustoMedio::CelulaHabilitada(int coluna) const
{
    if (coluna == ColHistorico || coluna == ColData)
        return true;
    // An empty sheet with no row being inserted allows only history and date.
    if (!planilha_->aberta() || (planilha_->vazia() && planilha_->estado() == EstadoTabela::Navegando))
        return false;
    const QString h = historico();
    if (!data().isValid() || h.isEmpty())
        return false;
    // The exit cost and all balance columns are never editable, because Recalcula writes them.
    if (h == kSaldo || h == kAquisicao)
        return coluna == ColEntradaQuantidade || coluna == ColEntradaCusto;
    return h == kAlienacao && coluna == ColSaidaQuantidade;
}

void PlanilhaCustoMedio::Recalcula()
{
    TTabela& t = *planilha_;
    // Each t.grava() in the loop below fires depoisDeGravar; the flag turns those calls into
    // no-ops.
    if (recalculando_ || !t.aberta())
        return;
    if (t.estado() != EstadoTabela::Navegando) {
        // Writing the row brings the recalculation back here.
        gravaPendente();
        return;
    }
    const QScopedValueRollback<bool> guarda(recalculando_, true);
    const Marcador atual = t.marcador();
    t.suspendeControles();
    // On any exit, including a throw, an unsaved edit is cancelled, the row the user was on is
    // restored and the controls resume.
    const auto volta = qScopeGuard([&t, atual] {
        if (t.estado() != EstadoTabela::Navegando)
            t.cancela();
        t.vaiPara(atual);
        t.retomaControles();
    });
    Transacao transacao(t.diretorio());
    double quantidade = 0;
    double valor = 0;
    double custoAnterior = 0;
    // Worked example, in table order: a balance of 100 shares costing 1000 gives an average of 10.
    // Buying 50 for 800 gives 150 shares, 1800 and an average of 12. Selling 30 gives an exit cost
    // of 360, 120 shares, 1440, and the average stays 12.
    for (t.primeiro(); !t.fim(); t.proximo()) {
        t.edita();
        const QString h = historico();
        if (h == kSaldo || h == kAquisicao) {
            quantidade += t.campo(kEntradaQuant).comoNumero();
            valor += t.campo(kEntradaCusto).comoNumero();
            t.campo(kSaldoCmp).defineNumero(quantidade != 0 ? valor / quantidade : 0);
        } else {
            const double saida = t.campo(kSaidaQuant).comoNumero() * custoAnterior;
            t.campo(kSaidaCusto).defineNumero(saida);
            quantidade -= t.campo(kSaidaQuant).comoNumero();
            valor -= saida;
            t.campo(kSaldoCmp).defineNumero(custoAnterior);
        }
        // Only the stored quantity is rounded to a whole number; the running quantity keeps its
        // fractions.
        t.campo(kSaldoQuant).defineNumero(std::round(quantidade));
        t.campo(kSaldoValor).defineNumero(valor);
        // The next row's exit cost uses this row's average as stored.
        custoAnterior = t.campo(kSaldoCmp).comoNumero();
        t.grava();
    }
    transacao.confirma();
}

PlanilhaCustoMedio::Desfecho PlanilhaCustoMedio::pergunta(const QString& texto) const
{
    PedidoMensagem p;
    p.tipo = TipoCaixa::Informacao;
    p.texto = texto;
    p.botoes = BotaoSim | BotaoCancelar;
    p.botaoPadrao = BotaoSim;
    p.janela = janela_;
    // Cancel gives Cancela; Yes gives Permanece, which returns to the sheet.
    return ServicoMensagens::atual().mostra(p) == BotaoCancelar ? Desfecho::Cancela : Desfecho::Permanece;
}

PlanilhaCustoMedio::Desfecho PlanilhaCustoMedio::Transportar()
{
    TTabela& t = *planilha_;
    gravaPendente();
    const Marcador atual = t.marcador();
    int saldos = 0;
    Marcador ultimaAlienacao;
    t.suspendeControles();
    {
        const auto retoma = qScopeGuard([&t] { t.retomaControles(); });
        // Counts the balance rows and keeps a bookmark of the last alienation in table order.
        for (t.primeiro(); !t.fim(); t.proximo()) {
            const QString h = historico();
            if (h == kSaldo)
                ++saldos;
            else if (h == kAlienacao)
                ultimaAlienacao = t.marcador();
        }
        t.vaiPara(atual);
    }
    const QString semAlienacao =
        QStringLiteral("Não foi informada alienação em 2010. Deseja voltar à planilha para corrigir os dados?");
    // The checks run in this order: more than one balance, then no sale, then a negative balance
    // after the last sale, which only warns, then that sale's date, which must be in 2010. A sheet
    // with no balance row is not rejected here.
    if (saldos > 1)
        return pergunta(QStringLiteral("Existe mais de um Saldo. Deseja voltar à planilha para corrigir os  dados?"));
    if (!ultimaAlienacao.valido())
        return pergunta(semAlienacao);
    // The table is left on the last sale, which is the row CustoTransportado reads.
    t.vaiPara(ultimaAlienacao);
    if (t.campo(kSaldoQuant).comoNumero() < 0) {
        MostraAviso(QStringLiteral("Não pode haver saldo negativo. Verifique o preenchimento da planilha."));
        return Desfecho::Permanece;
    }
    const QDate d = data();
    if (!d.isValid())
        return Desfecho::Permanece;
    if (d.year() == 2010)
        return Desfecho::Transporta;
    return pergunta(semAlienacao);
}

// Reads the current row's average cost cut to 4 decimals, so 12.34567 gives 12.3456.
double PlanilhaCustoMedio::CustoTransportado() const { return CortaCasas(planilha_->campo(kSaldoCmp).comoNumero(), 4); }

QList<LinhaPlanilha> PlanilhaCustoMedio::Linhas()
{
    TTabela& t = *planilha_;
    QList<LinhaPlanilha> linhas;
    if (!t.aberta())
        return linhas;
    // Saving first, which can also trigger a recalculation, makes the snapshot include the row
    // being edited.
    gravaPendente();
    const Marcador atual = t.marcador();
    t.suspendeControles();
    const auto volta = qScopeGuard([&t, atual] {
        t.vaiPara(atual);
        t.retomaControles();
    });
    for (t.primeiro(); !t.fim(); t.proximo()) {
        LinhaPlanilha l;
        l.historico = historico();
        l.data = data();
        l.entradaQuantidade = Valor(t.campo(kEntradaQuant));
        l.entradaCusto = Valor(t.campo(kEntradaCusto));
        l.saidaQuantidade = Valor(t.campo(kSaidaQuant));
        l.saidaCusto = Valor(t.campo(kSaidaCusto));
        l.saldoQuantidade = Valor(t.campo(kSaldoQuant));
        l.saldoValor = Valor(t.campo(kSaldoValor));
        l.saldoCustoMedio = Valor(t.campo(kSaldoCmp));
        linhas << l;
    }
    return linhas;
}
