// The per-taxpayer collections: transports of real estate, the items 01
// and 99, stored rows with item numbers outside 01..99, the rebuild for
// another CPF, exchanging and clearing items, and a result object bound to
// an owner's tables.
#include "DadosTeste.h"
#include "FigurasResultado.h"
#include "engine/Bens.h"
#include "shell/Erros.h"
#include "store/AcessoTabelas.h"
#include "store/FiltroContribuinte.h"
#include "store/Tabela.h"

#include <QObject>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// Two fixed CPFs; the second serves to show the collections being rebuilt for another taxpayer.
const QString kCpf = QStringLiteral("11144477735");
const QString kOutroCpf = QStringLiteral("52998224725");

struct CasoTransporteImovel {
    const char* nome;
    QVariantMap campos;
    // Only the figures listed here are checked for a case.
    Figuras esperadas;  // Isento, Tributavel, ImpostoDevido, UnicoImovel, Reducoes, IsentoItem
};

// Reads the real-estate collection built by the last CriaBens; index 1 is item "01".
Figuras TransportesImovel(int i)
{
    const TransporteItem t = Imoveis->ObtemTransporte(i);
    return {{"Isento", t.Isento},
            {"Tributavel", t.Tributavel},
            {"ImpostoPago", t.ImpostoPago},
            {"ImpostoDevido", t.ImpostoDevido},
            {"UnicoImovel", Imoveis->ObtemUnicoImovel(i)},
            {"Reducoes", Imoveis->ObtemReducoes(i)},
            {"IsentoItem", Imoveis->ObtemIsentoItem(i)}};
}

const CasoTransporteImovel kTransportesImovel[] = {
    {"casa de 1985 tributada: reduções somadas",
     {{"DT_AQUIS", "10/03/1985"}, {"VR_ALIEN", 300000.00}, {"VR_PAGO", 200000.00}, {"VR_IMPOSTO", 1000.00}},
     {{"Tributavel", 31176.85},
      {"ImpostoPago", 1000.00},
      {"ImpostoDevido", 4826.52},
      {"Reducoes", 67823.15},
      {"IsentoItem", 67823.15},
      {"Isento", 0},
      {"UnicoImovel", 0}}},

    {"pequeno valor: o ganho é isento",
     {{"IN_BAIXO", "N"}, {"VR_ALIEN", 35000.00}, {"VR_PAGO", 20000.00}},
     {{"Isento", 15000.00}, {"IsentoItem", 15000.00}, {"Tributavel", 0}, {"Reducoes", 0}}},

    {"único imóvel: o ganho vai para UnicoImovel",
     {{"IN_OUTRIMO", "N"}, {"IN_OUTRALI", "N"}, {"VR_ALIEN", 440000.00}, {"VR_PAGO", 250000.00}},
     {{"UnicoImovel", 190000.00}, {"IsentoItem", 190000.00}, {"Isento", 0}, {"Tributavel", 0}, {"ImpostoDevido", 0}}},

    {"permuta como único imóvel: isenta a torna",
     {{"TX_OPER", "Permuta com recebimento de torna"},
      {"IN_OUTRIMO", "N"},
      {"IN_OUTRALI", "N"},
      {"VR_ALIEN", 50000.00},
      {"VR_PAGO", 150000.00}},
     {{"UnicoImovel", 50000.00}, {"IsentoItem", 50000.00}, {"Tributavel", 0}}},

    {"aplicação integral: isento e reduções iguais a A − C",
     {{"IN_MP252", "S"},
      {"DT_AQUIS", "11/11/2001"},
      {"DT_ALIEN", "05/07/2010"},
      {"VR_ALIEN", 200000.00},
      {"VR_PAGO", 120000.00}},
     {{"IsentoItem", 80000.00}, {"Reducoes", 80000.00}, {"ImpostoDevido", 0}, {"Tributavel", 0}}},

    {"aplicação parcial: o imposto e o tributável caem na proporção",
     {{"IN_MP252", "P"},
      {"DT_AQUIS", "10/03/2005"},
      {"DT_ALIEN", "05/07/2010"},
      {"VR_ALIEN", 200000.00},
      {"VR_PAGO", 120000.00},
      {"VR_APLICA", 60000.00}},
     // Resultado4 62.336,92; FR1 4.192,00; FR2 13.471,08; 30 % of Resultado4
     {{"ImpostoDevido", 6545.371},
      {"Tributavel", 43635.844},
      {"Reducoes", 4192.00 + 13471.08 + 18701.076},
      {"IsentoItem", 4192.00 + 13471.08 + 18701.076}}},
};

