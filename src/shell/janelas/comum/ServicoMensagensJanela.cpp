#include "shell/janelas/comum/ServicoMensagensJanela.h"

#include "shell/Configuracao.h"
#include "shell/janelas/comum/CentraNaTela.h"
#include "shell/janelas/comum/JanelaAjuda.h"

#include <QApplication>
#include <QCursor>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>

namespace {

struct DefinicaoBotao {
    Botao botao;
    const char* texto;
    QMessageBox::ButtonRole papel;
};

// Order of the buttons in a box.
const DefinicaoBotao kBotoes[] = {
    {BotaoSim, "&Sim", QMessageBox::YesRole},
    {BotaoNao, "&Não", QMessageBox::NoRole},
    {BotaoOk, "OK", QMessageBox::AcceptRole},
    {BotaoRepetir, "&Repetir", QMessageBox::AcceptRole},
    {BotaoContinuar, "&Continuar", QMessageBox::AcceptRole},
    {BotaoParar, "&Parar", QMessageBox::RejectRole},
    {BotaoCancelar, "Cancelar", QMessageBox::RejectRole},
    {BotaoAjuda, "Ajuda", QMessageBox::HelpRole},
};

QMessageBox::Icon iconeDe(TipoCaixa tipo)
{
    switch (tipo) {
    case TipoCaixa::Informacao: return QMessageBox::Information;
    case TipoCaixa::Aviso: return QMessageBox::Warning;
    case TipoCaixa::Erro: return QMessageBox::Critical;
    case TipoCaixa::Pergunta: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

bool aceitaFoco(const QWidget* w, const QWidget* form)
{
    return w->isVisibleTo(form) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus);
}

// Lifts every override cursor (a wait cursor left by the caller) while the
// box is up and puts them back afterwards.
class CursorNormal {
public:
    CursorNormal()
    {
        while (const QCursor* c = QApplication::overrideCursor()) {
            retirados_.prepend(*c);
            QApplication::restoreOverrideCursor();
        }
    }
    ~CursorNormal()
    {
        for (const QCursor& c : retirados_)
            QApplication::setOverrideCursor(c);
    }

private:
    QList<QCursor> retirados_;
};

// While a taxpayer is open the main window is no more than a menu and a tool
// bar: a box centred on it would hang from the top edge of the screen. A box
// whose owner is too short to hold it goes to the middle of the screen
// instead, still owned by it so it stays modal to it.
class CaixaMensagem : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* evento) override
    {
        // Gives the box its final size and places it on its owner.
        QMessageBox::showEvent(evento);
        const QWidget* dono = parentWidget();
        if (!evento->spontaneous() && dono && dono->window()->frameGeometry().height() < frameGeometry().height())
            CentraNaTela(this);
    }
};

}  // namespace

QWidget* ProximoControleFocavel(QWidget* form, QWidget* ativo)
{
    if (!form || !ativo)
        return ativo;
    for (QWidget* w = ativo->nextInFocusChain(); w && w != ativo; w = w->nextInFocusChain()) {
        if (form->isAncestorOf(w) && aceitaFoco(w, form))
            return w;
    }
    return ativo;
}

void ServicoMensagensJanela::montaBotoes(QMessageBox& caixa, const PedidoMensagem& pedido)
{
    for (const DefinicaoBotao& d : kBotoes) {
        if (!(pedido.botoes & d.botao))
            continue;
        QPushButton* b = caixa.addButton(QString::fromUtf8(d.texto), d.papel);
        b->setProperty("botao", int(d.botao));
        if (d.botao == BotaoAjuda) {
            // Taken from the box so the click does not close it.
            QObject::disconnect(b, &QAbstractButton::clicked, nullptr, nullptr);
            const CodigoAjuda contexto = pedido.contextoAjuda;
            QObject::connect(b, &QAbstractButton::clicked, b, [contexto] { JanelaAjuda::Mostra(contexto); });
            b->setAutoDefault(false);
        }
        if (d.botao == pedido.botaoPadrao)
            caixa.setDefaultButton(b);
    }
}

int ServicoMensagensJanela::mostra(const PedidoMensagem& pedido)
{
    QWidget* form = qobject_cast<QWidget*>(pedido.janela);
    if (form)
        form = form->window();
    QWidget* ativo = form ? form->focusWidget() : nullptr;
    if (ativo)
        ProximoControleFocavel(form, ativo)->setFocus(Qt::OtherFocusReason);

    QWidget* pai = form ? form : QApplication::activeWindow();
    CaixaMensagem caixa(pai);
    caixa.setIcon(iconeDe(pedido.tipo));
    caixa.setWindowTitle(pedido.titulo.isEmpty() ? QApplication::applicationName() : pedido.titulo);
    caixa.setText(pedido.texto);
    caixa.setTextFormat(Qt::PlainText);
    montaBotoes(caixa, pedido);
    if (caixa.buttons().isEmpty())
        caixa.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole)->setProperty("botao", int(BotaoOk));

    int resposta = BotaoNenhum;
    {
        CursorNormal cursor;
        caixa.exec();
        if (QAbstractButton* clicado = caixa.clickedButton())
            resposta = clicado->property("botao").toInt();
    }
    if (resposta == BotaoNenhum)  // closed by the window frame
        resposta = (pedido.botoes & BotaoCancelar) ? BotaoCancelar : (pedido.botoes & BotaoNao) ? BotaoNao : BotaoOk;
    if (ativo && pedido.tipo == TipoCaixa::Aviso)
        DefineControleAFocar(ativo);
    return resposta;
}
