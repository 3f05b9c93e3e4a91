// The average-cost spreadsheet without its window: the running balance and
// average worked out after every row written or deleted, the rules of the
// history and the date, the refused entries, the cut display, which cells
// take input, and what "Transportar" gives back or refuses.
#include "ApoioEstadoItem.h"
#include "DiretorioTeste.h"
#include "MensagensGravadas.h"
#include "editors/PlanilhaCustoMedio.h"
#include "shell/Erros.h"
#include "store/Campo.h"
#include "store/Tabela.h"

#include <gtest/gtest.h>

namespace {

using Desfecho = PlanilhaCustoMedio::Desfecho;

// A row as typed: history, date, then the quantity and cost of the column
// pair the history takes (entry for 1 and 2, exit quantity for 3).
struct Movimento {
    const char* historico;
    const char* data;
    const char* quantidade;
    const char* custo = "";
};

class Planilha : public testing::Test {
protected:
    DiretorioTeste dados;
    MensagensGravadas mensagens;
    PlanilhaCustoMedio planilha{kCpfTeste, "01", 2, "INDUSTRIAS REUNIDAS SA"};

    void SetUp() override { planilha.Abre(); }

    TTabela& t() { return planilha.Tabela(); }

    // Types the text into the field of the current row; false when refused.
    bool Digita(const QString& campo, const QString& texto)
    {
        if (t().estado() == EstadoTabela::Navegando)
            t().edita();
        try {
            t().campo(campo).defineTextoEntrada(texto);
            return true;
        } catch (const AbortoSilencioso&) {
            return false;
        }
    }

    // Appends the movement and writes it.
    void Acrescenta(const Movimento& m)
    {
        t().acrescenta();
        ASSERT_TRUE(Digita("CD_HISTORICO", m.historico));
        ASSERT_TRUE(Digita("DT_AQUIS", m.data));
        const bool alienacao = QString(m.historico) == "3";
        if (*m.quantidade)
            ASSERT_TRUE(Digita(alienacao ? "VR_SAIDA_QUANT" : "VR_ENTRADA_QUANT", m.quantidade));
        if (*m.custo)
            ASSERT_TRUE(Digita("VR_ENTRADA_CUSTO", m.custo));
        t().grava();
    }

    void Acrescenta(std::initializer_list<Movimento> movimentos)
    {
        for (const Movimento& m : movimentos)
            Acrescenta(m);
    }

