// The record types: lengths and codes, the header's constants, the lines
// the export computes (taxpayer totals, instalments, spreadsheet
// coefficients) and the table of each code.
#include "DadosTeste.h"
#include "MensagensGravadas.h"
#include "records/EscopoHashArquivo.h"
#include "records/TOldHash.h"
#include "records/TRegGC_Quota.h"
#include "records/TRegGc_Alien.h"
#include "records/TRegGc_Plani.h"
#include "records/TRegHeader.h"
#include "records/TRegTrailler.h"
#include "records/TiposRegistro.h"
#include "store/Tabela.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace {

// Every test gets an in-memory buffer, opened read-write, to hand to the record constructors, plus
// a recorder for any message they show.
class TiposRegistro : public ::testing::Test {
protected:
    TiposRegistro() { arquivo.open(QIODevice::ReadWrite); }
    QBuffer arquivo;
    MensagensGravadas mensagens;
};

TEST_F(TiposRegistro, CadaCodigoComSuaClasseTamanhoETabela)
{
    struct Caso {
        int tipo;
        int tamanho;
        const char* tabela;
    };
    // Each valid code with its fixed line length and the table it maps to; code 99 maps to no
    // table.
    const QList<Caso> casos = {
        {16, 148, "Contribu.db"},
        {60, 668, "GC_IMOVE.db"},
        {61, 382, "GC_BMOVE.db"},
        {62, 368, "GC_PARTI.db"},
        {63, 107, "GC_APURA.db"},
        {64, 155, "GC_ALIEN.db"},
        {65, 62, "GC_QUOTA.db"},
        {66, 78, "GC_REDUC.db"},
        {67, 135, "GC_PLANI.db"},
        {68, 85, "GC_REFORMA.db"},
        {99, 89, ""},
    };
    for (const auto& c : casos) {
        // CriaRegistro returns an empty result for an unknown code, as the second loop checks.
        const auto r = CriaRegistro(c.tipo, arquivo, -1);
        ASSERT_TRUE(r) << c.tipo;
        EXPECT_EQ(r->Tamanho(), c.tamanho) << c.tipo;
        EXPECT_EQ(r->TipoRegistro(), QString::number(c.tipo)) << c.tipo;
        // Every line begins with its two-digit code.
        EXPECT_EQ(r->Texto().left(2), QByteArray::number(c.tipo));
        // The last field of every record type is its control number.
        EXPECT_EQ(r->Campo(r->QuantidadeCampos() - 1).nome, "NR_CONTROLE") << c.tipo;
        EXPECT_LE(r->Tamanho(), TRegistroGeracao::kMaiorRegistro);
        EXPECT_EQ(NomeTabelaDoTipo(c.tipo), QLatin1String(c.tabela)) << c.tipo;
    }
    // The neighbours of valid codes (15, 17, 59, 69, 98, 100) are rejected, as are zero and a
    // negative code.
    for (int tipo : {0, 15, 17, 59, 69, 98, 100, -1}) {
        EXPECT_FALSE(CriaRegistro(tipo, arquivo, -1)) << tipo;
        EXPECT_EQ(NomeTabelaDoTipo(tipo), "") << tipo;
    }
}

TEST_F(TiposRegistro, CabecalhoComAsConstantesDoPrograma)
{
    TRegHeader h(arquivo, -1);
    EXPECT_EQ(h.Tamanho(), 219);
    h.AtribuiNumero("NR_CPF", 12345678909.0);
    h.AtribuiTexto("NM_NOME", "FULANO");
    h.AtribuiTexto("CD_FINALIDADE", "EX");
    const QByteArray t = h.Texto();
    // The CPF, assigned as a number, is written at offset 15 and the name at 29. These are the
    // offsets kCpfHeader and kNomeHeader use in the rejection tests.
    EXPECT_EQ(t.left(26), "ZELT20102010  012345678909");
    EXPECT_EQ(t.mid(29, 60).trimmed(), "FULANO");
    // The bytes at offsets 89 and 103 are constants of the program, not fields set by this test.
    EXPECT_EQ(t.mid(89, 14), "11222333000181");
    EXPECT_EQ(t.mid(103, 3), "100");
    EXPECT_EQ(t.mid(134, 2), "EX");
    // The header reports type "00", although its text starts with the program constant rather than
    // a code.
    EXPECT_EQ(h.TipoRegistro(), "00");
}