// Failures name the case, not its bytes.
void PrintTo(const CasoTransporteImovel& caso, std::ostream* os) { *os << caso.nome; }

class TransportesImovel_ : public ::testing::TestWithParam<CasoTransporteImovel> { };

TEST_P(TransportesImovel_, PorRegra)
{
    const CasoTransporteImovel& caso = GetParam();
    DiretorioTeste dados;
    // Item "01" is the one TransportesImovel(1) reads back.
    InsereImovel(kCpf, "01", caso.campos);
    CriaBens(kCpf);
    ConfereFiguras(TransportesImovel(1), caso.esperadas, QString::fromUtf8(caso.nome));
}

INSTANTIATE_TEST_SUITE_P(Imoveis, TransportesImovel_, ::testing::ValuesIn(kTransportesImovel));

// A taxed cash sale of movable goods with the given gain.
void InsereVendaMovel(const QString& cpf, const QString& item, double ganho)
{
    // The cost is fixed at 100000, so the taxable gain equals `ganho`.
    InsereMovel(cpf, item, {{"VR_ALIEN", 100000.00 + ganho}, {"VR_PAGO", 100000.00}});
}

TEST(Colecoes, ItensPrimeiroEUltimoEntramNosTotais)
{
    DiretorioTeste dados;
    InsereVendaMovel(kCpf, "01", 1000.00);
    InsereVendaMovel(kCpf, "99", 2000.00);
    CriaBens(kCpf);
    EXPECT_DOUBLE_EQ(Moveis->ObtemTributavelItem(1), 1000.00);
    EXPECT_DOUBLE_EQ(Moveis->ObtemTributavelItem(99), 2000.00);
    EXPECT_DOUBLE_EQ(Moveis->TotalTributavel(), 3000.00);
    // The expected 450.00 is 15 % of the 3000.00 taxable total of items 01 and 99.
    EXPECT_DOUBLE_EQ(Moveis->TotalImpostoDevido(), 450.00);
    EXPECT_DOUBLE_EQ(TotalTributavelGeral(kCpf), 3000.00);
}

TEST(Colecoes, NumerosDeItemForaDe01a99SaoIgnorados)
{
    DiretorioTeste dados;
    InsereVendaMovel(kCpf, "01", 1000.00);
    // These rows are stored but must not count: the total stays at item 01's 1000.
    for (const char* item : {"00", "A1", "-1", "+1"})
        InsereVendaMovel(kCpf, item, 5000.00);
    CriaBens(kCpf);
    EXPECT_DOUBLE_EQ(Moveis->TotalTributavel(), 1000.00);
    EXPECT_EQ(Moveis->ObtemTributavelItem(0), 0);
    EXPECT_EQ(Moveis->ObtemTributavelItem(100), 0);
    // A negative index is read without failing and gives zero.
    EXPECT_EQ(Moveis->ObtemTransporte(-1).Tributavel, 0);
}

TEST(Colecoes, ContribuinteSemItensDaZeros)
{
    // Nothing is inserted, so every total of ObtemTotais must be zero.
    DiretorioTeste dados;
    const TotaisBens t = ObtemTotais(kCpf);
    EXPECT_EQ(t.ImpostoDevido, 0);
    EXPECT_EQ(t.ImpostoPago, 0);
    EXPECT_EQ(t.IsentoItens, 0);
    EXPECT_EQ(t.Tributavel, 0);
}

