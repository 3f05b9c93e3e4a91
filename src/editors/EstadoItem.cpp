/*
 * Holds one item editor's data: the tables and month grids it creates, the labels it shows and the
 * computed result, all keyed by Cpf and NrItem. CarregaItem sets that key and runs Carrega, and
 * any failure unloads everything again. DescarregaItem resets labels, grids, tables, result and
 * grid controllers. Labels are kept in rotulos_ and reach the window only through rotuloMudou,
 * which is sent when a text changes and never while labels are dispensed. CriaLinhas has to follow
 * the grids' creation, and DefineResultado has to come before the calculation methods, because
 * those methods use resultado_ and LinhasDe's controllers directly.
 */
#include "editors/EstadoItem.h"

#include "editors/ConferenciaGradePrazo.h"
#include "editors/GradePrazo.h"
#include "editors/OperacoesGradePrazo.h"
#include "editors/TControlaLinhas.h"
#include "editors/TControlaNotebookMenu.h"
#include "engine/DatasCalculo.h"
#include "engine/LeituraCampos.h"
#include "engine/TBens.h"
#include "engine/TResultadosItem.h"
#include "shell/Convencoes.h"
#include "shell/Erros.h"
#include "shell/Valores.h"
#include "store/AcessoTabelas.h"
#include "store/Campo.h"
#include "store/FiltroContribuinte.h"
#include "store/ItensBens.h"
#include "store/Tabela.h"
#include "store/TabelasForm.h"
#include "store/Transacao.h"

#include <optional>

namespace {

// The item number that marks an item not yet numbered; it fits the two characters that NrItem
// keeps.
const QString kNovoItem = QStringLiteral("NV");

}  // namespace

EstadoItem::EstadoItem(int tipo, const QString& nomeObjeto, QObject* dono) : QObject(dono), tipo_(tipo)
{
    setObjectName(nomeObjeto);
}

EstadoItem::~EstadoItem()
{
    // The result object reads the tables; it goes before them.
    resultado_.reset();
}

QString EstadoItem::Natureza() const { return QString::number(tipo_); }

TTabela& EstadoItem::Tabela(const QString& nomeObjeto) const
{
    // Looks the table up by object name among this editor's tables. An unknown name throws
    // ErroZelt naming both the table and the editor.
    TTabela* t = ProcuraTabela(const_cast<EstadoItem*>(this), nomeObjeto);
    if (!t)
        throw ErroZelt(QStringLiteral("Tabela %1 não encontrada em %2").arg(nomeObjeto, objectName()));
    return *t;
}

TTabela& EstadoItem::TabelaItem() const
{
    // Kinds 1 and 2 each have their own item table; every other value uses TbGc_parti.
    switch (tipo_) {
    case 1: return Tabela(QStringLiteral("TbGc_imove"));
    case 2: return Tabela(QStringLiteral("TbGc_bmove"));
    default: return Tabela(QStringLiteral("TbGc_parti"));
    }
}

TTabela& EstadoItem::TabelaAlien() const { return Tabela(QStringLiteral("TbGc_alien")); }

TControlaLinhas* EstadoItem::LinhasDe(const GradePrazo& grade) const
{
    // Matches by grid identity. Returns null before CriaLinhas, after DescarregaItem, or for a
    // grid that belongs to another editor.
    for (const auto& l : linhas_)
        if (&l->Grade() == &grade)
            return l.get();
    return nullptr;
}

