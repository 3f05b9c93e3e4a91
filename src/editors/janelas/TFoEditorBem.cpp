/*
 * Implements the item editor window: a top-level widget, deleted on close, that owns the
 * EstadoItem, a menu bar and the page navigation. Subclasses build pages with the Cria and Linha
 * helpers, which register edits by field name and value labels by object name. CarregaItem loads
 * the item, binds each edit to its table, binds the term group and the month grid, and shows the
 * first page. Labels follow the state's rotuloMudou signal and the help context follows the page.
 * Leaving page 0 runs ValidaIdentificacao. The window writes its data when it loses activation,
 * and on close it asks the state whether to stay, close or close deleting.
 */
#include "editors/janelas/TFoEditorBem.h"

#include "editors/AjudaFichas.h"
#include "editors/CampoExigido.h"
#include "editors/ConferenciaGradePrazo.h"
#include "editors/EstadoItem.h"
#include "editors/OperacoesGradePrazo.h"
#include "editors/TControlaNotebookMenu.h"
#include "editors/TratadoresCampos.h"
#include "editors/janelas/CabecalhoEditor.h"
#include "editors/janelas/EntradaVinculada.h"
#include "editors/janelas/TDBRadioGroup.h"
#include "editors/janelas/TFoAbGanho.h"
#include "editors/janelas/TFoDatalien.h"
#include "editors/janelas/TGradeMeses.h"
#include "editors/janelas/TNavegacaoFichas.h"
#include "editors/janelas/VerificaIsencoes.h"
#include "editors/janelas/VinculoCampo.h"
#include "engine/LeituraCampos.h"
#include "shell/Erros.h"
#include "shell/Mensagens.h"
#include "shell/ServicoMensagens.h"
#include "shell/janelas/comum/ContextoAjuda.h"
#include "shell/janelas/comum/Escala.h"
#include "shell/janelas/comum/JanelaAjuda.h"
#include "shell/janelas/comum/TrataEnter.h"
#include "shell/janelas/comum/TrataErroJanela.h"
#include "store/Campo.h"
#include "store/Tabela.h"
#include "store/TabelasForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

TFoEditorBem::TFoEditorBem(EstadoItem* estado, const QStringList& abas, const QStringList& entradasMenu, QWidget* lista)
    : QWidget(lista, Qt::Window), estado_(estado), lista_(qobject_cast<TFoAbGanho*>(lista)), menu_(new QMenuBar(this)),
      navegacao_(new TNavegacaoFichas(estado->Tipo(), abas, this))
{
    // The window takes ownership of the state, so the state is deleted together with the window.
    estado_->setParent(this);
    setObjectName(estado_->objectName());
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(TituloIdentificacao(estado_->Natureza()));
    navegacao_->CriaMenuFichas(menu_, entradasMenu);
    // The navigation calls back into the window: ValidaSaida before a page is left, and
    // gravaTabelas to write.
    navegacao_->validaSaida = [this](int pagina) { ValidaSaida(pagina); };
    navegacao_->gravaTabelas = [this] { gravaTabelas(); };
    connect(navegacao_, &TNavegacaoFichas::paginaMudou, this, [this](int pagina) {
        // Page changes while no item is loaded do nothing.
        if (!estado_->Carregado())
            return;
        ExecutaNaJanela([this, pagina] { PaginaMostrada(pagina); });
        // The page's help, once the questions asked on the way are answered:
        // the field help of every control on the page opens it.
        DefineContextoAjuda(this, ContextoAjudaFicha(*estado_, pagina));
    });
    connect(estado_, &EstadoItem::rotuloMudou, this, [this](const QString& nome, const QString& texto) {
        // Names with no registered label are ignored.
        if (QLabel* r = rotulos_.value(nome))
            r->setText(texto);
    });
    connect(estado_, &EstadoItem::gruposMudaram, this, [this] {
        if (prazo_)
            prazo_->setEnabled(estado_->GrupoPrazoHabilitado());
    });

    // The header's labels are registered under their object names, so rotuloMudou reaches them
    // too.
    cabecalho_ = std::make_unique<CabecalhoEditor>(this);
    RegistraRotulo(cabecalho_->item());
    RegistraRotulo(cabecalho_->descricao());
}

