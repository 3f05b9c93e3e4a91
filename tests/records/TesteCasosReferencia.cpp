// The reference taxpayers: each backup restored into an empty data
// directory gives the rows the reference states and, copied again, the
// same bytes; from the restored rows, the export's header, taxpayer, item
// and trailer lines are those of the reference export file.
#include "ApoioRegistros.h"
#include "DadosTeste.h"
#include "LeituraCasos.h"
#include "MensagensGravadas.h"
#include "engine/Bens.h"
#include "records/CopiaSeguranca.h"
#include "records/EscopoHashArquivo.h"
#include "records/PreencheResultados.h"
#include "records/Restauracao.h"
#include "records/TOldHash.h"
#include "records/TRegContribu.h"
#include "records/TRegGC_Bmove.h"
#include "records/TRegGc_Imove.h"
#include "records/TRegGc_Parti.h"
#include "records/TRegHeader.h"
#include "records/TRegTrailler.h"
#include "records/TiposRegistro.h"
#include "shell/Configuracao.h"
#include "store/Tabela.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each CPF selects its backup and export reference files and its JSON case, and also names its
// test instance.
const QStringList kCpfs = {"11972360230", "25157524463", "38861484670", "55627246421", "76252571180", "94837172644"};

// Names of the taxpayer's reference backup and export files, resolved through ArquivoCaso.
QString Dbk(const QString& cpf) { return ArquivoCaso(cpf + "-ZELT-2010-2010-COPIA-SEG.DBK"); }
QString Dec(const QString& cpf) { return ArquivoCaso(cpf + "-ZELT-2010-2010-EXPORTA-TALU2011.DEC"); }

// Where two lines of one record type first differ, by field.
std::string Diferenca(const TRegistroGeracao& r, const QByteArray& esperada)
{
    // Fields are compared over their own start and width, so the first mismatch is reported by
    // field name with both byte texts. When every field matches but the sizes differ, "length" is
    // returned; "" means no difference.
    for (int i = 0; i < r.QuantidadeCampos(); ++i) {
        const CampoRegistro& c = r.Campo(i);
        if (r.Texto().mid(c.inicio, c.largura) != esperada.mid(c.inicio, c.largura))
            return (c.nome + ": " + QString::fromLatin1(r.Texto().mid(c.inicio, c.largura)) +
                    " != " + QString::fromLatin1(esperada.mid(c.inicio, c.largura)))
                .toStdString();
    }
    return r.Tamanho() == esperada.size() ? "" : "length";
}

// One stored row against the reference's: texts as they are, numbers to
// the millionth (the reference writes the floats it computed), NR_ORDEM aside.
void ConfereLinha(TTabela& t, const QJsonObject& esperada, const std::string& contexto)
{
    // Each key of the reference row is checked against the same-named field of the table's current
    // row. A JSON null requires an empty field, a JSON number is compared within 1e-6, and
    // anything else is compared as text.
    for (auto it = esperada.begin(); it != esperada.end(); ++it) {
        if (it.key() == u"NR_ORDEM")
            continue;
        const TCampo& c = t.campo(it.key());
        if (it.value().isNull())
            EXPECT_TRUE(c.vazio()) << contexto << " " << it.key().toStdString();
        else if (it.value().isDouble())
            EXPECT_NEAR(c.comoNumero(), it.value().toDouble(), 1e-6) << contexto << " " << it.key().toStdString();
        else
            EXPECT_EQ(c.comoTexto(), it.value().toString()) << contexto << " " << it.key().toStdString();
    }
}

// Fills an item line from a result object of the kind computed for the item.
template <typename Resultado, typename Preenche> auto ComResultado(const QString& cpf, Preenche preenche)
{
    // The lambda captures the CPF and the filler by value. For each item line it builds a new
    // Resultado for that item, opens its tables and calculates before the filler copies the
    // results into the record. Each item's figures thus come from the tables as they are at check
    // time.
    return [cpf, preenche](TRegistroGeracao& r, const QString& item) {
        Resultado resultado(nullptr, cpf);
        resultado.DefineItem(item);
        resultado.AbreTabelas();
        resultado.Calcula();
        preenche(r, resultado);
    };
}

