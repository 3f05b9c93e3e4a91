/*
 * A dialog for an interactive run. It first copies the lines and totals TPendencias already holds,
 * then follows its signals as the checks add more. The checks start from a zero-length timer after
 * the first show, with Cancelar shown and Ok hidden. While ExecutaVerificacao runs, executando_ is
 * true, and closing the window or pressing Escape stops the run instead of closing. When the run
 * ends, Ok comes back and printing is enabled only for a run that was neither stopped nor failed.
 * InstalaJanelaPendencias makes VerificaPendencias open this dialog.
 */
#include "verify/janelas/TFoPendenc.h"

#include "print/janelas/DestinosImpressao.h"
#include "shell/ServicoMensagens.h"
#include "shell/janelas/comum/CentraNaTela.h"
#include "shell/janelas/comum/ContextoAjuda.h"
#include "shell/janelas/comum/JanelaAjuda.h"
#include "shell/janelas/comum/TrataErroJanela.h"
#include "verify/LinhasPendencia.h"
#include "verify/RelatorioPendencias.h"
#include "verify/TPendencias.h"
#include "verify/VerificaPendencias.h"
#include "verify/janelas/TDesenhoPendencia.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLabel* criaRotulo(const QString& texto, const QString& nome, QWidget* pai)
{
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(nome);
    return rotulo;
}

QPushButton* criaBotao(const QString& texto, const QString& nome, QWidget* pai)
{
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(nome);
    return botao;
}

}  // namespace

TFoPendenc::TFoPendenc(TPendencias& pendencias, QWidget* pai) : QDialog(pai), pendencias_(pendencias)
{
    setObjectName("FoPendenc");
    setWindowTitle(QStringLiteral("Verificação de Pendências"));
    DefineContextoAjuda(this, AjudaPendencias);
    montaJanela();
    // Each line the run adds is appended and the list is scrolled to it, so the newest line stays
    // in view.
    connect(&pendencias_, &TPendencias::linhaAcrescentada, this, [this](const QString& linha) {
        acrescenta(linha);
        lista_->scrollToBottom();
    });
    connect(&pendencias_, &TPendencias::totaisMudaram, this, &TFoPendenc::mostraTotais);
    // The lines and totals already held are shown first; the signals connected above then bring
    // only later changes.
    mostraTotais(pendencias_.TotalErros(), pendencias_.TotalAvisos());
    for (const QString& linha : pendencias_.Linhas())
        acrescenta(linha);
}

// A line too long for the window scrolls sideways and shows whole in its tool tip.
void TFoPendenc::acrescenta(const QString& linha)
{
    auto* item = new QListWidgetItem(linha, lista_);
    // The tool tip shows the label in place of the kind character, as TextoVisivel builds it.
    item->setToolTip(TDesenhoPendencia::TextoVisivel(linha));
}

void TFoPendenc::montaJanela()
{
    lista_ = new QListWidget(this);
    lista_->setObjectName("LbPendencias");
    // The delegate has the list as its parent, so it is deleted with the list.
    lista_->setItemDelegate(new TDesenhoPendencia(lista_));
    // Each line as wide as it is drawn: the list scrolls sideways.
    lista_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    lista_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    totais_ = new QWidget(this);
    totais_->setObjectName("PaTotais");
    totalErros_ = criaRotulo({}, "LaTotalErros", totais_);
    totalAvisos_ = criaRotulo({}, "LaTotalAvisos", totais_);
    auto* linhaTotais = new QHBoxLayout(totais_);
    linhaTotais->setContentsMargins(0, 0, 0, 0);
    linhaTotais->addWidget(criaRotulo(QStringLiteral("Erros:"), "LaErros", totais_));
    linhaTotais->addWidget(totalErros_);
    linhaTotais->addSpacing(24);
    linhaTotais->addWidget(criaRotulo(QStringLiteral("Avisos:"), "LaAvisos", totais_));
    linhaTotais->addWidget(totalAvisos_);
    interrompida_ =
        criaRotulo(QStringLiteral("Verificação de pendências interrompida pelo usuário!"), "LaInterrompida", this);
    // Hidden until the user stops the run; BtCancelarClick then shows it in place of the totals.
    interrompida_->hide();

    ok_ = criaBotao(QStringLiteral("&Ok"), "BtOk", this);
    cancelar_ = criaBotao(QStringLiteral("&Cancelar"), "BtCancelar", this);
    imprimir_ = criaBotao(QStringLiteral("&Imprimir"), "BtImprimir", this);
    auto* ajuda = criaBotao(QStringLiteral("&Ajuda"), "BtAjuda", this);
    connect(ok_, &QPushButton::clicked, this, &TFoPendenc::BtOkClick);
    connect(cancelar_, &QPushButton::clicked, this, &TFoPendenc::BtCancelarClick);
    connect(imprimir_, &QPushButton::clicked, this, &TFoPendenc::BtImprimirClick);
    connect(ajuda, &QPushButton::clicked, this, [] { JanelaAjuda::Mostra(AjudaPendencias); });
    new QShortcut(QKeySequence(Qt::Key_F1), this, [] { JanelaAjuda::Mostra(AjudaPendencias); });
    // Cancelar is shown only while the checks run.
    cancelar_->hide();

    auto* meio = new QHBoxLayout;
    meio->addStretch();
    meio->addWidget(totais_);
    meio->addWidget(interrompida_);
    meio->addStretch();
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton* b : {ok_, cancelar_, imprimir_, ajuda})
        botoes->addWidget(b);
    botoes->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lista_, 1);
    layout->addLayout(meio);
    layout->addLayout(botoes);
}

