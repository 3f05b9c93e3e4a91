#include "editors/janelas/TFoGanimove.h"

#include "editors/AjudaFichas.h"
#include "editors/ConferenciaGradePrazo.h"
#include "editors/EstadoItemImovel.h"
#include "editors/EventosDesdobramento.h"
#include "editors/EventosImovel.h"
#include "editors/TControlaNotebookMenu.h"
#include "editors/janelas/CabecalhoEditor.h"
#include "editors/janelas/EntradaVinculada.h"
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
#include "editors/janelas/TNavegacaoFichas.h"
#include "editors/janelas/VerificaIsencoes.h"
#include "engine/LeituraCampos.h"
#include "engine/TResultadosItemImovel.h"
#include "shell/Convencoes.h"
#include "shell/Erros.h"
#include "shell/Mensagens.h"
#include "shell/ServicoMensagens.h"
#include "shell/janelas/comum/ContextoAjuda.h"
#include "shell/janelas/comum/Escala.h"
#include "shell/janelas/comum/JanelaAjuda.h"
#include "shell/janelas/comum/TrataEnter.h"
#include "store/AcessoTabelas.h"
#include "store/Campo.h"
#include "store/CamposEntrada.h"
#include "store/FiltroContribuinte.h"
#include "store/LinhasItem.h"
#include "store/Tabela.h"
#include "store/TabelasForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {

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
const char* const kIsento =
    "O imposto devido é igual a zero tendo em vista que, pelos dados digitados, o ganho de capital está isento de "
    "tributação. ";
const char* const kInformacaoTorna =
    "    Por se tratar de torna, o custo de aquisição da torna será calculado pelo programa da seguinte forma:\r\n"
    "    (Valor da Torna / (Custo de Aquisição + Valor da Torna)) aplicado sobre o custo de aquisição.";
const char* const kPerguntaIncompleto =
    "A especificação do bem, o nome do adquirente, as datas de aquisição e alienação  e a resposta às perguntas "
    "\"A alienação foi a prazo/prestação?\" e \"Houve no imóvel alienado edificação, ampliação ou reforma a partir de "
    "1º de janeiro de 1996?\" devem ser informadas. Se você sair deste imóvel, seus dados serão apagados. Deseja "
    "sair e excluir este bem?";
const char* const kPerguntaSemValor =
    "Informe o valor de alienação. Se seu valor for zero, este valor deve ser informado. Se você sair deste item, "
    "seus dados serão apagados. Deseja sair e excluir este imóvel?";
const char* const kAvisoRegistrosPrazo =
    "Há um número maior que 12 registros na tabela de alienação a prazo. Favor mudar a pergunta \"A alienação foi "
    "a prazo\" para Não e depois para Sim a fim de corrigir o erro.";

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

void GravaSeEditando(TTabela& tabela)
{
    if (tabela.estado() == EstadoTabela::Editando || tabela.estado() == EstadoTabela::Inserindo)
        tabela.grava();
}