class CasosReferencia : public ::testing::TestWithParam<QString> {
protected:
    // caso is read from the JSON named after the CPF. An empty object means the reference was not
    // found, which the first test asserts against.
    CasosReferencia() : cpf(GetParam()), caso(LeCaso(cpf + ".json")) { }
    // LiberaBens runs at every teardown, the counterpart of the CriaBens call made by the
    // export-lines test.
    ~CasosReferencia() override { LiberaBens(); }

    const QString cpf;
    const QJsonObject caso;
    // Each test gets its own data directory, which RestauraArquivo fills.
    DiretorioTeste dir;
    MensagensGravadas mensagens;
};

TEST_P(CasosReferencia, RestauraALinhasDaReferenciaECopiaOsMesmosBytes)
{
    ASSERT_FALSE(caso.isEmpty()) << "reference case missing";
    // Everything after this depends on the restore, so the test stops unless the status is
    // Restaurado.
    ASSERT_EQ(RestauraArquivo(Dbk(cpf)), SituacaoRestauracao::Restaurado);

    const QJsonObject tabelas = caso.value("restored_tables").toObject();
    for (auto tabela = tabelas.begin(); tabela != tabelas.end(); ++tabela) {
        const QJsonArray linhas = tabela.value().toArray();
        TTabela t;
        t.defineDiretorio(DiretorioDados());
        t.defineNomeTabela(tabela.key());
        t.abre();
        // The row count is checked first. The rows are then compared in table order against the
        // reference array, index by index.
        ASSERT_EQ(t.quantidade(), linhas.size()) << tabela.key().toStdString();
        t.primeiro();
        for (int i = 0; i < linhas.size(); ++i, t.proximo())
            ConfereLinha(t, linhas[i].toObject(), tabela.key().toStdString() + " " + std::to_string(i));
    }

    QTemporaryDir pasta;
    // The backup is written again into a temporary folder and must match the reference backup byte
    // for byte, so restore followed by copy loses nothing. No message box may appear along the
    // way.
    ASSERT_EQ(GravaCopiaSeguranca(cpf, pasta.path()), ResultadoGravacao::Continuar);
    EXPECT_EQ(LeBytes(NomeArquivoCopia(pasta.path(), cpf)), LeBytes(Dbk(cpf)));
    EXPECT_TRUE(mensagens.mostradas.isEmpty()) << mensagens.textos().join('\n').toStdString();
}

TEST_P(CasosReferencia, ExportacaoRestauradaDaOsValoresCalculados)
{
    // The export file itself is restored here, not the backup.
    ASSERT_EQ(RestauraArquivo(Dec(cpf)), SituacaoRestauracao::Restaurado);
    // The export's figures land in the table fields of the same name.
    const QList<QByteArray> dec = Linhas(LeBytes(Dec(cpf)));
    TTabela parti;
    // The 62 lines of the export are matched in order against the rows of the table for record
    // type 62.
    AbreTabelaDoTipo(parti, cpf, 62);
    for (const QByteArray& linha : dec) {
        if (!linha.startsWith("62"))
            continue;
        ASSERT_FALSE(parti.fim());
        // Each figure is a 13-digit field, at offsets 285, 298 and 311, with two implied decimals,
        // hence the division by 100: "0000000012345" is 123.45.
        EXPECT_NEAR(parti["VR_IMP_RENDA_FONTE"].comoNumero(), linha.mid(285, 13).toDouble() / 100, 1e-9);
        EXPECT_NEAR(parti["VR_IMP_DEV_APOS_COMP"].comoNumero(), linha.mid(298, 13).toDouble() / 100, 1e-9);
        EXPECT_NEAR(parti["VR_ISENTO"].comoNumero(), linha.mid(311, 13).toDouble() / 100, 1e-9);
        parti.proximo();
    }
}