TTabela& EstadoItem::CriaTabela(const QString& nomeObjeto, const QString& arquivo, const QString& indice)
{
    auto* t = new TTabela(nomeObjeto, this);
    t->defineNomeTabela(arquivo);
    // The index is a ";"-separated list of fields with empty parts skipped, so "NR_CPF;;NR_ITEM"
    // gives two fields.
    if (!indice.isEmpty())
        t->defineIndice(indice.split(u';', Qt::SkipEmptyParts));
    const bool tabelaItem = nomeObjeto.compare(QStringLiteral("TbGc_imove"), Qt::CaseInsensitive) == 0 ||
        nomeObjeto.compare(QStringLiteral("TbGc_bmove"), Qt::CaseInsensitive) == 0 ||
        nomeObjeto.compare(QStringLiteral("TbGc_parti"), Qt::CaseInsensitive) == 0;
    if (tabelaItem) {
        // A new item takes the lowest free number of the taxpayer's items
        // of the kind, and the answers its kind starts with.
        t->antesDeInserir = [](TTabela& tabela) { ProximoNumeroItem(tabela); };
        // The number that NumeraNovoItem writes is not kept here; InsereNovoItemSePedido reads it
        // back from NR_ITEM.
        t->depoisDeInserir = [this](TTabela& tabela) {
            QString numero;
            NumeraNovoItem(tabela, Cpf, numero);
        };
    } else if (t->procuraCampo(QStringLiteral("NR_ITEM"))) {
        // Every other table keyed by item fills the taxpayer, item and kind on each new row from
        // the editor's current key.
        t->aoNovoRegistro = [this](TTabela& tabela) { PreencheChaves(tabela); };
    }
    tabelas_.push_back(t);
    return *t;
}

GradePrazo& EstadoItem::CriaGrade(const QString& nomeObjeto, int colunas)
{
    auto* g = new GradePrazo(nomeObjeto, colunas, this);
    grades_.push_back(g);
    return *g;
}

void EstadoItem::DeclaraRotulos(const std::vector<RotuloFigura>& figuras, const QMap<QString, QString>& textos)
{
    rotulosFiguras_ = figuras;
    // Every figure label starts as "0,00". The explicit texts are inserted afterwards, so they win
    // for a name present in both. Because rotulos_ starts equal to these, setting a label to its
    // initial text sends no signal.
    for (const RotuloFigura& r : figuras)
        rotulosIniciais_.insert(QString::fromLatin1(r.nome), QStringLiteral("0,00"));
    for (auto it = textos.cbegin(); it != textos.cend(); ++it)
        rotulosIniciais_.insert(it.key(), it.value());
    rotulos_ = rotulosIniciais_;
}

void EstadoItem::DispensaRotulos(bool dispensa)
{
    // Labels go back to their initial texts before the flag is set, because VoltaRotulosIniciais
    // and DefineRotulo do nothing once it is set.
    if (dispensa)
        VoltaRotulosIniciais();
    rotulosDispensados_ = dispensa;
}

void EstadoItem::VoltaRotulosIniciais()
{
    if (rotulosDispensados_)
        return;
    for (auto it = rotulosIniciais_.cbegin(); it != rotulosIniciais_.cend(); ++it)
        DefineRotulo(it.key(), it.value());
}

void EstadoItem::DefineRotulo(const QString& nome, const QString& texto)
{
    if (rotulosDispensados_)
        return;
    // operator[] adds an unknown name with empty text, so such a label is signalled only when its
    // new text is not empty.
    QString& atual = rotulos_[nome];
    if (atual == texto)
        return;
    atual = texto;
    Q_EMIT rotuloMudou(nome, texto);
}

void EstadoItem::AcompanhaDescricao(const QString& campo)
{
    // Assigns the field's change handler, so the description label follows every change to that
    // field's text.
    TabelaItem().campo(campo).aoMudar = [this](TCampo& c) {
        DefineRotulo(QStringLiteral("LaDescricao"), c.comoTexto());
    };
}

void EstadoItem::MostraFigura(const RotuloFigura& rotulo)
{
    DefineRotulo(QString::fromLatin1(rotulo.nome), TextoRotulo(figuras_.*rotulo.figura, rotulo.formato));
}

void EstadoItem::MostraFiguras(const FigurasItem& figuras)
{
    figuras_ = figuras;
    if (rotulosDispensados_)
        return;
    for (const RotuloFigura& r : rotulosFiguras_)
        MostraFigura(r);
}

