/*
 * Builds the editor of an alienated company holding over an EstadoItemParticipacao state: five
 * pages (identification, a grid of acquisition costs, the gain computation, and the instalment and
 * cash tax pages from shared base-class builders) under four tab titles. The field rules are wired
 * by LigaEventosParticipacao over the state. The window adds the withholding rows, whose
 * visibility follows the state's especieMudou signal, and hands the average cost from the
 * spreadsheet into the cost grid. VinculaEntradas binds the combo, radio group and grid to the
 * state's tables. PaginaMostrada then sets each page's title and focus and asks the state to
 * prepare it.
 */
#include "editors/janelas/TFoGanparti.h"

#include "editors/EstadoItemParticipacao.h"
#include "editors/EventosParticipacao.h"
#include "editors/janelas/FocaProximoControle.h"
#include "editors/janelas/TDBLookupCombo.h"
#include "editors/janelas/TDBRadioGroup.h"
#include "editors/janelas/TFoPlanilhaCustoMedio.h"
#include "editors/janelas/TGCGrid.h"
#include "editors/janelas/TGradeMeses.h"
#include "engine/LeituraCampos.h"
#include "shell/ServicoMensagens.h"
#include "shell/Valores.h"
#include "shell/janelas/comum/Escala.h"
#include "store/AcessoTabelas.h"
#include "store/Campo.h"
#include "store/Tabela.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Object names by which the item table and the table of cost rows are looked up through the
// state's Tabela.
const QString kParti = QStringLiteral("TbGc_parti");
const QString kQuota = QStringLiteral("TbGc_quota");

}  // namespace

TFoGanparti::TFoGanparti(QWidget* lista)
    : TFoEditorBem(new EstadoItemParticipacao,
                   {"Identificação", "Custo de Aquisição", "Apuração", "Cálculo do Imposto"},
                   {"&Identificação", "&Custo de Aquisição", "&Apuração", "Cá&lculo do Imposto"}, lista)
{
    QWidget* prazo = CriaPaginaPrazo();
    // The extra rows go into the calculation form. All four widgets are kept in retencao_, so
    // mostraRetencao can show or hide them together.
    QWidget* calculo = CriaPaginaCalculo(kParti, [this](QFormLayout* f) {
        auto* fonte = new QLabel(QStringLiteral("Imp. renda na fonte (Lei nº 11.033, de 2004)"), this);
        fonte->setObjectName(QStringLiteral("LbImpFonte"));
        TDBEdit* e = CriaEdit(kParti, QStringLiteral("VR_IMP_RENDA_FONTE"), TDBEdit::Formato::Valor);
        e->DefineRotulo(fonte);
        e->setToolTip(QStringLiteral("Imposto de renda retido na fonte."));
        e->setMaximumWidth(Escala(this, 180));
        f->addRow(fonte, e);
        auto* apos = new QLabel(QStringLiteral("Imposto devido após compensação"), this);
        apos->setObjectName(QStringLiteral("LbImpDevidoAposComp"));
        QLabel* valor = CriaRotuloValor(QStringLiteral("LaTotImpDevidoAposComp"));
        valor->setAccessibleName(apos->text());
        f->addRow(apos, valor);
        retencao_ = {fonte, e, apos, valor};
    });
    // This order fixes the page indices 0 to 4 that PaginaMostrada switches on.
    AdicionaPaginas({paginaIdentificacao(), paginaCusto(), paginaApuracao(), prazo, calculo});
    MontaJanela();
    EstadoItemParticipacao& e = EstadoParticipacao();
    // The callback moves focus to the next control when the events ask for it.
    LigaEventosParticipacao(e, this, [this] { FocaProximoControle(this); });
    // A change of kind re-evaluates whether the withholding rows show.
    connect(&e, &EstadoItemParticipacao::especieMudou, this, &TFoGanparti::mostraRetencao);
}

EstadoItemParticipacao& TFoGanparti::EstadoParticipacao() const
{
    // The constructor hands the base an EstadoItemParticipacao, so this cast holds for every
    // window of this class.
    return static_cast<EstadoItemParticipacao&>(Estado());
}

