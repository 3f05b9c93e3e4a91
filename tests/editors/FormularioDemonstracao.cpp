/*
 * Builds a test form from the editor framework over an EstadoItemImovel. The constructor creates
 * the five pages, hands them to TNavegacaoFichas, wires its callbacks and the state's signals, and
 * installs the field events. Carrega must then be called to load an item and bind each input to
 * its table and field. Inputs made by edit and value labels made by rotuloValor are kept in maps
 * by field and label name, and Carrega and mostraRotulos walk those maps.
 */
#include "FormularioDemonstracao.h"

#include "editors/AlteracoesItem.h"
#include "editors/EstadoItemImovel.h"
#include "editors/EventosDesdobramento.h"
#include "editors/TratadoresCampos.h"
#include "editors/janelas/CabecalhoEditor.h"
#include "editors/janelas/FocaProximoControle.h"
#include "editors/janelas/TDBComboLista.h"
#include "editors/janelas/TDBEdit.h"
#include "editors/janelas/TDBGrade.h"
#include "editors/janelas/TDBLookupCombo.h"
#include "editors/janelas/TDBMemo.h"
#include "editors/janelas/TDBRadioGroup.h"
#include "editors/janelas/TFoDialcoef.h"
#include "editors/janelas/TGCGrid.h"
#include "editors/janelas/TGradeMeses.h"
#include "editors/janelas/TNavegacaoFichas.h"
#include "shell/Convencoes.h"
#include "shell/janelas/comum/TrataEnter.h"
#include "store/Campo.h"
#include "store/CamposEntrada.h"
#include "store/Tabela.h"
#include "store/TabelasForm.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const QStringList kOperacoes = {"Venda",
                                "Permuta com recebimento de torna",
                                "Desapropriação",
                                "Dação em Pagamento",
                                "Doação",
                                "Proc. Causa Própria",
                                "Prom. Compra e Venda",
                                "Cessão de Direitos",
                                "Outros"};

QLabel* Rotulo(const QString& texto, QWidget* pai) { return new QLabel(texto, pai); }

}  // namespace

FormularioDemonstracao::FormularioDemonstracao(QWidget* pai)
    : QWidget(pai), estado_(new EstadoItemImovel(this)), menu_(new QMenuBar(this)),
      navegacao_(new TNavegacaoFichas(1, {"Identificação", "Apuração", "Redução", "Cálculo do Imposto"}, this))
{
    setObjectName("FoDemonstracao");
    setWindowTitle(TituloIdentificacao("1"));
    navegacao_->CriaMenuFichas(menu_, {"&Identificação", "&Apuração", "&Redução", "Cá&lculo do Imposto"});
    // Five pages go in for four captions, and the order sets the indexes the callbacks below test:
    // 0 is the identification page and 3 is the instalment page, which paginaMudou prepares when
    // it is shown.
    for (QWidget* pagina : {paginaIdentificacao(), paginaApuracao(), paginaReducao(), paginaPrazo(), paginaCalculo()})
        navegacao_->AdicionaPagina(pagina);

    const CabecalhoEditor cabecalho(this);
    // The header's labels are kept so that mostraRotulos and the TX_BEM change handler can set
    // their text later.
    lbItem_ = cabecalho.item();
    laDescricao_ = cabecalho.descricao();
    cabecalho.MontaJanela(menu_, navegacao_);

    navegacao_->validaSaida = [this](int pagina) {
        // Only leaving page 0 runs the hook, and only when a test has set it.
        if (pagina == 0 && saidaDaIdentificacao)
            saidaDaIdentificacao();
    };
    navegacao_->gravaTabelas = [this] { GravaTabelasForm(estado_); };
    connect(navegacao_, &TNavegacaoFichas::paginaMudou, this, [this](int pagina) {
        // QMap's operator[] inserts 0 the first time a page shows up, so the first showing counts
        // as 1.
        ++paginasMostradas[pagina];
        if (pagina == 3)
            estado_->PreparaPaginaPrazo();
    });
    connect(estado_, &EstadoItem::rotuloMudou, this, [this](const QString& nome, const QString& texto) {
        // Only labels made by rotuloValor are in rotulos_; for any other name value() gives null
        // and the change is ignored.
        if (QLabel* r = rotulos_.value(nome))
            r->setText(texto);
    });
    // The instalment question is enabled whenever the state reports its groups changed, and
    // Carrega sets it once after loading.
    connect(estado_, &EstadoItem::gruposMudaram, this, [this] { prazo_->setEnabled(estado_->GrupoPrazoHabilitado()); });
    ligaEventos();
}

