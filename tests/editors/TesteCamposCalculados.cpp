// Calculated fields of the cost breakdowns and of the shares sold, and the
// reductions stored in each monthly portion of the cost.
#include "ApoioEstadoItem.h"
#include "DadosTeste.h"
#include "MensagensGravadas.h"
#include "editors/CamposCalculados.h"
#include "editors/EstadoItemImovel.h"
#include "editors/EstadoItemParticipacao.h"
#include "store/Tabela.h"

#include <QList>
#include <gtest/gtest.h>

namespace {

using Valores = QList<double>;

class CamposCalculadosTeste : public testing::Test {
protected:
    DiretorioTeste dados;
    MensagensGravadas mensagens;

    // GC_REDUC rows are yearly, so NR_MES is inserted only when a month is given; GC_REFORMA rows
    // pass one.
    void Parcela(const char* tabela, const char* ano, const char* mes, double valor)
    {
        QVariantMap linha{{"NR_CPF", kCpfTeste}, {"NR_ITEM", "01"}, {"NR_ANO", ano}, {"VR_PARCELA", valor}};
        if (mes)
            linha.insert("NR_MES", mes);
        InsereLinha(tabela, linha);
    }

    // The fields of every row of a table of the state, in its order.
    static QList<Valores> Campos(TTabela& t, const QStringList& campos)
    {
        QList<Valores> linhas;
        for (t.primeiro(); !t.fim(); t.proximo()) {
            Valores v;
            for (const QString& c : campos)
                v << t.campo(c).comoNumero();
            linhas << v;
        }
        return linhas;
    }
};

// esperados has one list per stored row, in table order.
struct CasoReduc {
    const char* nome;
    double custo;
    QList<Valores> esperados;  // PC_COEF, VR_PASRED, PC_REDUC, VR_REDUC per row
};

class CamposReduc : public CamposCalculadosTeste, public testing::WithParamInterface<CasoReduc> { };

TEST_P(CamposReduc, PorAnoDoCusto)
{
    // The gain is always caso.custo + 100.000,00 − caso.custo = 100.000,00, whatever the cost.
    const CasoReduc& caso = GetParam();
    // Acquired in 1985 with works from 1989 on: the yearly breakdown.
    InsereImovel(kCpfTeste, "01",
                 {{"DT_AQUIS", "10/03/1985"},
                  {"IN_P1", "S"},
                  {"VR_ALIEN", caso.custo + 100000.00},
                  {"VR_PAGO", caso.custo}});
    Parcela("GC_REDUC", "1985", nullptr, 100000.00);
    Parcela("GC_REDUC", "1986", nullptr, 50000.00);
    EstadoItemImovel estado;
    estado.CarregaItem(kCpfTeste, "01");
    EXPECT_EQ(Campos(estado.Tabela("TbGc_reduc"), {"PC_COEF", "VR_PASRED", "PC_REDUC", "VR_REDUC"}), caso.esperados)
        << caso.nome;
}

// 100.000,00 of 150.000,00 gives 66,66 % (cut, not rounded) and 33,33 % for the 50.000,00 row;
// 100.000,00 × 66,66 % = 66.660,00 × 20 % = 13.332,00 and 33.330,00 × 15 % = 4.999,50; with cost 0
// the shares come out 0 and the yearly percentages still show.
INSTANTIATE_TEST_SUITE_P(Custos, CamposReduc,
                         testing::Values(CasoReduc{"custo de 150.000,00, ganho de 100.000,00",
                                                   150000.00,
                                                   {{66.66, 66660.00, 20, 13332.00}, {33.33, 33330.00, 15, 4999.50}}},
                                         CasoReduc{"custo 0: nada a repartir", 0, {{0, 0, 20, 0}, {0, 0, 15, 0}}}));

TEST_F(CamposCalculadosTeste, ReformaPorMesDoCusto)
{
    InsereImovel(kCpfTeste, "01",
                 {{"DT_AQUIS", "10/03/1990"},
                  {"DT_ALIEN", "20/08/2010"},
                  {"IN_REFORMA", "S"},
                  {"VR_ALIEN", 250000.00},
                  {"VR_PAGO", 150000.00}});
    Parcela("GC_REFORMA", "1990", "03", 100000.00);  // before 1996: FR1 from January 1996
    Parcela("GC_REFORMA", "2005", "12", 30000.00);   // after November 2005: FR2 only
    Parcela("GC_REFORMA", "2010", "06", 20000.00);   // FR2 over three months
    Parcela("GC_REFORMA", "2010", "13", 0.00);       // not a month
    EstadoItemImovel estado;
    estado.CarregaItem(kCpfTeste, "01");
    // PC_PARC is each parcel over the 150.000,00 cost: 100.000,00 → 66,66, 30.000,00 → 20,00,
    // 20.000,00 → 13,33; the month-13 row gets zero in every field.
    EXPECT_EQ(Campos(estado.Tabela("TbGc_reforma"), {"PC_PARC", "PC_RED60", "PC_RED35"}),
              QList<Valores>({{66.66, 50.92, 18.05}, {20.00, 0, 18.05}, {13.33, 0, 1.04}, {0, 0, 0}}));
}

TEST_F(CamposCalculadosTeste, ReformaComCustoZero)
{
    // A zero cost gives PC_PARC 0 for the 100,00 parcel.
    InsereImovel(kCpfTeste, "01", {{"IN_REFORMA", "S"}, {"VR_PAGO", 0.0}});
    Parcela("GC_REFORMA", "2001", "02", 100.00);
    EstadoItemImovel estado;
    estado.CarregaItem(kCpfTeste, "01");
    EXPECT_EQ(Campos(estado.Tabela("TbGc_reforma"), {"PC_PARC"}), QList<Valores>({{0}}));
}

TEST_F(CamposCalculadosTeste, LinhaNovaMostraOsCamposAntesDeGravada)
{
    InsereImovel(kCpfTeste, "01", {{"IN_REFORMA", "S"}, {"VR_PAGO", 1000.00}});
    EstadoItemImovel estado;
    estado.CarregaItem(kCpfTeste, "01");
    TTabela& reforma = estado.Tabela("TbGc_reforma");
    // The calculated fields follow the typed ones before grava: 500,00 of the 1.000,00 cost is 50
    // %, and only grava stores the row.
    reforma.acrescenta();
    reforma.campo("NR_ANO").defineTexto("2006");
    reforma.campo("NR_MES").defineTexto("01");
    reforma.campo("VR_PARCELA").defineNumero(500.00);
    EXPECT_EQ(reforma.campo("PC_PARC").comoNumero(), 50.00);
    EXPECT_GT(reforma.campo("PC_RED35").comoNumero(), 0);
    reforma.grava();
    EXPECT_EQ(LinhasGravadas("GC_REFORMA", "NR_CPF = '11144477735' AND NR_ITEM = '01'").size(), 1);
}

TEST_F(CamposCalculadosTeste, ReducoesMensaisGravadasNaPaginaDaReducao)
{
    InsereImovel(kCpfTeste, "01",
                 {{"DT_AQUIS", "10/03/1985"},
                  {"DT_ALIEN", "20/08/2010"},
                  {"IN_REFORMA", "S"},
                  {"IN_P1", "S"},
                  {"VR_ALIEN", 250000.00},
                  {"VR_PAGO", 150000.00}});
    Parcela("GC_REFORMA", "1985", "01", 100000.00);
    Parcela("GC_REFORMA", "1986", "03", 50000.00);
    Parcela("GC_REDUC", "1985", nullptr, 100000.00);
    Parcela("GC_REDUC", "1986", nullptr, 50000.00);
    EstadoItemImovel estado;
    estado.CarregaItem(kCpfTeste, "01");
    // The reduction table's filter is taken before the page is prepared, to show that
    // PreparaPaginaReducao leaves it as it was.
    const QString filtroReduc = estado.Tabela("TbGc_reduc").filtro();

    estado.PreparaPaginaReducao();

    // 1985: (100 − 20) % of two thirds of the gain, FR1 50,92 %, then FR2
    // 18,05 % of the rest; 1986 likewise with 15 % and one third.
    QList<Valores> gravados;
    // The monthly reductions are read back from the stored GC_REFORMA rows, so this checks what
    // the page wrote to the store.
    for (const QVariantMap& l : LinhasGravadas("GC_REFORMA", "NR_CPF = '11144477735' AND NR_ITEM = '01'"))
        gravados << Valores{l.value("VR_RED60").toDouble(), l.value("VR_RED35").toDouble()};
    EXPECT_EQ(gravados, QList<Valores>({{27157.33, 4724.76}, {14427.33, 2510.03}}));
    // The totals are sums of the rows: 27.157,33 + 14.427,33 = 41.584,66, 4.724,76 + 2.510,03 =
    // 7.234,79, and the yearly 13.332,00 + 4.999,50 = 18.331,50.
    EXPECT_EQ(estado.Rotulo("LaTotBmi_vr_reduc60"), "41.584,66");
    EXPECT_EQ(estado.Rotulo("LaTotBmi_vr_reduc35"), "7.234,79");
    EXPECT_EQ(estado.Rotulo("LaTotBmi_reduc"), "18.331,50");
    EXPECT_EQ(estado.Tabela("TbGc_reduc").filtro(), filtroReduc);
    EXPECT_FALSE(estado.ReducaoSimples());
}

struct CasoCusto {
    int quantidade;
    double ponderado;
    double custo;
};

class CustoQuota : public CamposCalculadosTeste, public testing::WithParamInterface<CasoCusto> { };

// VR_CUSTO is quantity × weighted cost, cut to cents: 1000 × 1,2345 = 1.234,50, 3 × 0,3333 =
// 0,9999 → 0,99, and a zero quantity gives 0.
TEST_P(CustoQuota, QuantidadeVezesCustoMedio)
{
    InsereParticipacao(kCpfTeste, "01", {});
    InsereLinha("GC_QUOTA",
                {{"NR_CPF", kCpfTeste},
                 {"NR_ITEM", "01"},
                 {"CD_ESPECIE", 2},
                 {"QT_ALIEN", GetParam().quantidade},
                 {"VR_PONDER", GetParam().ponderado}});
    EstadoItemParticipacao estado;
    estado.CarregaItem(kCpfTeste, "01");
    EXPECT_EQ(Campos(estado.Tabela("TbGc_quota"), {"VR_CUSTO"}), QList<Valores>({{GetParam().custo}}));
}

INSTANTIATE_TEST_SUITE_P(Linhas, CustoQuota,
                         testing::Values(CasoCusto{1000, 1.2345, 1234.50}, CasoCusto{500, 2.00, 1000.00},
                                         CasoCusto{3, 0.3333, 0.99}, CasoCusto{0, 5.00, 0}));

}  // namespace