struct Ampulheta {
    Ampulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Ampulheta() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

TFoGanimove::TFoGanimove(TFoAbGanho* lista)
    : QWidget(lista, Qt::Window), estado_(new EstadoItemImovel(this)), lista_(lista), menu_(new QMenuBar(this)),
      navegacao_(new TNavegacaoFichas(1,
                                      {QStringLiteral("Identificação"), QStringLiteral("Apuração"),
                                       QStringLiteral("Redução"), QStringLiteral("Cálculo do Imposto")},
                                      this)),
      edAux_(new QLineEdit(this))
{
    setObjectName(QStringLiteral("FoGanimove"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(TituloIdentificacao(QStringLiteral("1")));
    DefineContextoAjuda(this, AjudaIdentificacaoImovel);
    menu_->setObjectName(QStringLiteral("MainMenu1"));
    navegacao_->setObjectName(QStringLiteral("TabControl1"));
    navegacao_->CriaMenuFichas(menu_,
                               {QStringLiteral("&Identificação"), QStringLiteral("&Apuração"),
                                QStringLiteral("&Redução"), QStringLiteral("Cá&lculo do Imposto")});
    for (QWidget* pagina : {paginaIdentificacao(), paginaApuracao(), paginaReducao(), paginaPrazo(), paginaCalculo()})
        navegacao_->AdicionaPagina(pagina);

    edAux_->setObjectName(QStringLiteral("EdAux"));
    edAux_->setFixedSize(0, 0);
    edAux_->setAccessibleName(QStringLiteral("Auxiliar"));
    const CabecalhoEditor cabecalho(this);
    for (QLabel* r : {cabecalho.item(), cabecalho.descricao()})
        rotulos_.insert(r->objectName(), r);
    cabecalho.MontaJanela(menu_, navegacao_, edAux_);

    navegacao_->validaSaida = [this](int pagina) {
        if (pagina == 0)
            ValidaIdentificacao();
        else if (pagina == 1)
            ValidaApuracao();
    };
    navegacao_->gravaTabelas = [this] { GravaTabelasForm(estado_); };
    connect(navegacao_, &TNavegacaoFichas::paginaMudou, this, &TFoGanimove::paginaMudou);
    connect(estado_, &EstadoItem::rotuloMudou, this, [this](const QString& nome, const QString& texto) {
        if (QLabel* r = rotulos_.value(nome))
            r->setText(texto);
        if (nome == QLatin1String("LbValorAlien"))
            mostraPermuta();
    });
    connect(estado_, &EstadoItem::gruposMudaram, this, &TFoGanimove::atualizaGrupos);

    LigaEventosImovel(*estado_, this, [this] { FocaProximoControle(this); });
    LigaEventosDesdobramento(*estado_, this, [] { return TFoDialcoef::Aberto(); });
    TTabela& imove = estado_->TabelaItem();
    imove[QStringLiteral("TX_BEM")].aoMudar = [this](TCampo& c) {
        if (QLabel* r = rotulos_.value(QStringLiteral("LaDescricao")))
            r->setText(c.comoTexto());
    };
    // A click on the answer already given changes nothing.
    for (const char* nome : {"IN_PRAZO", "IN_REFORMA"})
        imove[QString::fromLatin1(nome)].aoDefinirTexto = [](TCampo& c, const QString& t) {
            if (c.comoTexto() != t)
                c.defineTexto(t);
        };
    TTabela& reduc = estado_->Tabela(QStringLiteral("TbGc_reduc"));
    reduc[QStringLiteral("PC_REDUC")].aoObterTexto = [](const TCampo& c) {
        return FormataValor(c.comoNumero(), 0) + u'%';
    };
    for (const char* nome : {"PC_COEF"})
        reduc[QString::fromLatin1(nome)].aoObterTexto = [](const TCampo& c) {
            return FormataValor(c.comoNumero()) + u'%';
        };
    TTabela& reforma = estado_->Tabela(QStringLiteral("TbGc_reforma"));
    for (const char* nome : {"PC_PARC", "PC_RED60", "PC_RED35"})
        reforma[QString::fromLatin1(nome)].aoObterTexto = [](const TCampo& c) {
            return FormataValor(c.comoNumero()) + u'%';
        };
    for (TTabela* t : {&reduc, &reforma})
        for (const char* nome : {"VR_PARCELA", "VR_PASRED", "VR_REDUC"})
            if (TCampo* c = t->procuraCampo(QString::fromLatin1(nome)))
                c->aoObterTexto = [](const TCampo& campo) { return TextoValor(campo); };

    for (TGradeMeses* g : {sgPrazo_, sgPrazoMP252_})
        connect(g, &TGradeMeses::celulaConferida, this, [this] { estado_->MostraResultados(); });
    setMinimumSize(Escala(this, 640), Escala(this, 373));
}

TFoGanimove::~TFoGanimove() { navegacao_->DefineFichas(nullptr); }

QLabel* TFoGanimove::Rotulo(const QString& nome) const { return rotulos_.value(nome); }

void TFoGanimove::CarregaItem(const QString& cpf, const QString& item)
{
    estado_->CarregaItem(cpf, item);
    vincula();
    mostraRotulos();
    navegacao_->MostraInicio();
    edits_.value(QStringLiteral("NM_ADQUIR"))->setFocus();
}

void TFoGanimove::DescarregaItem()
{
    navegacao_->DefineFichas(nullptr);
    estado_->DescarregaItem();
    mostraRotulos();
}

void TFoGanimove::vincula()
{
    TTabela& imove = estado_->TabelaItem();
    TTabela& apura = estado_->Tabela(QStringLiteral("TbGc_apura"));
    for (auto it = edits_.cbegin(); it != edits_.cend(); ++it)
        it.value()->Vincula(imove.procuraCampo(it.key()) ? &imove : &apura, it.key());
    operacao_->Vincula(&imove, QStringLiteral("TX_OPER"));
    uf_->Vincula(&imove, QStringLiteral("SG_UF"));
    uf_->DefineLista(&estado_->Tabela(QStringLiteral("TbTabuf")), QStringLiteral("SG_UF"), {QStringLiteral("NM_UF")});
    prazo_->Vincula(&imove, QStringLiteral("IN_PRAZO"));
    reforma_->Vincula(&imove, QStringLiteral("IN_REFORMA"));
    gradeReforma_->Vincula(&estado_->Tabela(QStringLiteral("TbGc_reforma")),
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
    gradeReducao_->Vincula(&estado_->Tabela(QStringLiteral("TbGc_reduc")),
                           {{QStringLiteral("PC_COEF"), QStringLiteral("Coeficiente~custo anual/ total (%)"),
                             Qt::AlignRight},
                            {QStringLiteral("VR_PASRED"), QStringLiteral("Valor passível~de redução - Resultado 1"),
                             Qt::AlignRight},
                            {QStringLiteral("PC_REDUC"), QStringLiteral("Percentual de~Redução (%)"), Qt::AlignRight}});
    for (TDBGrade* g : {gradeReforma_, gradeReducao_})
        g->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    sgPrazo_->Vincula(estado_, &estado_->SgPrazo());
    sgPrazoMP252_->Vincula(estado_, &estado_->SgPrazoMP252());
    sgPrazoMP252_->DefineColunaOculta(4, true);
    navegacao_->DefineFichas(estado_->Fichas());
    atualizaGrupos();
}

void TFoGanimove::mostraRotulos()
{
    for (const QString& nome : estado_->NomesRotulos())
        if (QLabel* r = rotulos_.value(nome))
            r->setText(estado_->Rotulo(nome));
    mostraPermuta();
}

void TFoGanimove::mostraPermuta()
{
    const bool permuta = estado_->Carregado() && estado_->Permuta();
    custoTorna_->setVisible(permuta);
}

void TFoGanimove::atualizaGrupos()
{
    prazo_->setEnabled(estado_->GrupoPrazoHabilitado());
    reforma_->setEnabled(estado_->GrupoReformaHabilitado());
    prazo_->Mostra();
    reforma_->Mostra();
}

void TFoGanimove::keyPressEvent(QKeyEvent* evento)
{
    if (!TrataTeclaAjuda(this, evento) && !TrataEnter(this, evento))
        QWidget::keyPressEvent(evento);
}

// ---------------------------------------------------------------- pages

void TFoGanimove::paginaMudou(int pagina)
{
    if (!estado_->Carregado())
        return;
    try {
        switch (pagina) {
        case 0: setWindowTitle(TituloIdentificacao(QStringLiteral("1"))); break;
        case 1: preparaApuracao(); break;
        case 2: preparaReducao(); break;
        case 3: preparaPrazo(); break;
        case 4: preparaCalculo(); break;
        default: break;
        }
    } catch (const AbortoSilencioso&) {
    } catch (const ErroZelt& e) {
        MostraErro(e.texto());
    }
    // The page's help, once the questions asked on the way are answered:
    // the field help of every control on the page opens it.
    DefineContextoAjuda(this, ContextoAjudaFicha(*estado_, pagina));
}

void TFoGanimove::preparaApuracao()
{
    setWindowTitle(QStringLiteral("Bens Imóveis - Apuração do ganho de capital"));
    const bool reforma = LeTexto(estado_->TabelaItem(), QStringLiteral("IN_REFORMA")) == kSim;
    gradeReforma_->setVisible(reforma);
    static_cast<QStackedLayout*>(custoReforma_->layout())->setCurrentIndex(reforma ? 1 : 0);
    estado_->PreparaPaginaApuracao();
    mostraPermuta();
    if (estado_->Permuta())
        MostraInformacao(QString::fromUtf8(kInformacaoTorna));
    if (!reforma)
        edits_.value(QStringLiteral("VR_PAGO"))->setFocus();
}

void TFoGanimove::preparaReducao()
{
    setWindowTitle(QStringLiteral("Bens Imóveis - Redução do ganho de capital"));
    const bool simples = estado_->ReducaoSimples();
    linhasReducaoSimples_->setVisible(simples);
    gradeReducao_->setVisible(!simples);
    TTabela& reduc = estado_->Tabela(QStringLiteral("TbGc_reduc"));
    reduc.suspendeControles();
    const auto retoma = qScopeGuard([&reduc] { reduc.retomaControles(); });
    estado_->PreparaPaginaReducao();
}

void TFoGanimove::perguntaAplicacao()
{
    if (estado_->PerguntaAplicacaoCabe())
        PerguntaAplicacao(*estado_, this);
}

void TFoGanimove::preparaPrazo()
{
    perguntaAplicacao();
    setWindowTitle(QStringLiteral("Bens Imóveis - Alienação a prazo/prestação e cálculo do imposto"));
    estado_->PreparaPaginaPrazo();
    const QString resposta = LeTexto(estado_->TabelaItem(), QStringLiteral("IN_MP252"));
    const bool parcial = resposta == QLatin1String("P");
    QLabel* obs = rotulos_.value(QStringLiteral("Label31"));
    sgPrazo_->setVisible(!parcial);
    sgPrazoMP252_->setVisible(parcial);
    obs->setVisible(parcial || resposta == kSim);
    obs->setText(QString::fromUtf8(parcial ? kObservacaoParcial : kObservacaoIntegral));
    (parcial ? sgPrazoMP252_ : sgPrazo_)->viewport()->update();
    if (resposta == kSim)
        Informa(MensagemIntegral(), BotaoOk);
    else
        (parcial ? sgPrazoMP252_ : sgPrazo_)->setFocus();
}

void TFoGanimove::preparaCalculo()
{
    perguntaAplicacao();
    const QString resposta = LeTexto(estado_->TabelaItem(), QStringLiteral("IN_MP252"));
    const bool parcial = resposta == QLatin1String("P");
    QLabel* obs = rotulos_.value(QStringLiteral("Label25"));
    grupoAplicacao_->setVisible(parcial);
    obs->setVisible(parcial || resposta == kSim);
    obs->setText(QString::fromUtf8(parcial ? kObservacaoParcial : kObservacaoIntegral));
    setWindowTitle(QStringLiteral("Bens Imóveis - Alienação à vista e cálculo do imposto"));
    TTabela& reduc = estado_->Tabela(QStringLiteral("TbGc_reduc"));
    reduc.suspendeControles();
    {
        const auto retoma = qScopeGuard([&reduc] { reduc.retomaControles(); });
        estado_->PreparaPaginaCalculo();
    }
    if (resposta == kSim)
        Informa(MensagemIntegral(), BotaoOk);
    edits_.value(parcial ? QStringLiteral("VR_APLICA") : QStringLiteral("VR_IMPOSTO"))->setFocus();
    if (estado_->EhIsento())
        Informa(QString::fromUtf8(kIsento), BotaoOk | BotaoAjuda);
}

// ---------------------------------------------------------------- leave checks

void TFoGanimove::ValidaIdentificacao()
{
    TTabela& imove = estado_->TabelaItem();
    TTabela& apura = estado_->Tabela(QStringLiteral("TbGc_apura"));
    const auto exige = [this](bool vazio, CodigoMensagem codigo) {
        if (vazio) {
            MostraMensagem(this, codigo);
            Aborta();
        }
    };
    exige(LeTexto(imove, QStringLiteral("NM_ADQUIR")).trimmed().isEmpty(), MsgFaltaNomeAdquirente);
    exige(LeTexto(imove, QStringLiteral("TX_BEM")).trimmed().isEmpty(), MsgFaltaEspecificacaoBem);
    exige(LeTexto(imove, QStringLiteral("TX_OPER")).isEmpty(), MsgFaltaDescricaoOperacao);
    exige(apura[QStringLiteral("DT_AQUIS")].vazio(), MsgFaltaData);
    exige(apura[QStringLiteral("DT_ALIEN")].vazio(), MsgFaltaData);
    const QDate alienacao = apura[QStringLiteral("DT_ALIEN")].comoData();
    const bool ano2010 = alienacao.year() == 2010;
    const bool permuta = estado_->Permuta();
    exige(ano2010 && apura[QStringLiteral("VR_ALIEN")].vazio(), permuta ? MsgFaltaValorTorna : MsgFaltaValorAlienacao);
    exige(LeTexto(imove, QStringLiteral("IN_PRAZO")).isEmpty(), MsgFaltaRespostaPrazo);

    TControlaNotebookMenu& fichas = *estado_->Fichas();
    if (ano2010) {
        if (!permuta)
            VerificaIsencoes(apura[QStringLiteral("VR_ALIEN")], imove, QStringLiteral("1"), 0,
                             apura[QStringLiteral("VR_ALIEN")].comoNumero(), this);
        if (LeTexto(imove, QStringLiteral("IN_REFORMA")) == kSim) {
            TTabela& reforma = estado_->Tabela(QStringLiteral("TbGc_reforma"));
            const auto refiltra = qScopeGuard([this, &reforma] {
                ::FiltraItem(reforma, estado_->ObtemCpf(), estado_->Natureza(), estado_->ObtemNrItem());
            });
            ::FiltraItem(reforma, estado_->ObtemCpf(), estado_->Natureza(), estado_->ObtemNrItem());
            if (DesdobraCustoMensal(reforma, this) != QDialog::Accepted) {
                Ampulheta ampulheta;
                ExcluiLinhasItem(reforma, estado_->ObtemCpf(), QStringLiteral(" "), estado_->ObtemNrItem());
            }
        }
        if (estado_->EhIsento()) {
            fichas.DesabilitaFichas({3}, TControlaNotebook::kDesliga | TControlaNotebook::kLimpaDados);
            fichas.HabilitaFichas({2, 4});
            estado_->LimpaRespostaAplicacao();
        } else {
            fichas.HabilitaFichas({2});
            if (LeTexto(imove, QStringLiteral("IN_PRAZO")) != kSim) {
                fichas.HabilitaFichas({4});
                fichas.DesabilitaFichas({3}, TControlaNotebook::kDesliga | TControlaNotebook::kLimpaDados);
            } else {
                fichas.HabilitaFichas({3});
                fichas.DesabilitaFichas({4}, TControlaNotebook::kDesliga | TControlaNotebook::kLimpaDados);
            }
        }
    } else if (AvisoAlienacaoAnterior(true, alienacao, this)) {
        edits_.value(QStringLiteral("DT_ALIEN"))->setFocus();
        Aborta();
    }
    GravaSeEditando(imove);
    GravaSeEditando(apura);
    estado_->MostraResultados();
}

void TFoGanimove::ValidaApuracao()
{
    TTabela& imove = estado_->TabelaItem();
    TTabela& apura = estado_->Tabela(QStringLiteral("TbGc_apura"));
    TTabela& reduc = estado_->Tabela(QStringLiteral("TbGc_reduc"));
    TResultadosItemImovel& r = *estado_->ResultadoImovel();
    TControlaNotebookMenu& fichas = *estado_->Fichas();
    GravaSeEditando(apura);
    if (estado_->Permuta()) {
        VerificaIsencoes(apura[QStringLiteral("VR_ALIEN")], imove, QStringLiteral("1"), r.ObtemCustoAquisicao(),
                         apura[QStringLiteral("VR_ALIEN")].comoNumero(), this);
        GravaSeEditando(imove);
        const bool vista = LeTexto(imove, QStringLiteral("IN_PRAZO")) != kSim;
        if (estado_->EhIsento() || vista) {
            fichas.DesabilitaFichas({3}, TControlaNotebook::kDesliga | TControlaNotebook::kLimpaDados);
            fichas.HabilitaFichas({4});
        } else {
            fichas.HabilitaFichas({3});
            fichas.DesabilitaFichas({4}, TControlaNotebook::kDesliga | TControlaNotebook::kLimpaDados);
        }
    }
    const QDate aquisicao = apura[QStringLiteral("DT_AQUIS")].comoData();
    if (estado_->EhIsento() || !aquisicao.isValid() || aquisicao.year() > 1988)
        return;
    const bool reforma = LeTexto(imove, QStringLiteral("IN_REFORMA")) == kSim;
    bool desdobra = true;
    if (!reforma) {
        desdobra = PerguntaReducao(imove, this) == QDialog::Accepted;
    } else {
        imove.edita();
        imove[QStringLiteral("IN_P1")].defineTexto(kSim);
    }
    const QString cpf = estado_->ObtemCpf();
    const QString item = estado_->ObtemNrItem();
    if (!desdobra) {
        ExcluiLinhasItem(reduc, cpf, QStringLiteral(" "), item);
        estado_->MostraReducaoSimples();
    } else if (!reforma) {
        const auto refiltra = qScopeGuard([&] { ::FiltraItem(reduc, cpf, estado_->Natureza(), item); });
        ::FiltraItem(reduc, cpf, estado_->Natureza(), item);
        if (DesdobraCustoAnual(reduc, r.ObtemCustoAquisicao(), this) != QDialog::Accepted) {
            Ampulheta ampulheta;
            ExcluiLinhasItem(reduc, cpf, QStringLiteral(" "), item);
        }
    } else {
        estado_->ReconstroiReducoesAnuais();
    }
}

// ---------------------------------------------------------------- focus and closing

void TFoGanimove::changeEvent(QEvent* evento)
{
    QWidget::changeEvent(evento);
    if (evento->type() != QEvent::ActivationChange || isActiveWindow() || !isVisible() || desativacaoAgendada_)
        return;
    // Run once the event that moved the focus elsewhere is over.
    desativacaoAgendada_ = true;
    QTimer::singleShot(0, this, [this] {
        desativacaoAgendada_ = false;
        if (!isActiveWindow() && isVisible() && !QApplication::activeModalWidget())
            AoDesativar();
    });
}

void TFoGanimove::AoDesativar()
{
    if (!estado_->Carregado())
        return;
    try {
        if (!ConfirmaEntradaPendente())
            return;
        estado_->GravaAoDesativar();
    } catch (const AbortoSilencioso&) {
    } catch (const ErroZelt& e) {
        MostraErro(e.texto());
    }
}

void TFoGanimove::closeEvent(QCloseEvent* evento)
{
    if (!isVisible() || !estado_->Carregado()) {
        evento->accept();
        return;
    }
    bool fecha = false;
    try {
        fecha = confereFechamento();
    } catch (const AbortoSilencioso&) {
    } catch (const ErroZelt& e) {
        MostraErro(e.texto());
    }
    if (!fecha) {
        evento->ignore();
        return;
    }
    evento->accept();
    setObjectName(QString());
    DescarregaItem();
    if (lista_)
        lista_->show();
}

bool TFoGanimove::confereFechamento()
{
    // What is typed in the window is written first, also when the close
    // comes from another window (closing the taxpayer).
    if (!ConfirmaEntradaPendente(this))
        return false;
    edAux_->setFocus();
    if (!ConfirmaEntradaPendente() || !EntradaValida)
        return false;
    estado_->GravaFichasECustoTorna();
    const int exclusao = 1000 + estado_->ObtemNrItem().toInt();
    const auto exclui = [this, exclusao](const char* pergunta) {
        if (!PerguntaSimNao(QString::fromUtf8(pergunta)))
            return false;
        if (lista_)
            lista_->DefineExclusaoPendente(exclusao);
        return true;
    };
    if (estado_->FaltaDadoEssencial())
        return exclui(kPerguntaIncompleto);
    if (!estado_->LimpaDadosNaoUsados())
        return exclui(kPerguntaSemValor);
    if (!estado_->ConfereRegistrosPrazo()) {
        MostraAviso(QString::fromUtf8(kAvisoRegistrosPrazo));
        return false;
    }
    return true;
}

bool AbreEditorImovel(TFoAbGanho* lista, const QString& cpf, const QString& item)
{
    Ampulheta ampulheta;
    auto* form = new TFoGanimove(lista);
    try {
        form->CarregaItem(cpf, item);
    } catch (...) {
        delete form;
        throw;
    }
    if (lista) {
        const QRect area = lista->geometry();
        form->resize(QSize(Escala(form, 800), Escala(form, 560)).boundedTo(form->screen()->availableSize()));
        form->move(area.center() - form->rect().center());
    }
    form->show();
    form->activateWindow();
    return true;
}