TEST(CriaBens, OutroCpfReconstroiAsColecoes)
{
    DiretorioTeste dados;
    InsereVendaMovel(kCpf, "01", 1000.00);
    InsereVendaMovel(kOutroCpf, "01", 7000.00);
    // No CriaBens call here: the totals functions take the CPF themselves. After the second call
    // the three globals hold kOutroCpf, and ObtemTotais(kCpf) switches back.
    EXPECT_DOUBLE_EQ(TotalTributavelGeral(kCpf), 1000.00);
    EXPECT_DOUBLE_EQ(TotalTributavelGeral(kOutroCpf), 7000.00);
    EXPECT_EQ(Imoveis->ObtemCpf(), kOutroCpf);
    EXPECT_EQ(Moveis->ObtemCpf(), kOutroCpf);
    EXPECT_EQ(Participacoes->ObtemCpf(), kOutroCpf);
    EXPECT_DOUBLE_EQ(ObtemTotais(kCpf).Tributavel, 1000.00);
}

TEST(CriaBens, MesmoCpfReusaAteLiberaBens)
{
    DiretorioTeste dados;
    InsereVendaMovel(kCpf, "01", 1000.00);
    CriaBens(kCpf);
    const TMoveis* antes = Moveis.get();
    InsereVendaMovel(kCpf, "02", 500.00);
    // The same CPF keeps the existing collections without rereading, so item 02 stays uncounted
    // (1000). After LiberaBens resets all three pointers, the next total rebuilds and sees 1500.
    CriaBens(kCpf);
    EXPECT_EQ(Moveis.get(), antes);
    EXPECT_DOUBLE_EQ(TotalTributavelGeral(kCpf), 1000.00);
    LiberaBens();
    EXPECT_FALSE(Imoveis || Moveis || Participacoes);
    EXPECT_DOUBLE_EQ(TotalTributavelGeral(kCpf), 1500.00);
}

TEST(Colecoes, TrocaELimpaItens)
{
    DiretorioTeste dados;
    InsereImovel(kCpf, "01",
                 {{"IN_OUTRIMO", "N"}, {"IN_OUTRALI", "N"}, {"VR_ALIEN", 300000.00}, {"VR_PAGO", 200000.00}});
    InsereImovel(kCpf, "02", {{"VR_ALIEN", 300000.00}, {"VR_PAGO", 200000.00}});
    CriaBens(kCpf);
    const Figuras item1 = TransportesImovel(1);
    const Figuras item2 = TransportesImovel(2);
    ASSERT_GT(item1.value("UnicoImovel"), 0);
    ASSERT_GT(item2.value("Tributavel"), 0);

    // The swap exchanges the computed figures of the two items, so each index now matches the
    // other's earlier figures.
    Imoveis->TrocaItens("01", "02");
    ConfereFiguras(TransportesImovel(1), item2, "01 depois da troca");
    ConfereFiguras(TransportesImovel(2), item1, "02 depois da troca");
    Imoveis->TrocaItens("02", "AB");  // no such item: nothing moves
    ConfereFiguras(TransportesImovel(2), item1, "02 depois de troca inválida");

    // Clearing item 02 zeroes all seven figures TransportesImovel reads.
    Imoveis->LimpaItemPorNumero("02");
    for (double v : TransportesImovel(2))
        EXPECT_EQ(v, 0);
    // Item "00" and index 250 lie outside 01..99; clearing them must leave item 01 untouched.
    Imoveis->LimpaItemPorNumero("00");
    Imoveis->LimpaItem(250);
    ConfereFiguras(TransportesImovel(1), item2, "01 intacto");
}