FormularioDemonstracao::~FormularioDemonstracao() = default;

TDBEdit* FormularioDemonstracao::edit(const QString& campo, int formato)
{
    // The int is cast back to TDBEdit::Formato; callers pass int(TDBEdit::Formato::...).
    auto* e = new TDBEdit(this, TDBEdit::Formato(formato));
    e->setObjectName(campo);
    // Registering the edit by field name lets Carrega bind it and Edit() find it. A repeated name
    // would replace the earlier entry.
    edits_.insert(campo, e);
    return e;
}

QLabel* FormularioDemonstracao::rotuloValor(const QString& nome)
{
    // The label reads "0,00" until mostraRotulos or rotuloMudou puts in the state's text.
    auto* r = new QLabel("0,00", this);
    r->setObjectName(nome);
    r->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    r->setFrameShape(QFrame::Panel);
    r->setFrameShadow(QFrame::Sunken);
    r->setMinimumWidth(120);
    rotulos_.insert(nome, r);
    return r;
}

QWidget* FormularioDemonstracao::paginaIdentificacao()
{
    auto* pagina = new QWidget(this);
    auto* adquirente = new QGroupBox("Adquirente", pagina);
    auto* fa = new QFormLayout(adquirente);
    const auto linha = [](QFormLayout* f, const QString& texto, TDBEdit* e) {
        // The label is created under the edit's parent, the form. It moves under the group box,
        // with the edit, once the row is added to a layout installed on that box.
        QLabel* r = Rotulo(texto, e->parentWidget());
        e->DefineRotulo(r);
        f->addRow(r, e);
    };
    linha(fa, "&Nome", edit("NM_ADQUIR", int(TDBEdit::Formato::Texto)));
    linha(fa, "CPF/CN&PJ", edit("NR_ADQUIR", int(TDBEdit::Formato::CpfCnpj)));

    auto* imovel = new QGroupBox("Dados do imóvel", pagina);
    auto* fi = new QFormLayout(imovel);
    linha(fi, "&Especificação", edit("TX_BEM", int(TDBEdit::Formato::Texto)));
    linha(fi, "Rua, Avenida, Praça, etc.", edit("NM_LOGRA", int(TDBEdit::Formato::Texto)));
    auto* cepUf = new QHBoxLayout;
    TDBEdit* cep = edit("NR_CEP", int(TDBEdit::Formato::Cep));
    QLabel* rotuloCep = Rotulo("CE&P", pagina);
    cep->DefineRotulo(rotuloCep);
    cep->setMaximumWidth(110);
    uf_ = new TDBLookupCombo(pagina);
    uf_->setObjectName("DBLoIm_sg_uf");
    QLabel* rotuloUf = Rotulo("&UF", pagina);
    uf_->DefineRotulo(rotuloUf);
    uf_->DefineLarguraLista(230);
    cepUf->addWidget(cep);
    cepUf->addSpacing(12);
    cepUf->addWidget(rotuloUf);
    cepUf->addWidget(uf_);
    cepUf->addStretch();
    // CEP and UF share one row, and only the CEP label goes in the label column.
    fi->addRow(rotuloCep, cepUf);

    auto* operacao = new QGroupBox("Dados da operação", pagina);
    auto* fo = new QFormLayout(operacao);
    natureza_ = new TDBComboLista(kOperacoes, pagina);
    natureza_->setObjectName("DBCoIm_tx_oper");
    QLabel* rotuloNatureza = Rotulo("Na&tureza", pagina);
    natureza_->DefineRotulo(rotuloNatureza);
    fo->addRow(rotuloNatureza, natureza_);
    linha(fo, "Data de a&quisição", edit("DT_AQUIS", int(TDBEdit::Formato::Data)));
    linha(fo, "Data de a&lienação", edit("DT_ALIEN", int(TDBEdit::Formato::Data)));
    linha(fo, "&Valor de alienação (R$)", edit("VR_ALIEN", int(TDBEdit::Formato::Valor)));
    // These names must already be in edits_ from the rows above, or value() would return null.
    for (const char* campo : {"DT_AQUIS", "DT_ALIEN", "VR_ALIEN"})
        edits_.value(campo)->setMaximumWidth(160);

    prazo_ = new TDBRadioGroup("A alienação foi a prazo / prestação?", TDBRadioGroup::ItensSimNao(),
                               TDBRadioGroup::ValoresSimNao(), pagina);
    prazo_->setObjectName("DBRGPrazo");
    reforma_s_ = new TDBRadioGroup("Houve no imóvel alienado edificação, ampliação, reforma ou trata-se de imóvel "
                                   "adquirido em partes e em datas diferentes, a partir de 1º de janeiro de 1996?",
                                   TDBRadioGroup::ItensSimNao(), TDBRadioGroup::ValoresSimNao(), pagina);
    reforma_s_->setObjectName("DBRGReforma");

    auto* colunas = new QHBoxLayout;
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(adquirente);
    esquerda->addWidget(imovel);
    esquerda->addStretch();
    auto* direita = new QVBoxLayout;
    direita->addWidget(operacao);
    direita->addWidget(prazo_);
    direita->addWidget(reforma_s_);
    direita->addStretch();
    colunas->addLayout(esquerda, 1);
    colunas->addLayout(direita, 1);
    auto* layout = new QVBoxLayout(pagina);
    layout->addLayout(colunas);
    return pagina;
}