QLabel* TFoEditorBem::RegistraRotulo(QLabel* rotulo)
{
    // A later label with the same object name replaces the earlier one in the map.
    rotulos_.insert(rotulo->objectName(), rotulo);
    return rotulo;
}

TFoEditorBem::~TFoEditorBem() = default;

QPushButton* TFoEditorBem::BtSair() const { return cabecalho_->sair(); }

QString TFoEditorBem::NrItem() const { return estado_->ObtemNrItem(); }

void TFoEditorBem::MontaJanela() { cabecalho_->MontaJanela(menu_, navegacao_); }

void TFoEditorBem::AdicionaPaginas(const QList<QWidget*>& paginas)
{
    for (QWidget* p : paginas)
        navegacao_->AdicionaPagina(p);
}

TDBEdit* TFoEditorBem::CriaEdit(const QString& tabela, const QString& campo, TDBEdit::Formato formato)
{
    auto* e = new TDBEdit(this, formato);
    e->setObjectName(campo);
    // Only the table name is kept now; binding waits for CarregaItem, once the item's tables
    // exist. A second edit for the same field replaces the first in the map.
    edits_.insert(campo, {e, tabela});
    return e;
}

TDBEdit* TFoEditorBem::LinhaEdit(QFormLayout* layout, const QString& rotulo, const QString& tabela,
                                 const QString& campo, TDBEdit::Formato formato, int largura)
{
    TDBEdit* e = CriaEdit(tabela, campo, formato);
    auto* r = new QLabel(rotulo, this);
    e->DefineRotulo(r);
    // A width of zero or less sets no maximum.
    if (largura > 0)
        e->setMaximumWidth(Escala(this, largura));
    layout->addRow(r, e);
    return e;
}

QGroupBox* TFoEditorBem::CriaGrupoAdquirente(const QString& tabela, QWidget* pai)
{
    auto* adquirente = new QGroupBox(QStringLiteral("Adquirente"), pai);
    auto* fa = new QFormLayout(adquirente);
    LinhaEdit(fa, QStringLiteral("&Nome"), tabela, QStringLiteral("NM_ADQUIR"), TDBEdit::Formato::Texto);
    LinhaEdit(fa, QStringLiteral("CPF/CN&PJ"), tabela, QStringLiteral("NR_ADQUIR"), TDBEdit::Formato::CpfCnpj, 200)
        ->DefineMaximoDigitado(14);
    return adquirente;
}

QLabel* TFoEditorBem::CriaRotuloValor(const QString& nome)
{
    auto* r = new QLabel(QStringLiteral("0,00"), this);
    r->setObjectName(nome);
    r->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    r->setFrameShape(QFrame::Panel);
    r->setFrameShadow(QFrame::Sunken);
    r->setMinimumWidth(Escala(this, 140));
    r->setMaximumWidth(Escala(this, 180));
    r->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return RegistraRotulo(r);
}

void TFoEditorBem::LinhaValor(QFormLayout* layout, const QString& rotulo, const QString& nome)
{
    QLabel* valor = CriaRotuloValor(nome);
    valor->setAccessibleName(rotulo);
    layout->addRow(new QLabel(rotulo, this), valor);
}

TDBRadioGroup* TFoEditorBem::CriaGrupoPrazo(const QString& pergunta, QWidget* pai)
{
    prazo_ = new TDBRadioGroup(pergunta, TDBRadioGroup::ItensSimNao(), TDBRadioGroup::ValoresSimNao(), pai);
    prazo_->setObjectName(QStringLiteral("DBRGPrazo"));  // the old forms' "DBRadioGroup1"
    return prazo_;
}

