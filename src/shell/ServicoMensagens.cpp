/*
 * Routes every message box through the service in force. Each shortcut builds a request and hands
 * it to ServicoMensagens::atual(). That is the installed service or, without one, a default that
 * prints the text on standard error and answers with the default button. Installing null puts the
 * default back.
 */
#include "shell/ServicoMensagens.h"

#include <cstdio>

namespace {

// An explicit default wins. Otherwise it is the first present button in the order Ok, Sim,
// Continuar, Repetir, Nao, Cancelar, Parar, and Ok when none of these is present.
int botaoPadraoDe(const PedidoMensagem& p)
{
    if (p.botaoPadrao != BotaoNenhum)
        return p.botaoPadrao;
    for (int b : {BotaoOk, BotaoSim, BotaoContinuar, BotaoRepetir, BotaoNao, BotaoCancelar, BotaoParar})
        if (p.botoes & b)
            return b;
    return BotaoOk;
}

// Without a display nobody can answer: say it on stderr and take the default.
class MensagensNoTerminal : public ServicoMensagens {
public:
    int mostra(const PedidoMensagem& p) override
    {
        std::fprintf(stderr, "%s\n", p.texto.toLocal8Bit().constData());
        return botaoPadraoDe(p);
    }
};

MensagensNoTerminal padrao;
ServicoMensagens* instalado = nullptr;

// Leaves botaoPadrao and janela at their defaults, so the service chooses the default button
// itself.
int pede(TipoCaixa tipo, const QString& texto, const QString& titulo, int botoes, CodigoAjuda ajuda = SemAjuda)
{
    PedidoMensagem p;
    p.tipo = tipo;
    p.texto = texto;
    p.titulo = titulo;
    p.botoes = botoes;
    p.contextoAjuda = ajuda;
    return ServicoMensagens::atual().mostra(p);
}

}  // namespace

ServicoMensagens& ServicoMensagens::atual() { return instalado ? *instalado : padrao; }

void ServicoMensagens::instala(ServicoMensagens* servico) { instalado = servico; }

void MostraInformacao(const QString& texto, const QString& titulo)
{
    pede(TipoCaixa::Informacao, texto, titulo, BotaoOk);
}

void MostraAviso(const QString& texto, const QString& titulo) { pede(TipoCaixa::Aviso, texto, titulo, BotaoOk); }

void MostraErro(const QString& texto, const QString& titulo) { pede(TipoCaixa::Erro, texto, titulo, BotaoOk); }

bool PerguntaSimNao(const QString& texto, CodigoAjuda contextoAjuda, const QString& titulo)
{
    // The Help button is added only for a nonzero help context. Without a display the question is
    // answered Yes, since botaoPadraoDe picks Sim for a Sim|Nao box.
    int botoes = BotaoSim | BotaoNao | (contextoAjuda ? BotaoAjuda : 0);
    return pede(TipoCaixa::Pergunta, texto, titulo, botoes, contextoAjuda) == BotaoSim;
}
