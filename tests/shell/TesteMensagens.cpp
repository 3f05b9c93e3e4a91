/*
 * Tests how message text is built and where it goes. MontaMensagem joins the fixed text of a code,
 * a complement and a closing full stop. MostraMensagem hands the result to whatever
 * MensagensGravadas records. Warnings return to the caller, while errors are recorded first and
 * then throw AbortoSilencioso. Each loop makes a fresh MensagensGravadas, so its list holds only
 * the request made in that pass.
 */
#include "MensagensGravadas.h"
#include "shell/Erros.h"
#include "shell/Mensagens.h"

#include <QObject>
#include <gtest/gtest.h>

TEST(MontaMensagem, TextoComplementoEPontoFinal)
{
    struct Caso {
        CodigoMensagem codigo;
        QString complemento;
        QString esperado;
    };
    // The complement is appended as given, with no separator: "arquivo" plus "ZELT2010.DB" gives
    // "arquivoZELT2010.DB.". Code 4 gives a reserved placeholder. A code equal to kCodigosMensagem
    // yields only the complement and the full stop.
    const Caso casos[] = {
        {MsgValorNegativo, {}, QStringLiteral("Este campo não aceita valor negativo.")},
        {MsgTabelaInacessivel, QStringLiteral(": 'GC_APURA'"),
         QStringLiteral("Não foi possivel acessar tabela: 'GC_APURA'.")},
        {MsgArquivoNaoAberto, QStringLiteral("ZELT2010.DB"),
         QStringLiteral("Não foi possivel abrir arquivoZELT2010.DB.")},
        {MsgPercentualExcede100, {}, QStringLiteral("Percentual excede a 100%.")},
        {CodigoMensagem(4), {}, QStringLiteral("Mensagem reservada 04.")},
        {CodigoMensagem(kCodigosMensagem), QStringLiteral("X"), QStringLiteral("X.")},
    };
    for (const auto& c : casos)
        EXPECT_EQ(MontaMensagem(c.codigo, c.complemento), c.esperado) << c.codigo;
}

TEST(MostraMensagem, AvisosVoltamAoChamador)
{
    QObject form;
    // Code 0 is checked alongside the named warnings and must behave the same way.
    for (CodigoMensagem codigo :
         {CodigoMensagem(0), MsgValorNegativo, MsgFaltaRespostaPrazo, MsgAplicacaoMaiorQueAlienacao}) {
        MensagensGravadas gravadas;
        EXPECT_NO_THROW(MostraMensagem(&form, codigo)) << codigo;
        // A size of exactly 1 shows that one call produced one request and nothing else.
        ASSERT_EQ(gravadas.mostradas.size(), 1) << codigo;
        const PedidoMensagem& p = gravadas.mostradas.first();
        EXPECT_EQ(p.tipo, TipoCaixa::Aviso) << codigo;
        EXPECT_EQ(p.botoes, int(BotaoOk)) << codigo;
        EXPECT_EQ(p.janela, &form) << codigo;
        // With no complement, the shown text must equal what MontaMensagem builds on its own.
        EXPECT_EQ(p.texto, MontaMensagem(codigo)) << codigo;
    }
}

TEST(MostraMensagem, ErrosMostramEAbortam)
{
    struct Caso {
        CodigoMensagem codigo;
        int botoes;
        CodigoAjuda contextoAjuda;
    };
    // Only the two tax codes add the Help button, each with its own help context. The others carry
    // BotaoOk and SemAjuda.
    const Caso casos[] = {
        {MsgArquivoNaoAberto, BotaoOk, SemAjuda},
        {MsgTabelaInacessivel, BotaoOk, SemAjuda},
        {MsgFonteMaiorQueDevido, BotaoOk | BotaoAjuda, AjudaImpostoVista},
        {MsgFonteMaiorQueDevidoNoMes, BotaoOk | BotaoAjuda, AjudaImpostoPrazo},
        {MsgSemReformaDesde1996, BotaoOk, SemAjuda},
        {MsgCpfCnpjInvalido, BotaoOk, SemAjuda},
    };
    for (const auto& c : casos) {
        MensagensGravadas gravadas;
        // There is no owner window here. The ": 'X'" complement must still end up before the final
        // full stop.
        EXPECT_THROW(MostraMensagem(nullptr, c.codigo, QStringLiteral(": 'X'")), AbortoSilencioso) << c.codigo;
        ASSERT_EQ(gravadas.mostradas.size(), 1) << c.codigo;
        const PedidoMensagem& p = gravadas.mostradas.first();
        EXPECT_EQ(p.tipo, TipoCaixa::Erro) << c.codigo;
        EXPECT_EQ(p.botoes, c.botoes) << c.codigo;
        EXPECT_EQ(p.contextoAjuda, c.contextoAjuda) << c.codigo;
        EXPECT_TRUE(p.texto.endsWith(QStringLiteral(": 'X'."))) << c.codigo;
    }
}
