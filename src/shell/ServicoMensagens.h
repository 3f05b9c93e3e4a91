#pragma once
// Every message box and question of the program goes through this service.
// The GUI installs a QMessageBox-based implementation; tests install one that
// records what was shown and answers from a script; without either, the
// default writes to standard error and takes the default answer.
#include "shell/IndiceAjuda.h"

#include <QString>

class QObject;

enum class TipoCaixa { Informacao, Aviso, Erro, Pergunta };

// Buttons of a box; also the answer. Combine with |.
enum Botao : int {
    BotaoNenhum = 0,
    BotaoOk = 1,
    BotaoCancelar = 2,
    BotaoSim = 4,
    BotaoNao = 8,
    BotaoAjuda = 16,
    BotaoRepetir = 32,
    BotaoContinuar = 64,
    BotaoParar = 128,
};

struct PedidoMensagem {
    TipoCaixa tipo = TipoCaixa::Informacao;
    QString titulo;  // empty: the application title
    QString texto;
    int botoes = BotaoOk;
    int botaoPadrao = BotaoNenhum;         // none: the first of Ok/Sim/Continuar present
    CodigoAjuda contextoAjuda = SemAjuda;  // help context opened by the Help button
    QObject* janela = nullptr;             // form whose focus the message concerns, or none
};

class ServicoMensagens {
public:
    virtual ~ServicoMensagens() = default;
    // Shows the box and returns the button chosen (never BotaoAjuda).
    virtual int mostra(const PedidoMensagem& pedido) = 0;

    // The service in force; never null.
    static ServicoMensagens& atual();
    // Installs a service (not owned); null puts the default back.
    static void instala(ServicoMensagens* servico);
};

// Shortcuts used all over the program.
void MostraInformacao(const QString& texto, const QString& titulo = {});
void MostraAviso(const QString& texto, const QString& titulo = {});
void MostraErro(const QString& texto, const QString& titulo = {});
// Yes/No question; true for Yes.
bool PerguntaSimNao(const QString& texto, CodigoAjuda contextoAjuda = SemAjuda, const QString& titulo = {});
