// The export file of one taxpayer: the order of its lines and their
// counts, the lines the generation must make up, what the header carries,
// the figures of the cost breakdowns, the export of restored data, and the
// failures that must leave an earlier file as it was.
#include "ApoioExportacao.h"
#include "ApoioRegistros.h"
#include "DadosTeste.h"
#include "MensagensGravadas.h"
#include "engine/Bens.h"
#include "records/CopiaSeguranca.h"
#include "records/Exportacao.h"
#include "records/PercursoGravacao.h"
#include "records/Restauracao.h"
#include "records/VerificacaoArquivo.h"
#include "shell/Configuracao.h"
#include "store/AcessoTabelas.h"
#include "store/FiltroContribuinte.h"
#include "store/Tabela.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kCpf = QStringLiteral("52998224725");

class Exportacao : public ::testing::Test {
protected:
    Exportacao() { InsereLinha("CONTRIBU", {{"NR_CPF", kCpf}, {"NM_NOME", "CONTRIBUINTE DE TESTE"}}); }

    QString Arquivo(const QString& cpf = kCpf) const { return NomeArquivoExportacao(pasta.path(), cpf); }

    // The complete taxpayer of the backup tests with data as its editors
    // leave them: as it stands, its reinvestment is a thousand times its
    // sale, its yearly cost portions many times its cost, and a receipt of
    // July belongs to a participation without a date of sale (which its
    // editor reads as December, deleting the earlier receipts as it loads).
    static QString InsereCompleto()
    {
        InsereContribuinteCompleto();
        const QString cpf = QLatin1String(kCpfCompleto);
        Ajusta("GC_APURA", cpf, "1", "01", "VR_APLICA", 0.50);
        Ajusta("GC_APURA", cpf, "1", "02", "VR_PAGO", 100.00);
        Ajusta("GC_PARTI", cpf, "3", "02", "DT_ALIEN", QDate(2010, 7, 10));
        return cpf;
    }
    static void Ajusta(const char* tabela, const QString& cpf, const QString& natureza, const QString& item,
                       const char* campo, const QVariant& valor)
    {
        TTabela t;
        AbreTabela(t, QLatin1String(tabela));
        FiltraItem(t, cpf, natureza, item);
        t.edita();
        t.campo(QLatin1String(campo)).defineValor(valor);
        t.grava();
    }

    // An empty data directory in place of the test's.
    void NovoDiretorioDados() { dir.trocaDados(QString::number(++diretorios)); }

    // The lines of the export file of the CPF, written with these counts.
    QList<QByteArray> Exporta(const QString& cpf = kCpf, int erros = 0, int avisos = 0)
    {
        EXPECT_EQ(GravaExportacao(cpf, pasta.path(), erros, avisos), ResultadoGravacao::Continuar)
            << mensagens.textos().join('\n').toStdString();
        return Linhas(LeBytes(NomeArquivoExportacao(pasta.path(), cpf)));
    }

    static std::string Tipos(const QList<QByteArray>& linhas)
    {
        QByteArray tipos;
        for (const QByteArray& l : linhas.mid(1))
            tipos += l.left(2) + ' ';
        return tipos.trimmed().toStdString();
    }

    // The lines of a type, each from its item number on (after type and CPF).
    static QList<QByteArray> DoTipo(const QList<QByteArray>& linhas, const QByteArray& tipo)
    {
        QList<QByteArray> r;
        for (const QByteArray& l : linhas.mid(1))
            if (l.startsWith(tipo))
                r << l.mid(13);
        return r;
    }

    DiretorioTeste dir;
    MensagensGravadas mensagens;
    QTemporaryDir pasta;
    int diretorios = 0;
};

TEST_F(Exportacao, SoBensMoveisDaoAsLinhasNaOrdemComAsContagens)
{
    InsereMovel(kCpf, "01", {{"IN_PRAZO", "S"}, {"VR_ALIEN", 50000.0}, {"VR_PAGO", 40000.0}});
    InsereMovel(kCpf, "02", {{"VR_ALIEN", 30000.0}, {"VR_PAGO", 10000.0}});
    InsereReceitas(kCpf, "2", "01", {{"09", {{"VR_RECEB", 1000.0}}}, {"10", {{"VR_RECEB", 2000.0}}}});

    const QList<QByteArray> linhas = Exporta();
    EXPECT_EQ(Tipos(linhas), "16 61 61 63 63 64 64 99");
    EXPECT_EQ(DoTipo(linhas, "61").value(1).left(2), "02");
    EXPECT_EQ(DoTipo(linhas, "63").value(0).left(3), "201");
    EXPECT_EQ(DoTipo(linhas, "64").value(1).left(5), "20110");
    // QT_TOTAL, then QT_R16, QT_R60 ... QT_R68.
    EXPECT_EQ(linhas.last().mid(13, 56),
              "000007"
              "00001"
              "00000"
              "00002"
              "00000"
              "00002"
              "00002"
              "00000"
              "00000"
              "00000"
              "00000");
}

