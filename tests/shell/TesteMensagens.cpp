#include "shell/Erros.h"
#include "shell/Mensagens.h"
#include "MensagensGravadas.h"

#include <QObject>
#include <gtest/gtest.h>

TEST(MontaMensagem, TextoComplementoEPontoFinal)
{
    struct Caso {
        int codigo;
        QString complemento;
        QString esperado;
    };
    const Caso casos[] = {
        {16, {}, QStringLiteral("Este campo não aceita valor negativo.")},
        {95, QStringLiteral(": 'GC_APURA'"), QStringLiteral("Não foi possivel acessar tabela: 'GC_APURA'.")},
        {94, QStringLiteral("ZELT2010.DB"), QStringLiteral("Não foi possivel abrir arquivoZELT2010.DB.")},
        {33, {}, QStringLiteral("Percentual excede a 100%.")},
    };
    for (const auto& c : casos)
        EXPECT_EQ(MontaMensagem(c.codigo, c.complemento), c.esperado) << c.codigo;
}

TEST(MostraMensagem, AvisosVoltamAoChamador)
{
    QObject form;
    for (int codigo : {0, 16, 76, 93}) {
        MensagensGravadas gravadas;
        EXPECT_NO_THROW(MostraMensagem(&form, codigo)) << codigo;
        ASSERT_EQ(gravadas.mostradas.size(), 1) << codigo;
        const PedidoMensagem& p = gravadas.mostradas.first();
        EXPECT_EQ(p.tipo, TipoCaixa::Aviso) << codigo;
        EXPECT_EQ(p.botoes, int(BotaoOk)) << codigo;
        EXPECT_EQ(p.janela, &form) << codigo;
        EXPECT_EQ(p.texto, MontaMensagem(codigo)) << codigo;
    }
}

TEST(MostraMensagem, ErrosMostramEAbortam)
{
    struct Caso {
        int codigo;
        int botoes;
        int contextoAjuda;
    };
    const Caso casos[] = {
        {94, BotaoOk, 0},
        {95, BotaoOk, 0},
        {96, BotaoOk | BotaoAjuda, 3300},
        {97, BotaoOk | BotaoAjuda, 3200},
        {98, BotaoOk, 0},
        {99, BotaoOk, 0},
    };
    for (const auto& c : casos) {
        MensagensGravadas gravadas;
        EXPECT_THROW(MostraMensagem(nullptr, c.codigo, QStringLiteral(": 'X'")), AbortoSilencioso) << c.codigo;
        ASSERT_EQ(gravadas.mostradas.size(), 1) << c.codigo;
        const PedidoMensagem& p = gravadas.mostradas.first();
        EXPECT_EQ(p.tipo, TipoCaixa::Erro) << c.codigo;
        EXPECT_EQ(p.botoes, c.botoes) << c.codigo;
        EXPECT_EQ(p.contextoAjuda, c.contextoAjuda) << c.codigo;
        EXPECT_TRUE(p.texto.endsWith(QStringLiteral(": 'X'."))) << c.codigo;
    }
}