    // The shown texts of the columns from the exit quantity on, per row.
    QStringList Saldos()
    {
        QStringList linhas;
        for (t().primeiro(); !t().fim(); t().proximo()) {
            QStringList celulas;
            for (int c = PlanilhaCustoMedio::ColSaidaQuantidade; c < PlanilhaCustoMedio::kColunas; ++c)
                celulas << t().campo(PlanilhaCustoMedio::CampoDaColuna(c)).textoExibicao();
            linhas << celulas.join(" | ");
        }
        return linhas;
    }
};

// Balance of 1.000 shares for 10.000,00, 500 more for 8.000,00: the average
// is 18.000 / 1.500 = 12; 600 sold cost 7.200,00 and leave 900 shares worth
// 10.800,00; "Transportar" gives 12.
TEST_F(Planilha, SaldoAquisicaoEAlienacao)
{
    Acrescenta(
        {{"1", "31/12/2009", "1000", "10.000,00"}, {"2", "15/03/2010", "500", "8.000,00"}, {"3", "20/06/2010", "600"}});
    EXPECT_EQ(Saldos(),
              (QStringList{" |  | 1.000 | 10.000,00 | 10,0000", " |  | 1.500 | 18.000,00 | 12,0000",
                           "600 | 7.200,00 | 900 | 10.800,00 | 12,0000"}));
    t().primeiro();
    EXPECT_EQ(Desfecho::Transporta, planilha.Transportar());
    EXPECT_EQ(t().campo("VR_SAIDA_QUANT").comoNumero(), 600) << "the last alienation is the current row";
    EXPECT_EQ(planilha.CustoTransportado(), 12.0);
    EXPECT_TRUE(mensagens.mostradas.isEmpty()) << mensagens.textos().join('\n').toStdString();
}

// Selling more than is held leaves a negative value that the balance
// carries on with; the figures worked out are stored as they come, though
// a typed amount may never be negative.
TEST_F(Planilha, SaldoNegativoNoMeio)
{
    Acrescenta({{"1", "31/12/2009", "100", "100,00"},
                {"3", "10/01/2010", "150"},
                {"2", "20/01/2010", "60", "10,00"},
                {"3", "30/01/2010", "5"}});
    EXPECT_EQ(Saldos().mid(1),
              (QStringList{"150 | 150,00 | -50 | -50,00 | 1,0000", " |  | 10 | -40,00 | -4,0000",
                           "5 | -20,00 | 5 | -20,00 | -4,0000"}));
    EXPECT_TRUE(mensagens.mostradas.isEmpty()) << mensagens.textos().join('\n').toStdString();
}

// The rows stay in the order they were typed, and the balance follows that
// order; deleting a row works everything out again.
TEST_F(Planilha, OrdemDeEntradaEExclusao)
{
    Acrescenta(
        {{"2", "10/05/2010", "100", "3.000,00"}, {"1", "31/12/2009", "100", "1.000,00"}, {"3", "01/09/2010", "50"}});
    QStringList datas;
    for (const LinhaPlanilha& l : planilha.Linhas())
        datas << l.data.toString("dd/MM");
    EXPECT_EQ(datas, (QStringList{"10/05", "31/12", "01/09"}));
    EXPECT_EQ(Saldos().last(), "50 | 1.000,00 | 150 | 3.000,00 | 20,0000");

    t().primeiro();
    t().exclui();
    EXPECT_EQ(Saldos(), (QStringList{" |  | 100 | 1.000,00 | 10,0000", "50 | 500,00 | 50 | 500,00 | 10,0000"}));
}

// Figures are cut to the decimals shown, never rounded: 2 of 3 shares held
// for 10,00 cost 6,66; the average 3,3333… is carried cut to four decimals.
// A value read on its binary form would lose a unit in the last place.
TEST_F(Planilha, ExibicaoETransporteCortados)
{
    struct Caso {
        Movimento compra;
        const char* vendidas;
        const char* saldos;
        double transportado;
    };
    const Caso casos[] = {
        {{"1", "31/12/2009", "3", "10,00"}, "2", "2 | 6,66 | 1 | 3,33 | 3,3333", 3.3333},
        {{"2", "05/01/2010", "10000", "10.005,00"}, "1", "1 | 1,00 | 9.999 | 10.003,99 | 1,0005", 1.0005},
        {{"2", "05/01/2010", "100", "0,29"}, "100", "100 | 0,29 | 0 | 0,00 | 0,0029", 0.0029},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.saldos);
        while (!t().vazia()) {
            t().primeiro();
            t().exclui();
        }
        Acrescenta({caso.compra, {"3", "30/06/2010", caso.vendidas}});
        EXPECT_EQ(Saldos().last(), caso.saldos);
        ASSERT_EQ(Desfecho::Transporta, planilha.Transportar());
        EXPECT_DOUBLE_EQ(planilha.CustoTransportado(), caso.transportado);
    }
}