void TFoPendenc::mostraTotais(int erros, int avisos)
{
    totalErros_->setText(TextoTotal(erros));
    totalAvisos_->setText(TextoTotal(avisos));
}

// In the middle of the screen, like the program's other dialogs: the main
// window is only a menu and a tool bar while a taxpayer is open.
void TFoPendenc::posiciona()
{
    const double escala = logicalDpiY() / 96.0;
    // 640 by 373 at 96 dpi, scaled by the logical dpi, which gives 960 by 559 at 144 dpi.
    resize(int(640 * escala), int(373 * escala));
    CentraNaTela(this);
}

void TFoPendenc::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Only the first show runs the checks; any later show does nothing here.
    if (executada_)
        return;
    executada_ = true;
    posiciona();
    // Once the window is on screen, so the list can be watched growing.
    QTimer::singleShot(0, this, &TFoPendenc::executa);
}

void TFoPendenc::executa()
{
    cancelar_->setVisible(true);
    cancelar_->setEnabled(true);
    ok_->setVisible(false);
    ok_->setEnabled(false);
    imprimir_->setEnabled(false);
    {
        // Set back to false when the block ends, even if ExecutaVerificacao throws.
        const QScopedValueRollback<bool> executando(executando_, true);
        ExecutaVerificacao(pendencias_);
    }
    ok_->setVisible(true);
    ok_->setEnabled(true);
    ok_->setDefault(true);
    ok_->setFocus();
    cancelar_->setVisible(false);
    // Printing is enabled only when the run was neither stopped nor failed.
    imprimir_->setEnabled(!pendencias_.Interrompida() && !pendencias_.Falhou());
}

void TFoPendenc::BtOkClick() { accept(); }

void TFoPendenc::BtCancelarClick()
{
    // This only marks the run as stopped: the window stays open, and the totals give way to the
    // stopped message.
    pendencias_.Interrompe();
    totais_->hide();
    interrompida_->show();
}

// Closing while the checks run stops them instead; the window closes with
// "&Ok" once they have let go.
void TFoPendenc::reject()
{
    if (executando_)
        BtCancelarClick();
    else
        QDialog::reject();
}

void TFoPendenc::closeEvent(QCloseEvent* evento)
{
    if (executando_) {
        // The close is refused while the checks run, and the run is stopped instead.
        evento->ignore();
        BtCancelarClick();
        return;
    }
    QDialog::closeEvent(evento);
}

void TFoPendenc::BtImprimirClick()
{
    // With no lines there is nothing to print, so an information message is shown instead.
    if (pendencias_.Linhas().isEmpty()) {
        MostraInformacao(QStringLiteral("Não há pendências para este CPF."));
        return;
    }
    DadosRelatorioPendencias dados;
    // Building the report goes through ExecutaNaJanela; when it returns false, printing ends here
    // without a further message.
    if (!ExecutaNaJanela([&] { dados = DadosDoRelatorio(pendencias_); }))
        return;
    const auto desenho = [&dados](TTelaImpressao& tela) { ImprimeRelatorioPendencias(tela, dados); };
    // The destination is the replaceable destinoImpressao member, ImprimeNaImpressoraPadrao by
    // default, and each of its outcomes gets its own message.
    switch (destinoImpressao(windowTitle(), desenho)) {
    case SituacaoImpressao::Impresso: MostraInformacao(QStringLiteral("     Impressão concluída!     ")); break;
    case SituacaoImpressao::SemImpressora: MostraAviso(QString::fromUtf8(kTextoSemImpressora)); break;
    case SituacaoImpressao::Falhou:
        MostraAviso(QStringLiteral(" Impressora com problemas ! Verifique, por favor. "));
        break;
    }
}

void TFoPendenc::Mostra(TPendencias& pendencias, QWidget* dono)
{
    // The window lives on the stack: exec blocks until the dialog closes, and the window is
    // destroyed when the function returns.
    TFoPendenc janela(pendencias, dono);
    janela.exec();
}

void InstalaJanelaPendencias(QWidget* dono)
{
    // A QPointer becomes null when the owner is destroyed, so a later run then opens the window
    // with no parent rather than over a deleted one.
    const QPointer<QWidget> guardado = dono;
    InstalaJanelaVerificacao([guardado](TPendencias& pendencias) { TFoPendenc::Mostra(pendencias, guardado); });
}