QWidget* TFoGanparti::paginaIdentificacao()
{
    auto* pagina = new QWidget(this);
    QGroupBox* adquirente = CriaGrupoAdquirente(kParti, pagina);

    auto* sociedade = new QGroupBox(QStringLiteral("Especificação da participação societária"), pagina);
    auto* fs = new QFormLayout(sociedade);
    LinhaEdit(fs, QStringLiteral("Nome da &Sociedade"), kParti, QStringLiteral("NM_SOC"), TDBEdit::Formato::Texto);
    LinhaEdit(fs, QStringLiteral("CNPJ da Socie&dade"), kParti, QStringLiteral("NR_SOC"), TDBEdit::Formato::CpfCnpj,
              200)
        ->DefineMaximoDigitado(14);
    auto* cidadeUf = new QHBoxLayout;
    TDBEdit* cidade = CriaEdit(kParti, QStringLiteral("NM_CIDADE"), TDBEdit::Formato::Texto);
    auto* rotuloCidade = new QLabel(QStringLiteral("&Município"), sociedade);
    cidade->DefineRotulo(rotuloCidade);
    uf_ = new TDBLookupCombo(sociedade);
    uf_->setObjectName(QStringLiteral("DBLoPs_sg_uf"));
    auto* rotuloUf = new QLabel(QStringLiteral("&UF"), sociedade);
    uf_->DefineRotulo(rotuloUf);
    uf_->DefineLarguraLista(Escala(this, 230));
    uf_->setMinimumWidth(Escala(this, 70));
    cidadeUf->addWidget(cidade, 1);
    cidadeUf->addSpacing(Escala(this, 12));
    cidadeUf->addWidget(rotuloUf);
    cidadeUf->addWidget(uf_);
    fs->addRow(rotuloCidade, cidadeUf);

    auto* condicoes = new QGroupBox(QStringLiteral("Condições da alienação"), pagina);
    auto* fc = new QFormLayout;
    LinhaEdit(fc, QStringLiteral("Data de a&lienação"), kParti, QStringLiteral("DT_ALIEN"), TDBEdit::Formato::Data,
              120);
    LinhaEdit(fc, QStringLiteral("&Valor de alienação(R$)"), kParti, QStringLiteral("VR_ALIEN"),
              TDBEdit::Formato::Valor, 180);
    // The three answers store "A", "F" and "Q" in the item's field; VinculaEntradas binds it to
    // IN_ESPECIE.
    especie_ = new TDBRadioGroup(QStringLiteral("Qual a espécie de participação societária?"),
                                 {QStringLiteral("Ações"), QStringLiteral("F.I.I."), QStringLiteral("Quotas/Outros")},
                                 {QStringLiteral("A"), QStringLiteral("F"), QStringLiteral("Q")}, condicoes, 3);
    especie_->setObjectName(QStringLiteral("DBRGEspecie"));
    auto* perguntas = new QHBoxLayout;
    perguntas->addWidget(CriaGrupoPrazo(QStringLiteral("A alienação foi a prazo/prestação?"), condicoes), 1);
    perguntas->addWidget(especie_, 2);
    auto* lc = new QVBoxLayout(condicoes);
    lc->addLayout(fc);
    lc->addLayout(perguntas);

    auto* layout = new QVBoxLayout(pagina);
    layout->addWidget(adquirente);
    layout->addWidget(sociedade);
    layout->addWidget(condicoes);
    layout->addStretch(1);
    return pagina;
}