TEST_F(Exportacao, ContribuinteCompletoNaOrdemDoArquivo)
{
    const QList<QByteArray> linhas = Exporta(InsereCompleto());
    EXPECT_EQ(Tipos(linhas), "16 60 60 61 62 62 63 63 63 64 64 64 64 64 65 65 66 66 66 67 67 67 68 68 99");
    QList<QByteArray> receitas;
    for (const QByteArray& l : DoTipo(linhas, "64"))
        receitas << l.left(5);
    EXPECT_EQ(receitas, (QList<QByteArray>{"10201", "10205", "10212", "20103", "30207"}))
        << "real estate, then movable goods, then participations";
    // Every spreadsheet row once, whatever its item, in the table's order.
    QList<QByteArray> planilha;
    for (const QByteArray& l : DoTipo(linhas, "67"))
        planilha << l.left(4);
    EXPECT_EQ(planilha, (QList<QByteArray>{"0233", "0230", "0143"})) << "the rows in the order they were entered";
    QBuffer arquivo;
    arquivo.setData(Junta(linhas));
    arquivo.open(QIODevice::ReadOnly);
    EXPECT_TRUE(VerificaArquivo(arquivo));
}

TEST_F(Exportacao, CabecalhoDaExportacaoComAsContagensAte255)
{
    const QByteArray header = Exporta(kCpf, 300, 7).first();
    EXPECT_EQ(header.left(26), "ZELT20102010  0" + kCpf.toLatin1());
    EXPECT_EQ(header.mid(89, 14), "11222333000181");
    EXPECT_EQ(header.mid(103, 3), "100");
    EXPECT_EQ(header.mid(134, 8), "EX255007");
    EXPECT_EQ(header.size(), 219);
}

// An item whose computation row is missing still gets its line, which must
// name the taxpayer and the item so the file reads back.
TEST_F(Exportacao, ImovelSemApuracaoTemLinhaComAsChaves)
{
    InsereLinha("GC_IMOVE", {{"NR_CPF", kCpf}, {"NR_ITEM", "01"}, {"TX_BEM", "SEM APURAÇÃO"}, {"IN_PRAZO", "N"}});
    const QList<QByteArray> linhas = Exporta();
    EXPECT_EQ(Tipos(linhas), "16 60 63 99");
    const QByteArray apuracao = linhas[3];
    EXPECT_EQ(apuracao.left(32), "63" + kCpf.toLatin1() + "101" + "30121899" + "30121899");
    EXPECT_EQ(apuracao.mid(32, 65), QByteArray(65, '0'));

    NovoDiretorioDados();
    EXPECT_EQ(RestauraArquivo(Arquivo()), SituacaoRestauracao::Restaurado)
        << mensagens.textos().join('\n').toStdString();
}

TEST_F(Exportacao, NumeracaoComLacunaNaoInventaItem)
{
    InsereImovel(kCpf, "01", {});
    InsereImovel(kCpf, "03", {});
    InsereReceitas(kCpf, "1", "03", {{"11", {{"VR_RECEB", 10.0}}}});
    const QList<QByteArray> linhas = Exporta();
    EXPECT_EQ(Tipos(linhas), "16 60 60 63 63 64 99");
    EXPECT_EQ(DoTipo(linhas, "60").value(1).left(2), "03");
    EXPECT_EQ(DoTipo(linhas, "64").value(0).left(5), "10311");
}

TEST_F(Exportacao, RecebimentosSoDoItemQueOsTem)
{
    for (const char* item : {"01", "02", "03"})
        InsereImovel(kCpf, item, {{"IN_PRAZO", "S"}});
    InsereReceitas(kCpf, "1", "02", {{"08", {{"VR_RECEB", 100.0}}}, {"09", {{"VR_RECEB", 200.0}}}});
    QList<QByteArray> receitas;
    for (const QByteArray& l : DoTipo(Exporta(), "64"))
        receitas << l.left(5);
    EXPECT_EQ(receitas, (QList<QByteArray>{"10208", "10209"}));
}

TEST_F(Exportacao, PlanilhaSoComParticipacao)
{
    InsereMovel(kCpf, "01", {});
    InsereLinha("GC_PLANI",
                {{"NR_CPF", kCpf},
                 {"NR_ITEM", "05"},
                 {"CD_ESPECIE", 3},
                 {"NR_ORDEM", 1},
                 {"CD_HISTORICO", "1"},
                 {"DT_AQUIS", "10/08/1995"},
                 {"VR_ENTRADA_CUSTO", 1000.0}});
    EXPECT_EQ(Tipos(Exporta()), "16 61 63 99");

    InsereParticipacao(kCpf, "01", {});
    const QList<QByteArray> planilha = DoTipo(Exporta(), "67");
    ASSERT_EQ(planilha.size(), 1);
    // Coefficient of the third quarter of 1995, and the cost it updates.
    EXPECT_EQ(planilha[0].mid(35, 5), "10955");
    EXPECT_EQ(planilha[0].mid(40, 13), "0000000109550");
}