void EstadoItem::DefineFigura(double FigurasItem::*figura, double valor)
{
    figuras_.*figura = valor;
    if (rotulosDispensados_)
        return;
    for (const RotuloFigura& r : rotulosFiguras_)
        if (r.figura == figura)
            MostraFigura(r);
}

QString EstadoItem::RetornaExclusivoVista() { return FormataValor(RendimentoExclusivoVista()); }

void EstadoItem::PreencheChaves(TTabela& tabela)
{
    tabela.campo(QStringLiteral("NR_CPF")).defineTexto(Cpf);
    tabela.campo(QStringLiteral("NR_ITEM")).defineTexto(NrItem);
    if (TCampo* natureza = tabela.procuraCampo(QStringLiteral("CD_NATUR")))
        natureza->defineTexto(Natureza());
}

void EstadoItem::CarregaItem(const QString& cpf, const QString& item)
{
    // A previous item is unloaded first. EntradaValida is reset so that a cell refused in that
    // item does not block this one.
    if (Carregado())
        DescarregaItem();
    EntradaValida = true;
    Cpf = cpf.left(14);
    NrItem = item.left(2);
    try {
        Carrega();
        // The instalment page's figures read the month grids, which the
        // loading fills after it has computed the item.
        if (!gradesDispensadas_)
            MostraResultados();
    } catch (...) {
        // Any failure leaves no half-loaded item: everything is unloaded, then the error goes on
        // to the caller.
        DescarregaItem();
        throw;
    }
}

void EstadoItem::DescarregaItem()
{
    figuras_ = {};
    // Labels return to their initial texts before grids and tables are emptied. Once linhas_ is
    // cleared, LinhasDe yields null until CriaLinhas runs again.
    VoltaRotulosIniciais();
    for (GradePrazo* g : grades_)
        g->LimpaCelulas();
    FechaTabelasForm(this);
    resultado_.reset();
    fichas_.reset();
    linhas_.clear();
    Cpf.clear();
    NrItem.clear();
}

void EstadoItem::DefineResultado(std::unique_ptr<TResultadosItem> resultado) { resultado_ = std::move(resultado); }

void EstadoItem::DefineFichas(std::unique_ptr<TControlaNotebookMenu> fichas) { fichas_ = std::move(fichas); }

void EstadoItem::AbreTabelas(const QStringList& referencias)
{
    // A new item has no number yet: its tables open on the taxpayer.
    const bool novo = NrItem == kNovoItem;
    // Only tables not yet open that have NR_CPF get a filter: by taxpayer alone for a new item,
    // otherwise by taxpayer, kind and item.
    for (TTabela* t : tabelas_)
        if (!t->aberta() && t->procuraCampo(QStringLiteral("NR_CPF"))) {
            if (novo)
                ::FiltraContribuinte(*t, Cpf);
            else
                ::FiltraItem(*t, Cpf, Natureza(), NrItem);
        }
    if (!AbreTabelasEditor(this, tipo_))
        Aborta();
    // Referenced tables open on their own table name without an item filter; an unknown name
    // throws from Tabela.
    for (const QString& nome : referencias) {
        TTabela& t = Tabela(nome);
        if (!t.aberta())
            AbreTabela(t, t.nomeTabela());
    }
}

void EstadoItem::FiltraContribuinte(TTabela& tabela) { ::FiltraContribuinte(tabela, Cpf); }

void EstadoItem::FiltraItem(TTabela& tabela)
{
    // Tables opened on the item already show just its rows.
    if (tabela.filtrado() && tabela.filtro() == FiltroDoItem(tabela.nomeTabela(), Cpf, Natureza(), NrItem).texto())
        tabela.primeiro();
    else
        ::FiltraItem(tabela, Cpf, Natureza(), NrItem);
}