QWidget* FormularioDemonstracao::paginaApuracao()
{
    auto* pagina = new QWidget(this);
    auto* f = new QFormLayout;
    f->addRow(Rotulo("Valor da alienação", pagina), rotuloValor("LaTotBmi_Vr_Alien"));
    TDBEdit* custo = edit("VR_PAGO", int(TDBEdit::Formato::Valor));
    QLabel* rotuloCusto = Rotulo("&Custo de aquisição", pagina);
    custo->DefineRotulo(rotuloCusto);
    custo->setMaximumWidth(160);
    f->addRow(rotuloCusto, custo);
    f->addRow(Rotulo("Ganho de capital - Resultado 1", pagina), rotuloValor("LaTotBmi_vr_result1"));
    reforma_ = new TDBGrade(pagina);
    reforma_->setObjectName("DBGrBmi_reforma");
    reforma_->setAccessibleName("Desdobramento mensal do custo de aquisição");
    // The monthly breakdown is only shown here and cannot be typed into.
    reforma_->DefineSomenteLeitura(true);
    auto* layout = new QVBoxLayout(pagina);
    layout->addLayout(f);
    layout->addWidget(reforma_, 1);
    return pagina;
}

QWidget* FormularioDemonstracao::paginaReducao()
{
    auto* pagina = new QWidget(this);
    reducao_ = new TGCGrid(pagina);
    reducao_->setObjectName("DBGrBmi_reduc");
    reducao_->setAccessibleName("Desdobramento anual do custo de aquisição");
    reducao_->DefineEnterComoTab(true);
    // The amount of a year can be typed once the year is there.
    reducao_->aoHabilitarCelula = [this](int coluna, bool& habilitada) {
        // Column 1 is VR_PARCELA in the column list Carrega binds. While the table's NR_ANO is
        // empty, that cell stays disabled.
        if (coluna == 1)
            habilitada = !estado_->Tabela("TbGc_reduc").campo("NR_ANO").comoTexto().isEmpty();
    };
    memo_ = new TDBMemo(pagina);
    memo_->setObjectName("MeExplicacao");
    memo_->setAccessibleName("Explicação da redução");
    memo_->DefineLinhas(
        {"Digite em cada linha um ano de aquisição ou pagamento", "e o total dos valores pagos nesse ano."});
    memo_->setMaximumHeight(60);
    auto* f = new QFormLayout;
    f->addRow(Rotulo("Percentual de Redução (Lei nº 7.713, de 1988)", pagina), rotuloValor("LaTotBmi_pc_reduc"));
    f->addRow(Rotulo("Valor de redução (Lei nº 7.713, de 1988)", pagina), rotuloValor("LaTotBmi_reduc"));
    f->addRow(Rotulo("Ganho de capital - Resultado 4", pagina), rotuloValor("LaTotBmi_vr_result4"));
    auto* layout = new QVBoxLayout(pagina);
    layout->addWidget(memo_);
    layout->addWidget(reducao_, 1);
    layout->addLayout(f);
    return pagina;
}