// The monthly cost breakdown: a floating-point residue is no base for a
// percentage, and a percentage stops at 100; an ordinary breakdown keeps
// the percentages as computed. FT_REDUCMP60 and FT_REDUCMP35 of the lines.
TEST_F(Exportacao, PercentuaisDasReducoesDoDesdobramentoMensal)
{
    const auto parcela = [](const char* item, double red60, double red35) {
        InsereLinha("GC_REFORMA",
                    {{"NR_CPF", kCpf},
                     {"NR_ITEM", item},
                     {"NR_ANO", "2000"},
                     {"NR_MES", "03"},
                     {"VR_PARCELA", 1000.00},
                     {"VR_RED60", red60},
                     {"VR_RED35", red35}});
    };
    const QVariantMap reforma{{"DT_AQUIS", "10/03/2000"},
                              {"DT_ALIEN", "20/08/2010"},
                              {"VR_ALIEN", 110000.00},
                              {"VR_PAGO", 100000.00},
                              {"IN_REFORMA", "S"}};
    InsereImovel(kCpf, "01",
                 {{"DT_AQUIS", "10/03/1956"},
                  {"DT_ALIEN", "20/08/2010"},
                  {"VR_ALIEN", 165318.54},
                  {"VR_PAGO", 91390.23},
                  {"IN_REFORMA", "S"}});
    parcela("01", 24809.58, 0);
    InsereImovel(kCpf, "02", reforma);
    parcela("02", 18227.00, 0);
    InsereImovel(kCpf, "03", reforma);
    parcela("03", 2000.00, 600.00);
    parcela("03", 1000.00, 400.00);

    const QList<QByteArray> imoveis = DoTipo(Exporta(), "60");
    ASSERT_EQ(imoveis.size(), 3);
    struct Esperado {
        const char* ft60;
        const char* ft35;
    };
    const Esperado esperados[] = {{"00000", "00000"}, {"10000", "00000"}, {"03000", "01428"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(imoveis[i].mid(552 - 13, 5), esperados[i].ft60) << "item " << i + 1;
        EXPECT_EQ(imoveis[i].mid(583 - 13, 5), esperados[i].ft35) << "item " << i + 1;
    }
}

// The export of a taxpayer restored from its backup is the export of the
// original: the backup carries everything the figures come from.
TEST_F(Exportacao, ExportacaoDosDadosRestauradosIgualAOriginal)
{
    const QString cpf = InsereCompleto();
    const QList<QByteArray> original = Exporta(cpf);
    ASSERT_EQ(GravaCopiaSeguranca(cpf, pasta.path()), ResultadoGravacao::Continuar);

    NovoDiretorioDados();
    ASSERT_EQ(RestauraArquivo(NomeArquivoCopia(pasta.path(), cpf)), SituacaoRestauracao::Restaurado);
    QFile::remove(Arquivo(cpf));
    const QByteArray restaurado = Junta(Exporta(cpf));
    EXPECT_EQ(restaurado.toStdString(), Junta(original).toStdString())
        << PrimeiraDiferenca(restaurado, Junta(original));
    EXPECT_TRUE(mensagens.mostradas.isEmpty()) << mensagens.textos().join('\n').toStdString();
}

TEST(PercursoGravacao, RepeteContinuaEPara)
{
    using R = ResultadoGravacao;
    struct Caso {
        const char* nome;
        int quantidade;
        QList<R> respostas;  // in the order asked
        QList<int> pedidos;  // entries asked, in order
        QList<int> gravados;
        bool completo;
    };
    const Caso casos[] = {
        {"todos gravados", 3, {R::Continuar, R::Continuar, R::Continuar}, {0, 1, 2}, {0, 1, 2}, true},
        {"o segundo falha: o terceiro não é tentado", 3, {R::Continuar, R::Parar}, {0, 1}, {0}, false},
        {"repetir trata a mesma entrada",
         2,
         {R::Repetir, R::Repetir, R::Continuar, R::Continuar},
         {0, 0, 0, 1},
         {0, 1},
         true},
        {"nenhuma entrada", 0, {}, {}, {}, true},
    };
    for (const Caso& c : casos) {
        QList<R> respostas = c.respostas;
        QList<int> pedidos;
        QList<int> gravados;
        const bool completo = PercorreGravacoes(
            c.quantidade,
            [&](int i) {
                pedidos << i;
                return respostas.takeFirst();
            },
            [&](int i) { gravados << i; });
        EXPECT_EQ(completo, c.completo) << c.nome;
        EXPECT_EQ(pedidos, c.pedidos) << c.nome;
        EXPECT_EQ(gravados, c.gravados) << c.nome;
    }
}

}  // namespace
