/*
 * Decides what the user sees for a caught exception: textoDoErro and faltouMemoria rethrow it to
 * learn its kind, a silent abort or empty text shows nothing, memory exhaustion runs the
 * registered action and then an information box with help, anything else an error box. Off the GUI
 * thread the text only becomes a warning.
 */
#include "shell/janelas/comum/TrataErroJanela.h"

#include "shell/Erros.h"
#include "shell/ServicoMensagens.h"

#include <QCoreApplication>
#include <QThread>

#include <new>

namespace {

std::function<void()>& aoFaltarMemoria()
{
    static std::function<void()> acao;
    return acao;
}

QString textoDoErro(std::exception_ptr erro)
{
    try {
        std::rethrow_exception(erro);
    } catch (const AbortoSilencioso&) {
        return {};
    } catch (const ErroZelt& e) {
        return e.texto();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return {};
    }
}

bool faltouMemoria(std::exception_ptr erro)
{
    try {
        std::rethrow_exception(erro);
    } catch (const std::bad_alloc&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

void DefineAoFaltarMemoria(std::function<void()> acao) { aoFaltarMemoria() = std::move(acao); }

void TrataErroJanela(std::exception_ptr erro)
{
    if (!erro)
        return;
    // Checked first: a bad_alloc gets the fixed resources text instead of its what().
    const bool memoria = faltouMemoria(erro);
    const QString texto = memoria ? QString::fromUtf8(kTextoRecursosInsuficientes) : textoDoErro(erro);
    if (texto.isEmpty())
        return;
    auto* app = QCoreApplication::instance();
    // Boxes need the GUI thread and a live application.
    if (!app || QThread::currentThread() != app->thread()) {
        qWarning("%s", qUtf8Printable(texto));
        return;
    }
    if (memoria) {
        if (aoFaltarMemoria())
            aoFaltarMemoria()();
        PedidoMensagem p;
        p.tipo = TipoCaixa::Informacao;
        p.texto = texto;
        p.botoes = BotaoOk | BotaoAjuda;
        p.contextoAjuda = AjudaConteudo;
        ServicoMensagens::atual().mostra(p);
        return;
    }
    MostraErro(texto);
}