QWidget* FormularioDemonstracao::paginaPrazo()
{
    auto* pagina = new QWidget(this);
    meses_ = new TGradeMeses(pagina);
    // The grid is bound to the state's SgPrazo in Carrega. paginaMudou prepares the page when
    // index 3 is shown.
    meses_->setObjectName("SgPrazo");
    meses_->setAccessibleName("Alienação a prazo: valores recebidos em 2010");
    auto* f = new QFormLayout;
    f->addRow(Rotulo("Rendimento sujeito à tributação exclusiva/definitiva", pagina), rotuloValor("LabExclusivoPrazo"));
    auto* layout = new QVBoxLayout(pagina);
    layout->addWidget(meses_, 1);
    layout->addLayout(f);
    return pagina;
}

QWidget* FormularioDemonstracao::paginaCalculo()
{
    auto* pagina = new QWidget(this);
    auto* f = new QFormLayout(pagina);
    f->addRow(Rotulo("Ganho de capital", pagina), rotuloValor("LaTotResult"));
    f->addRow(Rotulo("Imposto devido em reais", pagina), rotuloValor("LaTotImpDev"));
    TDBEdit* pago = edit("VR_IMPOSTO", int(TDBEdit::Formato::Valor));
    QLabel* rotuloPago = Rotulo("Imposto &pago em reais", pagina);
    pago->DefineRotulo(rotuloPago);
    pago->setMaximumWidth(160);
    f->addRow(rotuloPago, pago);
    return pagina;
}

// The field events an editor installs, with the shared handlers.
void FormularioDemonstracao::ligaEventos()
{
    // The state is a child of the form, so the references the handlers capture live as long as the
    // form does.
    EstadoItemImovel& e = *estado_;
    // Fields are split between the two tables the same way Carrega splits them: buyer, address, UF
    // and instalment answer live in the item table, while dates and amounts live in TbGc_apura.
    TTabela& imove = e.TabelaItem();
    TTabela& apura = e.Tabela("TbGc_apura");
    QObject* form = this;
    const AcaoFoco foca = [this] { FocaProximoControle(this); };

    imove["NM_ADQUIR"].aoValidar = [form](TCampo& c) { ValidaNomeAdquirente(c, form); };
    TCampo& documento = imove["NR_ADQUIR"];
    // The buyer's document is validated together with the taxpayer's CPF, which the state supplies
    // at validation time.
    documento.aoValidar = [form, &e](TCampo& c) { ValidaDocumentoAdquirente(c, e.ObtemCpf(), form); };
    documento.aoObterTexto = [](const TCampo& c) { return TextoCpfCnpj(c); };
    // The document is stored without punctuation and shown through TextoCpfCnpj.
    documento.aoDefinirTexto = [](TCampo& c, const QString& t) { RemovePontuacao(c, t); };
    imove["NR_CEP"].aoValidar = [form](TCampo& c) { ValidaCep(c, form); };
    imove["NR_CEP"].aoDefinirTexto = [](TCampo& c, const QString& t) { RemovePontuacao(c, t); };
    imove["SG_UF"].aoValidar = [form, &e](TCampo& c) { ValidaUf(c, e.Tabela("TbTabuf"), form); };
    imove["TX_BEM"].aoMudar = [this](TCampo& c) { laDescricao_->setText(c.comoTexto()); };
    imove["IN_PRAZO"].aoMudar = [&e](TCampo& c) { AlteraVendaPrazo(c, e); };
    for (const char* nome : {"DT_AQUIS", "DT_ALIEN"}) {
        TCampo& data = apura[nome];
        data.aoDefinirTexto = [form](TCampo& c, const QString& t) { AjustaData(c, t, form); };
        data.aoValidar = [form, foca](TCampo& c) { ValidaDataOperacao(c, "1", form, foca); };
    }
    apura["DT_AQUIS"].aoMudar = [foca](TCampo& c) { AlteraDataAquisicao(c, foca); };
    apura["DT_ALIEN"].aoMudar = [&e, foca](TCampo& c) { AlteraDataAlienacao(c, e, foca); };
    // The three amounts share one display handler and one input handler.
    for (const char* nome : {"VR_ALIEN", "VR_PAGO", "VR_IMPOSTO"}) {
        TCampo& valor = apura[nome];
        valor.aoObterTexto = [](const TCampo& c) { return TextoValor(c); };
        valor.aoDefinirTexto = [form](TCampo& c, const QString& t) { DefineValorPositivo(c, t, form); };
    }
    // The lambda asks whether the coefficient dialog is open each time a handler runs, instead of
    // fixing the answer now.
    LigaEventosDesdobramento(e, form, [] { return TFoDialcoef::Aberto(); });
    // The percentages of the breakdown are shown as the reduction page shows them.
    e.Tabela("TbGc_reduc")["PC_REDUC"].aoObterTexto = [](const TCampo& c) {
        // With no decimal places and a percent sign, a stored 35 shows as 35 followed by "%".
        return FormataValor(c.comoNumero(), 0) + u'%';
    };
}