TEST_F(TiposRegistro, ContagensDoCabecalhoParamEm255)
{
    // Each count is clamped to 0..255 and written as three digits. For example, (256, 1000) gives
    // "255255" and (-1, 70000) gives "000255".
    const QList<std::tuple<int, int, const char*>> casos = {
        {0, 0, "000000"}, {3, 12, "003012"}, {255, 254, "255254"}, {256, 1000, "255255"}, {-1, 70000, "000255"},
    };
    for (const auto& [erros, avisos, esperado] : casos) {
        TRegHeader h(arquivo, -1);
        h.DefineContagens(erros, avisos);
        EXPECT_EQ(h.Texto().mid(136, 6), QByteArray(esperado)) << erros << " " << avisos;
    }
}

TEST_F(TiposRegistro, HashDoTraillerVemDoControleDoCabecalho)
{
    EscopoHashArquivo hash;
    // Seeds the hash with the header's control, then lets 50 quota lines add theirs through
    // CalculaControle. The trailler reads the hash before computing its own control, and the count
    // stays at 1 + 50 = 51.
    HashArquivo->AcumulaControle("01234");
    for (int i = 0; i < 50; ++i) {
        TRegGC_Quota q(arquivo, -1);
        q.AtribuiNumero("QT_ALIEN", i);
        q.CalculaControle();
    }
    TRegTrailler t(arquivo, -1);
    t.AtribuiNumero("NR_HASH", HashArquivo->ObtemHash());
    t.CalculaControle();
    EXPECT_EQ(t.Texto().mid(69, 10), "0000000100");
    EXPECT_EQ(HashArquivo->Quantidade(), 51) << "the trailer does not enter the hash";
}

TEST_F(TiposRegistro, ContadoresDoTrailler)
{
    TRegTrailler t(arquivo, -1);
    for (int tipo : {16, 60, 60, 64, 68})
        t.ContaLinha(tipo);
    // The 56 bytes from offset 13 are a six-digit total (5) followed by ten five-digit counters,
    // in code order 16 and 60 to 68. Types 16, 60, 60, 64 and 68 give 1 in the first counter, 2 in
    // the second, 1 in the sixth and 1 in the tenth.
    EXPECT_EQ(t.Texto().mid(13, 56),
              QByteArray("000005") + "00001" + "00002" + "00000" + "00000" + "00000" + "00001" + "00000" + "00000" +
                  "00000" + "00001");
}

TEST_F(TiposRegistro, LinhaDeAcoesVendidasByteAByte)
{
    DiretorioTeste dir;
    InsereLinha("GC_QUOTA",
                {{"NR_CPF", "12345678909"},
                 {"NR_ITEM", "01"},
                 {"NR_ORDEM", 1},
                 {"CD_ESPECIE", 3},
                 {"QT_ALIEN", 1000},
                 {"VR_PONDER", 12.5}});
    TTabela quotas;
    AbreTabelaDoTipo(quotas, "12345678909", 65);
    TRegGC_Quota q(arquivo, -1);
    // Fields come from the table row. VR_CUSTO is set afterwards and the control is computed last,
    // so it covers the finished line.
    q.CarregaDaTabela(quotas);
    q.AtribuiNumero("VR_CUSTO", 12500);
    q.CalculaControle();
    EXPECT_EQ(q.Texto(), "65123456789090130000001000000000012500000000012500000000003685");
}

TEST_F(TiposRegistro, AbreTabelaDoTipoFiltraPeloCpf)
{
    DiretorioTeste dir;
    for (const char* cpf : {"12345678909", "98765432100", "12345678909"})
        InsereLinha("GC_REDUC", {{"NR_CPF", cpf}, {"NR_ITEM", "01"}, {"NR_ANO", "1980"}});
    TTabela t;
    AbreTabelaDoTipo(t, "12345678909", 66);
    EXPECT_EQ(t.quantidade(), 2);
    AbreTabelaDoTipo(t, "98765432100", 66);
    EXPECT_EQ(t.quantidade(), 1);
    // A CPF shaped like a filter expression matches no row.
    AbreTabelaDoTipo(t, "' OR ''='", 66);
    EXPECT_EQ(t.quantidade(), 0) << "the CPF is a value, never part of the filter's syntax";
    // Type 99 has no table, so the table is left closed and unnamed.
    AbreTabelaDoTipo(t, "12345678909", 99);
    EXPECT_FALSE(t.aberta());
    EXPECT_EQ(t.nomeTabela(), "");
}