QWidget* TFoGanparti::paginaCusto()
{
    auto* pagina = new QWidget(this);
    custos_ = new TGCGrid(pagina);
    custos_->setObjectName(QStringLiteral("DBGrPs_quota"));
    custos_->setAccessibleName(QStringLiteral("Custo de aquisição das ações ou quotas alienadas"));
    custos_->DefineEnterComoTab(true);
    // The cost of a row is worked out from its quantity and unit cost.
    custos_->aoHabilitarCelula = [](int coluna, bool& habilitada) {
        // Index 3 is VR_CUSTO in the column list given in VinculaEntradas; reordering those
        // columns means moving this index too.
        if (coluna == 3)
            habilitada = false;
    };
    especies_ = new QLabel(pagina);
    especies_->setObjectName(QStringLiteral("LaEspecies"));
    especies_->setWordWrap(true);
    planilha_ = new QPushButton(QStringLiteral("Planilha de custo &médio"), pagina);
    planilha_->setObjectName(QStringLiteral("BtPlanilha"));
    planilha_->setToolTip(QStringLiteral("Apura o custo médio ponderado da espécie da linha em uma planilha."));
    planilha_->setAutoDefault(false);
    // The button opens the spreadsheet itself and commits what it returns.
    connect(planilha_, &QPushButton::clicked, this, [this] { transportaCustoMedio(false); });
    // Entering column 2, VR_PONDER, only offers the computed average. No warning and no commit
    // follow from that path.
    connect(custos_, &TGCGrid::celulaEntrada, this, [this] {
        if (custos_->ColunaAtual() == 2)
            transportaCustoMedio(true);
    });
    auto* f = new QFormLayout;
    f->setLabelAlignment(Qt::AlignRight);
    LinhaValor(f, QStringLiteral("Total do custo de aquisição em reais"), QStringLiteral("LaTotPs_Custo"));
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(planilha_, 0, Qt::AlignTop);
    rodape->addStretch(1);
    rodape->addLayout(f);
    auto* layout = new QVBoxLayout(pagina);
    layout->addWidget(custos_, 1);
    layout->addWidget(especies_);
    layout->addLayout(rodape);
    return pagina;
}

QWidget* TFoGanparti::paginaApuracao()
{
    auto* pagina = new QWidget(this);
    auto* f = new QFormLayout;
    f->setLabelAlignment(Qt::AlignRight);
    LinhaValor(f, QStringLiteral("Valor da alienação"), QStringLiteral("LaTotPs_Vr_Alien"));
    LinhaValor(f, QStringLiteral("Custo de aquisição"), QStringLiteral("LaTotPs_vr_custo"));
    LinhaValor(f, QStringLiteral("Ganho de capital - Resultado 1"), QStringLiteral("LaTotPs_vr_result1"));
    auto* layout = new QVBoxLayout(pagina);
    layout->addLayout(f);
    layout->addStretch(1);
    return pagina;
}

// Fills VR_PONDER of the current cost row from the average cost of its kind. In offered mode the
// value comes from ObtemCustoMedio and stays uncommitted; otherwise the spreadsheet opens, a
// missing kind raises a warning, and the row is committed through GravaPendente. Nothing happens
// while the cost table is closed.
void TFoGanparti::transportaCustoMedio(bool oferecido)
{
    EstadoItemParticipacao& e = EstadoParticipacao();
    TTabela& quota = e.Tabela(kQuota);
    if (!quota.aberta())
        return;
    // No current row at all: the table is empty and not inserting. A row being inserted into an
    // empty table does not count.
    const bool semLinha = quota.vazia() && quota.estado() == EstadoTabela::Navegando;
    // The spreadsheet belongs to a kind: a row without one has none to open.
    if (semLinha || quota.campo(QStringLiteral("CD_ESPECIE")).vazio()) {
        if (!oferecido)
            MostraAviso(QStringLiteral("Informe a espécie de participação societária da linha antes de abrir a "
                                       "planilha de custo médio."));
        return;
    }
    const int especie = quota.campo(QStringLiteral("CD_ESPECIE")).comoInteiro();
    const QString sociedade = LeTexto(e.TabelaItem(), QStringLiteral("NM_SOC"));
    const double custo = oferecido ? ObtemCustoMedio(e.ObtemCpf(), e.ObtemNrItem(), especie, sociedade, this)
                                   : AbrePlanilhaCustoMedio(e.ObtemCpf(), e.ObtemNrItem(), especie, sociedade, this);
    // A -1 return means nothing to transfer, so the row stays untouched.
    if (IguaisAproximado(custo, -1))
        return;
    // The row goes into edit first, so the field can take the new number.
    if (quota.estado() == EstadoTabela::Navegando)
        quota.edita();
    quota.campo(QStringLiteral("VR_PONDER")).defineNumero(custo);
    // Only the spreadsheet path commits; the offered value stays pending in the row for the user
    // to finish in the grid.
    if (!oferecido)
        GravaPendente(quota);
    // Repaints the grid so the new unit cost shows at once.
    custos_->viewport()->update();
}