void EstadoItem::InsereNovoItemSePedido()
{
    // Runs only for an item marked kNovoItem; the item table's insert hooks choose and write its
    // number.
    if (NrItem != kNovoItem)
        return;
    TTabela& item = TabelaItem();
    // The numbering looks for the lowest free number among the taxpayer's items.
    FiltraContribuinte(item);
    // The item row and the GC_APURA row of real estate and movable goods
    // exist together or not at all: an item row alone, left by a crash
    // before the other was written, is a numbered item no editor can show.
    Transacao transacao(item.diretorio());
    item.acrescenta();
    // The number set by the hooks is read back. An empty number throws before confirma is reached.
    const QString numero = item.campo(QStringLiteral("NR_ITEM")).comoTexto();
    if (numero.isEmpty())
        throw ErroZelt(QStringLiteral("Novo item de %1 sem número").arg(item.nomeTabela()));
    // NrItem takes the new number before the TbGc_apura row is added, because PreencheChaves
    // copies NrItem into that row.
    NrItem = numero;
    GravaPendente(item);
    if (TTabela* apuracao = ProcuraTabela(this, QStringLiteral("TbGc_apura"))) {
        // New rows of the item's tables get its key (PreencheChaves).
        apuracao->acrescenta();
        GravaPendente(*apuracao);
    }
    transacao.confirma();
}

void EstadoItem::CriaLinhas()
{
    // Makes one controller per grid, in creation order, replacing any from before.
    linhas_.clear();
    for (GradePrazo* g : grades_)
        linhas_.push_back(std::make_unique<TControlaLinhas>(*g));
}

std::pair<int, int> EstadoItem::AnoMesAlienacao(TTabela& tabela) const
{
    const QDate data = DataOuVazia(LeData(tabela, QStringLiteral("DT_ALIEN")));
    return {data.year(), data.month()};
}

void EstadoItem::DefineParadasPercentual(GradePrazo& grade, int anoAlienacao)
{
    // Column 0 is never a tab stop. Column 2, which EscrevePercentualGanho fills, is one except
    // for a sale in 2010.
    grade.DefineParadaTab(0, false);
    grade.DefineParadaTab(2, anoAlienacao != 2010);
}

void EstadoItem::GravaPercentualDiferimento(double percentual)
{
    TTabela& alien = TabelaAlien();
    // Mostly every receipt holds it already: the guard begins with the first write.
    std::optional<Transacao> transacao;
    // A transaction opens only at the first row that needs writing, so when every row is already
    // equal nothing is written or confirmed. An empty PC_DIFER always counts as different.
    for (alien.primeiro(); !alien.fim(); alien.proximo()) {
        // Rewriting an equal value would only cost a write.
        if (!alien.campo(QStringLiteral("PC_DIFER")).vazio() &&
            IguaisAproximado(LeNumero(alien, QStringLiteral("PC_DIFER")), percentual))
            continue;
        if (!transacao)
            transacao.emplace(alien.diretorio());
        alien.edita();
        alien.campo(QStringLiteral("PC_DIFER")).defineNumero(percentual);
        alien.grava();
    }
    if (transacao)
        transacao->confirma();
}

void EstadoItem::PreencheGradeCarregada(GradePrazo& grade)
{
    // Needs resultado_ set and CriaLinhas already run. With grids dispensed, nothing is filled.
    if (!gradesDispensadas_)
        PreencheGrade(grade, *resultado_, *LinhasDe(grade));
}

void EstadoItem::CalculaCarregado()
{
    if (aoAbrirItem)
        aoAbrirItem(*this);
    TResultadosItem& r = *resultado_;
    r.DefineItem(NrItem);
    r.Calcula();
    // For a non-exempt 2010 instalment sale, the gain percentage is written to the receipts, then
    // the instalments and taxable gain are computed again. Other items keep the first calculation.
    if (GravaDiferimentoAoCarregar() && r.ObtemAnoAlienacao() == 2010 && r.ObtemAPrazo() && !r.ObtemIsento()) {
        GravaPercentualDiferimento(PercentualGanho());
        r.CalculaPrestacoes();
        r.CalculaGanhoTributavel();
    }
    MostraResultados();
    AjustaFichas();
}