QWidget* TFoEditorBem::CriaPaginaPrazo()
{
    auto* pagina = new QWidget(this);
    meses_ = new TGradeMeses(pagina);
    meses_->setObjectName(QStringLiteral("SgPrazo"));
    meses_->setAccessibleName(QStringLiteral("Alienação a prazo/prestação: valores de 2010 mês a mês"));
    connect(meses_, &TGradeMeses::celulaConferida, this, [this] {
        // Recomputed only while an item is loaded, each time a month cell has been checked.
        if (estado_->Carregado())
            if (QLabel* r = rotulos_.value(QStringLiteral("LabExclusivoPrazo")))
                r->setText(SaldoExclusivoPrazo(estado_->SgPrazo()));
    });
    auto* f = new QFormLayout;
    f->setLabelAlignment(Qt::AlignRight);
    LinhaValor(f, QStringLiteral("Rendimento isento e não-tributável"), QStringLiteral("LabIsentoPrazo"));
    LinhaValor(f, QStringLiteral("Rendimento sujeito à tributação exclusiva/definitiva"),
               QStringLiteral("LabExclusivoPrazo"));
    auto* layout = new QVBoxLayout(pagina);
    layout->addWidget(meses_, 1);
    layout->addLayout(f);
    return pagina;
}

QWidget* TFoEditorBem::CriaPaginaCalculo(const QString& tabela, const std::function<void(QFormLayout*)>& retencao)
{
    auto* pagina = new QWidget(this);
    auto* f = new QFormLayout;
    f->setLabelAlignment(Qt::AlignRight);
    LinhaValor(f, QStringLiteral("Ganho de capital"), QStringLiteral("LaTotResult"));
    auto* aliquota = new QLabel(QStringLiteral("15%"), pagina);
    aliquota->setObjectName(QStringLiteral("LaAliquota"));
    aliquota->setAccessibleName(QStringLiteral("Alíquota"));
    RegistraRotulo(aliquota);
    f->addRow(new QLabel(QStringLiteral("Alíquota"), pagina), aliquota);
    LinhaValor(f, QStringLiteral("Imposto devido em reais"), QStringLiteral("LaTotImpDev"));
    // The caller's extra rows go between the tax due and the tax paid.
    if (retencao)
        retencao(f);
    TDBEdit* pago = LinhaEdit(f, QStringLiteral("Imposto &pago em reais"), tabela, QStringLiteral("VR_IMPOSTO"),
                              TDBEdit::Formato::Valor, 180);
    pago->setToolTip(QStringLiteral("Total do Imposto Pago no ano"));
    auto* rendimentos = new QFormLayout;
    rendimentos->setLabelAlignment(Qt::AlignRight);
    LinhaValor(rendimentos, QStringLiteral("Rendimento isento e não-tributável"), QStringLiteral("LabIsentoVista"));
    LinhaValor(rendimentos, QStringLiteral("Rendimento sujeito à tributação exclusiva/definitiva"),
               QStringLiteral("LabExclusivoVista"));
    auto* layout = new QVBoxLayout(pagina);
    layout->addLayout(f);
    layout->addSpacing(Escala(this, 16));
    layout->addLayout(rendimentos);
    layout->addStretch(1);
    return pagina;
}

void TFoEditorBem::InformaIsencao()
{
    PedidoMensagem pedido;
    pedido.tipo = TipoCaixa::Informacao;
    pedido.texto = QStringLiteral("O imposto devido é igual a zero tendo em vista que, pelos dados digitados, o ganho "
                                  "de capital está isento de tributação. ");
    pedido.botoes = BotaoOk | BotaoAjuda;
    pedido.contextoAjuda = AjudaIsencao;
    pedido.janela = this;
    ServicoMensagens::atual().mostra(pedido);
}

void TFoEditorBem::CarregaItem(const QString& cpf, const QString& item)
{
    estado_->CarregaItem(cpf, item);
    for (auto it = edits_.cbegin(); it != edits_.cend(); ++it)
        it.value().edit->Vincula(&estado_->Tabela(it.value().tabela), it.key());
    if (prazo_) {
        prazo_->Vincula(&estado_->TabelaItem(), QStringLiteral("IN_PRAZO"));
        prazo_->setEnabled(estado_->GrupoPrazoHabilitado());
    }
    if (meses_)
        meses_->Vincula(estado_, &estado_->SgPrazo());
    VinculaEntradas();
    // Pages are set and labels filled before the first page is shown, by which time paginaMudou
    // finds a loaded item.
    navegacao_->DefineFichas(estado_->Fichas());
    mostraRotulos();
    navegacao_->MostraInicio();
}