// "Transportar" refuses to give a cost back: the questions and what each
// answer does, the warning of a negative balance, the alienation without
// a date.
TEST_F(Planilha, TransportarRecusado)
{
    struct Caso {
        const char* nome;
        std::vector<Movimento> movimentos;
        int resposta;
        Desfecho desfecho;
        const char* mensagem;
    };
    const char* doisSaldos = "Existe mais de um Saldo. Deseja voltar à planilha para corrigir os  dados?";
    const char* semAlienacao = "Não foi informada alienação em 2010. Deseja voltar à planilha para corrigir os dados?";
    const Caso casos[] = {
        {"saldo negativo",
         {{"1", "31/12/2009", "100", "1.000,00"}, {"3", "10/02/2010", "150"}},
         BotaoOk,
         Desfecho::Permanece,
         "Não pode haver saldo negativo. Verifique o preenchimento da planilha."},
        {"dois saldos, volta",
         {{"1", "31/12/2009", "100", "1.000,00"}, {"1", "31/12/2009", "10", "100,00"}, {"3", "10/02/2010", "5"}},
         BotaoSim,
         Desfecho::Permanece,
         doisSaldos},
        {"dois saldos, cancela",
         {{"1", "31/12/2009", "100", "1.000,00"}, {"1", "31/12/2009", "10", "100,00"}, {"3", "10/02/2010", "5"}},
         BotaoCancelar,
         Desfecho::Cancela,
         doisSaldos},
        {"sem alienação, volta", {{"1", "31/12/2009", "100", "1.000,00"}}, BotaoSim, Desfecho::Permanece, semAlienacao},
        {"sem alienação, cancela",
         {{"2", "10/01/2010", "100", "1.000,00"}},
         BotaoCancelar,
         Desfecho::Cancela,
         semAlienacao},
        {"planilha vazia", {}, BotaoCancelar, Desfecho::Cancela, semAlienacao},
        {"alienação sem data",
         {{"2", "10/01/2010", "100", "1.000,00"}, {"3", "", "10"}},
         BotaoOk,
         Desfecho::Permanece,
         ""},
        {"sem saldo inicial",
         {{"2", "10/01/2010", "100", "1.000,00"}, {"3", "11/01/2010", "10"}},
         BotaoOk,
         Desfecho::Transporta,
         ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        while (!t().vazia()) {
            t().primeiro();
            t().exclui();
        }
        for (const Movimento& m : caso.movimentos) {
            if (!*m.data) {
                t().acrescenta();
                ASSERT_TRUE(Digita("CD_HISTORICO", m.historico));
                ASSERT_TRUE(Digita("VR_SAIDA_QUANT", m.quantidade));
                t().grava();
            } else {
                Acrescenta(m);
            }
        }
        mensagens.limpa();
        mensagens.responde(caso.resposta);
        EXPECT_EQ(planilha.Transportar(), caso.desfecho);
        EXPECT_EQ(mensagens.textos(), *caso.mensagem ? QStringList{caso.mensagem} : QStringList{});
        mensagens.respostas.clear();
    }
}

// The date of a movement lies between 31/12/2009 and 31/12/2010; a row of
// 31/12/2009 becomes the opening balance silently.
TEST_F(Planilha, LimitesDaData)
{
    struct Caso {
        const char* data;
        bool aceita;
        const char* mensagem;
        const char* historico;
    };
    const Caso casos[] = {
        {"30/12/2009", false, "A data não pode ser anterior a 31/12/2009.", "3"},
        {"15/06/1998", false, "A data não pode ser anterior a 31/12/2009.", "3"},
        {"31/12/2009", true, "", "1"},
        {"01/01/2010", true, "", "3"},
        {"31/12/2010", true, "", "3"},
        {"01/01/2011", false, "A data não pode ser superior a 31/12/2010.", "3"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.data);
        t().acrescenta();
        ASSERT_TRUE(Digita("CD_HISTORICO", "3"));
        mensagens.limpa();
        EXPECT_EQ(Digita("DT_AQUIS", caso.data), caso.aceita);
        EXPECT_EQ(mensagens.textos(), *caso.mensagem ? QStringList{caso.mensagem} : QStringList{});
        EXPECT_EQ(t().campo("CD_HISTORICO").comoTexto(), caso.historico);
        EXPECT_EQ(t().campo("DT_AQUIS").vazio(), !caso.aceita);
        t().cancela();
    }
}

// The history of a row of 31/12/2009 stays "Saldo", with a word when it
// was changed by hand; each history keeps only its own column pair.
TEST_F(Planilha, HistoricoELinhasDeEntradaESaida)
{
    Acrescenta({"1", "31/12/2009", "100", "1.000,00"});
    mensagens.limpa();
    ASSERT_TRUE(Digita("CD_HISTORICO", "Alienação"));
    EXPECT_EQ(mensagens.textos(), QStringList{"O Histórico em 31/12/2009 deve ser \"Saldo\"."});
    EXPECT_EQ(t().campo("CD_HISTORICO").comoTexto(), "1");
    EXPECT_EQ(t().campo("VR_ENTRADA_QUANT").comoNumero(), 100);

    ASSERT_TRUE(Digita("DT_AQUIS", "05/05/2010"));
    ASSERT_TRUE(Digita("CD_HISTORICO", "al"));
    EXPECT_TRUE(t().campo("VR_ENTRADA_QUANT").vazio());
    EXPECT_TRUE(t().campo("VR_ENTRADA_CUSTO").vazio());
    ASSERT_TRUE(Digita("VR_SAIDA_QUANT", "40"));
    ASSERT_TRUE(Digita("CD_HISTORICO", "2"));
    EXPECT_TRUE(t().campo("VR_SAIDA_QUANT").vazio());
    EXPECT_EQ(t().campo("CD_HISTORICO").textoExibicao(), QStringLiteral("Aquisição/Bonificação"));

    mensagens.limpa();
    EXPECT_FALSE(Digita("CD_HISTORICO", "Venda"));
    EXPECT_EQ(mensagens.textos(),
              QStringList{"Histórico inválido. Informe: 1 - Saldo; 2 - Aquisição/Bonificação; 3 - Alienação."});
    EXPECT_EQ(t().campo("CD_HISTORICO").comoTexto(), "2");
}

// Quantities of more than nine figures and negative amounts are refused
// and leave the field as it was.
TEST_F(Planilha, EntradasRecusadas)
{
    struct Caso {
        const char* campo;
        const char* texto;
        bool aceita;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"VR_ENTRADA_QUANT", "123.456.789", true, ""},
        {"VR_ENTRADA_QUANT", "1.234.567.890", false, "Valor excede o máximo permitido pelo programa"},
        {"VR_ENTRADA_QUANT", "-5", false, "Este campo não aceita valor negativo."},
        {"VR_ENTRADA_CUSTO", "-0,01", false, "Este campo não aceita valor negativo."},
        {"VR_SAIDA_QUANT", "1234567890", false, "Valor excede o máximo permitido pelo programa"},
        {"VR_SAIDA_CUSTO", "-1", false, "Este campo não aceita valor negativo."},
    };
    Acrescenta({"2", "10/01/2010", "7", "70,00"});
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.campo) + " " + caso.texto);
        const QString antes = t().campo(caso.campo).comoTexto();
        mensagens.limpa();
        EXPECT_EQ(Digita(caso.campo, caso.texto), caso.aceita);
        EXPECT_EQ(mensagens.textos(), *caso.mensagem ? QStringList{caso.mensagem} : QStringList{});
        if (!caso.aceita)
            EXPECT_EQ(t().campo(caso.campo).comoTexto(), antes);
        t().cancela();
    }
}