// The instalment figures of the export.
TEST_F(TiposRegistro, DerivadosDaPrestacao)
{
    struct Caso {
        int natureza;
        double receb, difer, retido, aposComp, pcAplica;
        double ganho, impDev, ganhoAposAplica, impDevAplica;
    };
    // Worked numbers: 1000 at 25% gives a gain of 250 and a tax of 37.5 (15%). With 40% applied on
    // nature 1, 150 and 22.5 follow. 333.33 × 33.33% = 111.0989, kept as 111.09, and 16.6635 is
    // kept as 16.66, so cents are truncated. On nature 3 the tax is 50 − 20 = 30.
    const QList<Caso> casos = {
        {2, 1000, 25, 0, 0, 0, 250, 37.5, 0, 0},
        {2, 1000, 25, 0, 0, 40, 250, 37.5, 0, 0},  // movable goods keep the row's figures
        {1, 1000, 25, 0, 0, 40, 250, 37.5, 150, 22.5},
        {1, 333.33, 33.33, 0, 0, 0, 111.09, 16.66, 111.09, 16.66},
        {3, 1000, 10, 80, 50, 0, 100, 0, 0, 0},  // withheld above the tax: zero
        {3, 1000, 10, 20, 50, 0, 100, 30, 0, 0},
    };
    for (const auto& c : casos) {
        TRegGc_Alien r(arquivo, -1);
        r.AtribuiNumero("CD_NATUR", c.natureza);
        r.AtribuiNumero("VR_RECEB", c.receb);
        r.AtribuiNumero("PC_DIFER", c.difer);
        r.AtribuiNumero("VR_IMP_RENDA_FONTE", c.retido);
        r.AtribuiNumero("VR_IMP_DEV_APOS_COMP", c.aposComp);
        r.AtribuiNumero("PC_APLICA", c.pcAplica);
        r.CalculaDerivados();
        EXPECT_DOUBLE_EQ(r.LeNumero("VR_GANHO"), c.ganho) << c.natureza << " " << c.receb;
        EXPECT_DOUBLE_EQ(r.LeNumero("VR_IMPDEV"), c.impDev) << c.natureza << " " << c.receb;
        EXPECT_DOUBLE_EQ(r.LeNumero("VR_GANHOAPOSAPLICA"), c.ganhoAposAplica) << c.natureza;
        EXPECT_DOUBLE_EQ(r.LeNumero("VR_IMPDEVAPLICA"), c.impDevAplica) << c.natureza;
    }
}

TEST_F(TiposRegistro, CoeficienteDaPlanilhaPeloAnoEMes)
{
    struct Caso {
        const char* historico;
        double data;  // ddmmyyyy
        double custo;
        double coeficiente;
        double atualizado;
    };
    // Dates are ddmmyyyy held as numbers, so 1101995 is 01/10/1995. The value is cost ×
    // coefficient with cents truncated: 333.33 × 1.2246 = 408.1959 gives 408.19. The 1993 and 2009
    // dates get no coefficient, so both figures are zero.
    const QList<Caso> casos = {
        {"1", 10081995, 1000, 1.0955, 1095.50},
        {"2", 15021995, 1000, 1.2246, 1224.60},
        {"1", 30061995, 1000, 1.1736, 1173.60},
        {"1", 1101995, 1000, 1.0421, 1042.10},
        {"2", 31121994, 333.33, 1.2246, 408.19},
        {"1", 1011996, 1000, 1.0, 1000},
        {"2", 31121997, 50, 1.0, 50},
        {"1", 1011993, 1000, 0, 0},  // no coefficient
        {"1", 31122009, 1000, 0, 0},
        {"3", 10081995, 1000, 0.5, 7},  // a sale: left as loaded
    };
    for (const auto& c : casos) {
        TRegGc_Plani r(arquivo, -1);
        r.AtribuiTexto("CD_HISTORICO", QLatin1String(c.historico));
        r.AtribuiNumero("DT_AQUIS", c.data);
        r.AtribuiNumero("VR_ENTRADA_CUSTO", c.custo);
        // History "3" is given preset values, so the test can check that CalculaDerivados leaves
        // them as they were.
        if (QByteArray(c.historico) == "3") {
            r.AtribuiNumero("VR_ENTRADA_COEF", 0.5);
            r.AtribuiNumero("VR_ENTRADA_CUSTOATU", 7);
        }
        r.CalculaDerivados();
        EXPECT_DOUBLE_EQ(r.LeNumero("VR_ENTRADA_COEF"), c.coeficiente) << c.data;
        EXPECT_DOUBLE_EQ(r.LeNumero("VR_ENTRADA_CUSTOATU"), c.atualizado) << c.data;
    }
}

}  // namespace