void TFoEditorBem::mostraRotulos()
{
    for (const QString& nome : estado_->NomesRotulos())
        if (QLabel* r = rotulos_.value(nome))
            r->setText(estado_->Rotulo(nome));
}

void TFoEditorBem::Mostra()
{
    // At least 640x373, scaled, but lowered to the layout's own minimum when that is smaller.
    setMinimumSize(QSize(Escala(this, 640), Escala(this, 373)).boundedTo(minimumSizeHint().expandedTo(QSize(0, 0))));
    // At least 800x520, scaled, or the layout's preferred size when that is larger.
    QSize tamanho = sizeHint().expandedTo(QSize(Escala(this, 800), Escala(this, 520)));
    QWidget* principal = lista_ ? lista_->parentWidget() : nullptr;
    if (const QScreen* tela = screen()) {
        const QRect area = tela->availableGeometry();
        // Kept 30 scaled pixels shorter than the screen's free area.
        resize(tamanho.boundedTo(area.size() - QSize(0, Escala(this, 30))));
        // Placed just below the main window when there is one, else at the top of the free area,
        // and moved up if it would run off the bottom, never above the top. Example: with a free
        // area from 0 to 1040, a window 520 high and the main window's bottom at 700, 702 + 520 >
        // 1040, so the top becomes 1040 - 520 = 520.
        int topo = principal ? principal->frameGeometry().bottom() + 2 : area.top();
        if (topo + height() > area.bottom())
            topo = std::max(area.top(), area.bottom() - height());
        move(area.left() + (area.width() - width()) / 2, topo);
    } else {
        resize(tamanho);
    }
    show();
    raise();
    activateWindow();
}

void TFoEditorBem::PreparaPagina(const QString& titulo, QWidget* foco)
{
    setWindowTitle(titulo);
    // Focus moves only while the window is visible.
    if (foco && isVisible())
        foco->setFocus();
}

void TFoEditorBem::FocaCampo(const QString& campo)
{
    if (TDBEdit* e = Edit(campo))
        e->Vinculo().DevolveFoco();
}

TTabela& TFoEditorBem::TabelaDatas() const { return estado_->TabelaValores(); }

int TFoEditorBem::AnoAlienacao() const
{
    const QDate data = LeData(TabelaDatas(), QStringLiteral("DT_ALIEN"));
    // A date that cannot be read gives 1899, which is not 2010, so ValidaIdentificacao shows the
    // earlier-sale notice for it.
    return data.isValid() ? data.year() : 1899;
}

void TFoEditorBem::ConfereIdentificacao()
{
    const std::optional<CampoExigido> falta = estado_->FaltaNaIdentificacao();
    if (!falta)
        return;
    // An empty error text means the stock message for the code; otherwise the text itself is
    // shown.
    if (falta->erro.isEmpty())
        MostraMensagem(this, falta->codigo);
    else
        MostraErro(falta->erro);
    // Focus goes to the missing field before Aborta is called.
    FocaCampo(falta->campo);
    Aborta();
}

void TFoEditorBem::gravaTabelas()
{
    // Empty lines are dropped before the form's tables are written.
    estado_->DescartaLinhasVazias();
    GravaTabelasForm(estado_);
}

void TFoEditorBem::ValidaSaida(int pagina)
{
    // Only leaving page 0 is checked here.
    if (pagina == 0)
        ValidaIdentificacao();
}