// The columns that take input on a row, by its date and history.
TEST_F(Planilha, CelulasHabilitadas)
{
    struct Caso {
        const char* historico;
        const char* data;
        QList<int> colunas;
    };
    const Caso casos[] = {
        {"", "", {0, 1}},
        {"2", "", {0, 1}},
        {"", "10/01/2010", {0, 1}},
        {"1", "31/12/2009", {0, 1, 2, 3}},
        {"2", "10/01/2010", {0, 1, 2, 3}},
        {"3", "10/01/2010", {0, 1, 4}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.historico) + " " + caso.data);
        t().acrescenta();
        if (*caso.historico)
            ASSERT_TRUE(Digita("CD_HISTORICO", caso.historico));
        if (*caso.data)
            ASSERT_TRUE(Digita("DT_AQUIS", caso.data));
        QList<int> habilitadas;
        for (int c = 0; c < PlanilhaCustoMedio::kColunas; ++c)
            if (planilha.CelulaHabilitada(c))
                habilitadas << c;
        EXPECT_EQ(habilitadas, caso.colunas);
        t().cancela();
    }
}

// Each kind of an item has its own rows; a new row takes the keys.
TEST_F(Planilha, LinhasDaEspecie)
{
    Acrescenta({"2", "10/01/2010", "10", "100,00"});
    PlanilhaCustoMedio outra(kCpfTeste, "01", 1, "INDUSTRIAS REUNIDAS SA");
    outra.Abre();
    EXPECT_TRUE(outra.Tabela().vazia());
    EXPECT_EQ(outra.Titulo(), QStringLiteral("INDUSTRIAS REUNIDAS SA - Ações preferenciais nominativas"));
    EXPECT_EQ(planilha.Titulo(), QStringLiteral("INDUSTRIAS REUNIDAS SA - Ações ordinárias nominativas"));
    // A row offered and left untyped is not stored.
    t().acrescenta();
    planilha.Fecha();
    const QList<QVariantMap> gravadas = LinhasGravadas("GC_PLANI", "NR_CPF = '" + kCpfTeste + "'");
    ASSERT_EQ(gravadas.size(), 1);
    EXPECT_EQ(gravadas[0].value("NR_ITEM").toString(), "01");
    EXPECT_EQ(gravadas[0].value("CD_ESPECIE").toInt(), 2);
    EXPECT_EQ(gravadas[0].value("VR_SALDO_CMP").toDouble(), 10.0);
}

}  // namespace