void TFoGanparti::VinculaEntradas()
{
    EstadoItemParticipacao& e = EstadoParticipacao();
    TTabela& parti = e.TabelaItem();
    uf_->Vincula(&parti, QStringLiteral("SG_UF"));
    // The combo stores SG_UF in the item and lists NM_UF from TbTabuf.
    uf_->DefineLista(&e.Tabela(QStringLiteral("TbTabuf")), QStringLiteral("SG_UF"), {QStringLiteral("NM_UF")});
    especie_->Vincula(&parti, QStringLiteral("IN_ESPECIE"));
    custos_->Vincula(
        &e.Tabela(kQuota),
        {{QStringLiteral("CD_ESPECIE"), QStringLiteral("Espécie de participação~societária")},
         {QStringLiteral("QT_ALIEN"), QStringLiteral("Quantidade de quotas/~ações alienadas"), Qt::AlignRight},
         {QStringLiteral("VR_PONDER"), QStringLiteral("Custo médio pond./~unitário em Reais"), Qt::AlignRight},
         {QStringLiteral("VR_CUSTO"), QStringLiteral("Custo total de~aquisição em Reais"), Qt::AlignRight, true}});
    custos_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Syncs the withholding rows with the freshly loaded item, before any species change fires.
    mostraRetencao();
}

void TFoGanparti::mostraRetencao()
{
    const bool visivel = EstadoParticipacao().RetencaoVisivel();
    for (QWidget* w : retencao_)
        w->setVisible(visivel);
}

// Indices follow the order of AdicionaPaginas in the constructor.
void TFoGanparti::PaginaMostrada(int pagina)
{
    EstadoItemParticipacao& e = EstadoParticipacao();
    switch (pagina) {
    case 0:
        PreparaPagina(QStringLiteral("Participações Societárias - Identificação"), Edit(QStringLiteral("NM_ADQUIR")));
        break;
    case 1:
        // The kinds are filtered before their text is read into the label under the grid.
        e.FiltraEspecies();
        especies_->setText(e.TextoEspecies());
        PreparaPagina(QStringLiteral("Participações Societárias - Apuração do custo de aquisição"), custos_);
        break;
    case 2: PreparaPagina(QStringLiteral("Participações Societárias - Apuração do ganho de capital"), nullptr); break;
    case 3:
        PreparaPagina(QStringLiteral("Participações Societárias - Alienação a prazo/prestação e cálculo do imposto"),
                      Meses());
        e.PreparaPaginaPrazo();
        break;
    case 4:
        // Visibility is settled before focus is chosen, so the focused edit is always a visible
        // one: the withholding edit when shown, otherwise VR_IMPOSTO.
        mostraRetencao();
        PreparaPagina(QStringLiteral("Participações Societárias - Alienação à vista e cálculo do imposto"),
                      Edit(e.RetencaoVisivel() ? QStringLiteral("VR_IMP_RENDA_FONTE") : QStringLiteral("VR_IMPOSTO")));
        e.PreparaPaginaCalculo();
        if (e.EhIsento())
            InformaIsencao();
        break;
    default: break;
    }
}

// Takes the item before the CPF, the reverse of AbreEditorImovel. A new window is created for each
// call and handed to AbreEditorItem.
bool AbreEditorParticipacao(const QString& nrItem, const QString& cpf, QWidget* lista)
{
    return AbreEditorItem(new TFoGanparti(lista), nrItem, cpf);
}