void TFoEditorBem::ValidaIdentificacao()
{
    ConfereIdentificacao();
    // A 2010 sale goes through the exemption checks, and FichasAposIsencoes runs whether they end
    // normally or throw; an exception is rethrown afterwards. Any other year gets the earlier-sale
    // notice, and an answer other than Sim sends focus back to DT_ALIEN.
    if (AnoAlienacao() == 2010) {
        try {
            VerificaIsencoes(*estado_, 0, this);
        } catch (...) {
            estado_->FichasAposIsencoes();
            throw;
        }
        estado_->FichasAposIsencoes();
    } else if (AvisoAlienacaoAnterior(false, LeData(TabelaDatas(), QStringLiteral("DT_ALIEN")), this)) {
        FocaCampo(QStringLiteral("DT_ALIEN"));
        Aborta();
    }
    gravaTabelas();
}

bool TFoEditorBem::Fecha()
{
    // With nothing loaded or the window hidden there is nothing to write, and the close goes
    // ahead.
    if (!estado_->Carregado() || !isVisible())
        return true;
    // What is typed in the window is written first, also when the close
    // comes from another window (closing the taxpayer).
    if (!ConfirmaEntradaPendente(this) || !EntradaValida)
        return false;
    const Fechamento fim = estado_->Fecha();
    if (fim == Fechamento::Fica)
        return false;
    // Only FechaExcluindo passes the state's deletion code to the list; other closes pass 0.
    const int exclusao = fim == Fechamento::FechaExcluindo ? estado_->CodigoExclusao() : 0;
    estado_->DescarregaItem();
    // The list window, when the parent was one, is shown again with the pending deletion.
    if (lista_) {
        lista_->DefineExclusaoPendente(exclusao);
        lista_->show();
    }
    return true;
}

void TFoEditorBem::closeEvent(QCloseEvent* evento)
{
    // A close event during Fecha is refused; after a successful close, later close events are
    // accepted without asking again.
    if (fechado_ || fechando_) {
        evento->setAccepted(fechado_);
        return;
    }
    bool fecha = false;
    // fechando_ stays raised during Fecha, so a nested close and the deferred save in changeEvent
    // do nothing meanwhile.
    fechando_ = true;
    ExecutaNaJanela([&] { fecha = Fecha(); });
    fechando_ = false;
    fechado_ = fecha;
    evento->setAccepted(fecha);
}

void TFoEditorBem::GravaAoDesativar()
{
    if (!estado_->Carregado() || !EntradaValida)
        return;
    ExecutaNaJanela([this] {
        if (ConfirmaEntradaPendente(this))
            estado_->GravaAoDesativar();
    });
}

void TFoEditorBem::changeEvent(QEvent* evento)
{
    QWidget::changeEvent(evento);
    // Acts only when a visible window loses activation, with at most one check queued at a time.
    if (evento->type() != QEvent::ActivationChange || isActiveWindow() || !isVisible() || desativacaoAgendada_)
        return;
    // Once the event that moved the focus elsewhere is over; a question of
    // this window (a modal box) is not a departure from it.
    desativacaoAgendada_ = true;
    QTimer::singleShot(0, this, [this] {
        desativacaoAgendada_ = false;
        // Checked again when the timer fires: the window may have been reactivated, hidden or
        // closed in between, or a modal box may be up.
        if (!isActiveWindow() && isVisible() && !fechando_ && !fechado_ && !QApplication::activeModalWidget())
            GravaAoDesativar();
    });
}

void TFoEditorBem::keyPressEvent(QKeyEvent* evento)
{
    // Help keys first, then Enter; any other key goes to QWidget.
    if (!TrataTeclaAjuda(this, evento) && !TrataEnter(this, evento))
        QWidget::keyPressEvent(evento);
}

bool AbreEditorItem(TFoEditorBem* editor, const QString& nrItem, const QString& cpf)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        editor->CarregaItem(cpf, nrItem);
    } catch (...) {
        // On a load failure the cursor is restored and the editor deleted before the error is
        // rethrown, so the caller must not use the pointer afterwards.
        QApplication::restoreOverrideCursor();
        delete editor;
        throw;
    }
    editor->Mostra();
    QApplication::restoreOverrideCursor();
    // Returns true whenever it returns at all; failures arrive as exceptions.
    return true;
}
