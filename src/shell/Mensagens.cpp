#include "shell/Mensagens.h"

#include "shell/Erros.h"
#include "shell/IndiceAjuda.h"
#include "shell/ServicoMensagens.h"

namespace {

// The stored text of a listed code; null for a reserved one. Two names with
// one number would not compile here.
const char16_t* textoListado(int codigo)
{
    switch (codigo) {
#define ZELT_TEXTO_MENSAGEM(nome, numero, texto)                                                                       \
    case nome: return texto;
        ZELT_TABELA_MENSAGENS(ZELT_TEXTO_MENSAGEM)
#undef ZELT_TEXTO_MENSAGEM
    default: return nullptr;
    }
}

}  // namespace

QString TextoMensagem(CodigoMensagem codigo)
{
    if (codigo < 0 || codigo >= kCodigosMensagem)
        return {};
    if (const char16_t* texto = textoListado(codigo))
        return QString::fromUtf16(texto);
    // Codes the program never shows keep a placeholder so every code keeps its number.
    return QStringLiteral("Mensagem reservada %1").arg(int(codigo), 2, 10, QLatin1Char('0'));
}

QString MontaMensagem(CodigoMensagem codigo, const QString& complemento)
{
    return TextoMensagem(codigo) + complemento + ".";
}

void MostraMensagem(QObject* form, CodigoMensagem codigo, const QString& complemento)
{
    PedidoMensagem p;
    p.texto = MontaMensagem(codigo, complemento);
    p.janela = form;
    p.botoes = BotaoOk;
    if (codigo >= kPrimeiroCodigoErro) {
        p.tipo = TipoCaixa::Erro;
        if (codigo == MsgFonteMaiorQueDevido || codigo == MsgFonteMaiorQueDevidoNoMes) {
            p.botoes |= BotaoAjuda;
            p.contextoAjuda = codigo == MsgFonteMaiorQueDevido ? AjudaImpostoVista : AjudaImpostoPrazo;
        }
        ServicoMensagens::atual().mostra(p);
        Aborta();
    }
    p.tipo = TipoCaixa::Aviso;
    ServicoMensagens::atual().mostra(p);
}