// The real-estate editor's tables, spelled as the windows spell them (the
// engine matches any case), with GC_APURA narrowed to the item.
class DonoImovel : public DonoDeTabelas {
public:
    // Object names mix letter case, and so does the reform table's file name.
    explicit DonoImovel(const QString& item)
        : DonoDeTabelas({{"TbGc_alien", "GC_ALIEN.DB"},
                         {"TbGc_apura", "GC_APURA.DB"},
                         {"TbGc_reduc", "GC_REDUC.DB"},
                         {"TbGC_IMOVE", "GC_IMOVE.DB"},
                         {"TbGc_reforma", "Gc_reforma.db"}})
    {
        // Narrows the owner's GC_APURA to kCpf, nature "1" and the given item.
        FiltraItem(apura(), kCpf, "1", item);
    }
    TTabela& apura() { return tabela("TbGc_apura"); }
};

TEST(ResultadoVinculado, UsaAsTabelasDoDonoComoOAvulso)
{
    DiretorioTeste dados;
    InsereImovel(kCpf, "01",
                 {{"DT_AQUIS", "10/03/1985"}, {"VR_ALIEN", 300000.00}, {"VR_PAGO", 200000.00}, {"IN_REFORMA", "S"}});
    // The reform row with its reduction values feeds the FR1 figure expected below (37.50).
    InsereLinha("GC_REFORMA",
                {{"NR_CPF", kCpf},
                 {"NR_ITEM", "01"},
                 {"NR_ANO", "1997"},
                 {"NR_MES", "05"},
                 {"VR_PARCELA", 200000.00},
                 {"VR_RED60", 30000.00},
                 {"VR_RED35", 6000.00}});
    // The result with no owner opens its own tables, and the bound one below uses dono's. Their
    // figures must match.
    TResultadosItemImovel avulso(nullptr, kCpf);
    avulso.DefineItem("01");
    avulso.AbreTabelas();
    avulso.Calcula();

    DonoImovel dono("01");
    TResultadosItemImovel vinculado(&dono, kCpf);
    vinculado.DefineItem("01");
    vinculado.AbreTabelas();
    vinculado.Calcula();
    ConfereFiguras(FigurasDe(vinculado), FigurasDe(avulso), "vinculado");
    EXPECT_DOUBLE_EQ(vinculado.ObtemPercentualFR1(), 37.50);

    // The editor changes the sale so that nothing is left after the
    // reduction and runs only the reduction steps: no percentage may stay
    // from the earlier computation.
    dono.apura().edita();
    // The change goes through the owner's table object. The bound result then reads VR_ALIEN
    // 250000 against a cost of 200000, giving the gain of 50000 asserted below.
    dono.apura().campo("VR_ALIEN").defineNumero(250000.00);
    dono.apura().grava();
    vinculado.LeValorAlienacao();
    vinculado.CalculaGanho();
    // Recomputing the percentage before the FR reductions moves FR1 from 37.50 to 75.00.
    vinculado.CalculaPercentualReducao();
    vinculado.CalculaReducoesFR();
    EXPECT_DOUBLE_EQ(vinculado.ObtemGanhoCapital(), 50000.00);
    EXPECT_DOUBLE_EQ(vinculado.ObtemPercentualFR1(), 75.00);
    dono.apura().edita();
    // A sale of 200000 equals the cost, so the gain is zero. CalculaPercentualReducao is not
    // rerun, so FR1 must fall to 0 rather than keep the earlier 75.00.
    dono.apura().campo("VR_ALIEN").defineNumero(200000.00);
    dono.apura().grava();
    vinculado.LeValorAlienacao();
    vinculado.CalculaGanho();
    vinculado.CalculaReducoesFR();
    EXPECT_EQ(vinculado.ObtemResultado2(), 0);
    EXPECT_EQ(vinculado.ObtemPercentualFR1(), 0);

    // The owner's tables belong to the owner: closing does not touch them.
    vinculado.FechaTabelas();
    EXPECT_TRUE(dono.apura().aberta());
}

TEST(ResultadoVinculado, DonoSemATabelaEhErro)
{
    DiretorioTeste dados;
    QObject dono;
    // A plain QObject has no TTabela children, so binding a movable result to it throws ErroZelt
    // in the constructor.
    EXPECT_THROW(TResultadosItemMovel(&dono, kCpf), ErroZelt);
}

}  // namespace