void FormularioDemonstracao::Carrega(const QString& cpf, const QString& item)
{
    // Loading comes first, because the tables and fields bound below are those of the loaded item.
    estado_->CarregaItem(cpf, item);
    TTabela& imove = estado_->TabelaItem();
    TTabela& apura = estado_->Tabela("TbGc_apura");
    for (auto it = edits_.cbegin(); it != edits_.cend(); ++it)
        it.value()->Vincula(imove.procuraCampo(it.key()) ? &imove : &apura, it.key());
    natureza_->Vincula(&imove, "TX_OPER");
    uf_->Vincula(&imove, "SG_UF");
    uf_->DefineLista(&estado_->Tabela("TbTabuf"), "SG_UF", {"NM_UF"});
    prazo_->Vincula(&imove, "IN_PRAZO");
    reforma_s_->Vincula(&imove, "IN_REFORMA");
    reforma_->Vincula(&estado_->Tabela("TbGc_reforma"),
                      {{"NR_ANO", "Ano"},
                       {"NR_MES", "Mes"},
                       {"VR_PARCELA", "Desdobramento do custo~de aquisição R$", Qt::AlignRight},
                       {"PC_PARC", "Custo mensal~sobre custo total %", Qt::AlignRight}});
    reducao_->Vincula(&estado_->Tabela("TbGc_reduc"),
                      {{"NR_ANO", "Ano"},
                       {"VR_PARCELA", "Valor em Reais", Qt::AlignRight},
                       {"PC_REDUC", "Percentual de~Redução (%)", Qt::AlignRight}});
    // TGCGrid is used through its TDBGrade base, so both grids can go in one list.
    for (TDBGrade* g : {reforma_, static_cast<TDBGrade*>(reducao_)})
        g->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    meses_->Vincula(estado_, &estado_->SgPrazo());
    // The pages are defined before MostraInicio shows the first one. The labels, created showing
    // "0,00", get the loaded item's texts in between.
    navegacao_->DefineFichas(estado_->Fichas());
    prazo_->setEnabled(estado_->GrupoPrazoHabilitado());
    mostraRotulos();
    navegacao_->MostraInicio();
}

void FormularioDemonstracao::keyPressEvent(QKeyEvent* evento)
{
    // TrataEnter gets the key first; any key it does not take goes to QWidget.
    if (!TrataEnter(this, evento))
        QWidget::keyPressEvent(evento);
}

void FormularioDemonstracao::mostraRotulos()
{
    for (auto it = rotulos_.cbegin(); it != rotulos_.cend(); ++it)
        it.value()->setText(estado_->Rotulo(it.key()));
    // The header labels are not in rotulos_, so they are set separately.
    lbItem_->setText(estado_->Rotulo("LbItem"));
    laDescricao_->setText(estado_->Rotulo("LaDescricao"));
}