void EstadoItem::Recalcula()
{
    if (!Carregado())
        return;
    resultado_->Calcula();
    MostraResultados();
}

void EstadoItem::AjustaFichas()
{
    const int prazo = PaginaPrazo();
    const bool ano2010 = resultado_->ObtemAnoAlienacao() == 2010;
    // Outside 2010 the instalment group is disabled, and only 0 and prazo are passed on. In 2010
    // the instalment page is enabled only for a non-exempt instalment sale, and in that case the
    // page after it is switched off.
    DefineGrupoPrazoHabilitado(ano2010);
    if (!ano2010) {
        fichas_->HabilitaFichas({0, prazo});
        return;
    }
    // Every page up to the cash page, but the instalment page.
    fichas_->HabilitaFichas({0, 1, prazo - 1, prazo + 1});
    if (!EhIsento() && resultado_->ObtemAPrazo()) {
        fichas_->HabilitaFichas({prazo});
        fichas_->DesabilitaFichas({prazo + 1}, TControlaNotebook::kDesliga);
    }
}

void EstadoItem::DefineGrupoPrazoHabilitado(bool habilitado)
{
    if (grupoPrazoHabilitado_ == habilitado)
        return;
    grupoPrazoHabilitado_ = habilitado;
    Q_EMIT gruposMudaram();
}

void EstadoItem::EscrevePercentualGanho()
{
    const QString percentual = FormataValor(PercentualGanho());
    // Every grid's column 2 gets the same percentage, but only the visible grid is recomputed.
    for (GradePrazo* g : grades_)
        PreencheColuna(*g, 2, percentual, *LinhasDe(*g));
    RecalculaGrade(GradeVisivel(), *LinhasDe(GradeVisivel()));
}

void EstadoItem::PreparaGradePrazo()
{
    Linhas()->SelecionaPrimeiraLinha();
    if (resultado_->ObtemAnoAlienacao() == 2010)
        EscrevePercentualGanho();
    DefineFigura(&FigurasItem::exclusivoPrazo, ValorExclusivoPrazo(SgPrazo()));
}

void EstadoItem::GravaAoDesativar()
{
    if (!Carregado())
        return;
    // The order is: empty rows dropped, form tables saved, the 2010 percentage rewritten, the
    // visible grid saved to TbGc_alien under the item key, the form tables saved again after the
    // grid's writes, and finally the collection recalculates the item.
    DescartaLinhasVazias();
    GravaTabelasForm(this);
    if (resultado_->ObtemAnoAlienacao() == 2010)
        EscrevePercentualGanho();
    GravaGrade(GradeVisivel(), TabelaAlien(), Cpf, NrItem, Natureza());
    GravaTabelasForm(this);
    CalculaNaColecao();
}

void EstadoItem::FichasAposIsencoes()
{
    const int prazo = PaginaPrazo();
    const int opcoes = TControlaNotebook::kDesliga | TControlaNotebook::kLimpaDados;
    // IN_PRAZO "S" marks an instalment sale; anything else, empty included, is handled as the
    // other case.
    const bool aPrazo = LeTexto(TabelaItem(), QStringLiteral("IN_PRAZO")) == QLatin1String("S");
    // When the item is exempt or not on instalments, the instalment page is switched off with its
    // data cleared and the next page is enabled. Otherwise the reverse happens.
    if (EhIsento() || !aPrazo) {
        fichas_->DesabilitaFichas({prazo}, opcoes);
        fichas_->HabilitaFichas({prazo + 1});
    } else {
        fichas_->HabilitaFichas({prazo});
        fichas_->DesabilitaFichas({prazo + 1}, opcoes);
    }
}

void EstadoItem::CalculaNaColecao()
{
    // Nothing happens when the editor has no collection.
    if (TBens* colecao = Colecao())
        colecao->CalculaItem(NrItem);
}