// Header, taxpayer, items with their results and trailer, as the export
// will write them, against the reference export file.
TEST_P(CasosReferencia, LinhasDaExportacaoComOsResultados)
{
    ASSERT_EQ(RestauraArquivo(Dbk(cpf)), SituacaoRestauracao::Restaurado);
    const QList<QByteArray> dec = Linhas(LeBytes(Dec(cpf)));
    const QJsonObject verificacao = caso.value("verification").toObject();
    QBuffer arquivo;
    arquivo.open(QIODevice::ReadWrite);
    // The hash scope lives for the whole test, so HashArquivo, read into the trailer's NR_HASH at
    // the end, follows the lines built in between.
    EscopoHashArquivo hash;
    // Earlier state is released and the taxpayer's items are created again before any result is
    // calculated.
    LiberaBens();
    CriaBens(cpf);

    TTabela t;
    AbreTabelaDoTipo(t, cpf, kTipoContribuinte);
    TRegHeader header(arquivo, -1);
    header.CarregaDaTabela(t);
    // The header takes the taxpayer table's fields, the purpose "EX" and the error and warning
    // counts from the reference's verification section. The control number is computed last, after
    // every field is set.
    header.AtribuiTexto("CD_FINALIDADE", "EX");
    header.DefineContagens(verificacao.value("errors").toInt(), verificacao.value("warnings").toInt());
    header.CalculaControle();
    EXPECT_EQ(header.Texto(), dec[0]) << Diferenca(header, dec[0]);

    TRegContribu contribuinte(arquivo, -1);
    contribuinte.CarregaDaTabela(t);
    contribuinte.CalculaDerivados();
    contribuinte.CalculaControle();
    EXPECT_EQ(contribuinte.Texto(), dec[1]) << Diferenca(contribuinte, dec[1]);

    // dec[0] is the header and dec[1] the taxpayer, so item lines are matched from index 2 on.
    // Types 60, 61 and 62 follow in that order, each table in row order.
    int linha = 2;
    const auto confereItens = [&](int tipo, const auto& preenche) {
        AbreTabelaDoTipo(t, cpf, tipo);
        for (t.primeiro(); !t.fim(); t.proximo(), ++linha) {
            const auto r = CriaRegistro(tipo, arquivo, -1);
            r->CarregaDaTabela(t);
            preenche(*r, t["NR_ITEM"].comoTexto());
            r->CalculaControle();
            // The index guard makes an extra table row fail the test instead of reading past the
            // reference lines.
            ASSERT_LT(linha, dec.size());
            EXPECT_EQ(r->Texto(), dec[linha]) << tipo << " " << Diferenca(*r, dec[linha]);
        }
    };
    confereItens(60, ComResultado<TResultadosItemImovel>(cpf, PreencheResultadosImovel));
    confereItens(61, ComResultado<TResultadosItemMovel>(cpf, PreencheResultadosMovel));
    confereItens(62, ComResultado<TResultadosItemParticipacao>(cpf, PreencheResultadosParticipacao));

    TRegTrailler trailler(arquivo, -1);
    // Only the lines between the first and the last are counted, by their two-digit type, so the
    // header and the trailer are left out.
    for (const QByteArray& l : dec.mid(1, dec.size() - 2))
        trailler.ContaLinha(l.left(2).toInt());
    trailler.AtribuiNumero("NR_CPF", cpf.toDouble());
    trailler.AtribuiNumero("NR_HASH", HashArquivo->ObtemHash());
    trailler.CalculaControle();
    EXPECT_EQ(trailler.Texto(), dec.last()) << Diferenca(trailler, dec.last());
}

// Each instance is named after its CPF.
INSTANTIATE_TEST_SUITE_P(Contribuintes, CasosReferencia, ::testing::ValuesIn(kCpfs),
                         [](const auto& info) { return info.param.toStdString(); });

}  // namespace
