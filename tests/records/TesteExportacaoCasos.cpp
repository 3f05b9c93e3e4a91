// The reference taxpayers end to end: each backup restored into an empty
// data directory exports the reference export file byte for byte, and the
// export restored elsewhere exports the same bytes again.
#include "ApoioExportacao.h"
#include "ApoioRegistros.h"
#include "DadosTeste.h"
#include "MensagensGravadas.h"
#include "records/Exportacao.h"
#include "records/Restauracao.h"
#include "shell/Configuracao.h"
#include "store/CriacaoDados.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each CPF here runs both tests below once; its backup and its reference export are found by name
// through Dbk and Dec.
const QStringList kCpfs = {"11972360230", "25157524463", "38861484670", "55627246421", "76252571180", "94837172644"};

QString Dbk(const QString& cpf) { return ArquivoCaso(cpf + "-ZELT-2010-2010-COPIA-SEG.DBK"); }
QString Dec(const QString& cpf) { return ArquivoCaso(cpf + "-ZELT-2010-2010-EXPORTA-TALU2011.DEC"); }

class ExportacaoCasos : public ::testing::TestWithParam<QString> {
protected:
    // Read from the test's parameter when the fixture is built, so each test object works on one
    // CPF only.
    const QString cpf = GetParam();
    DiretorioTeste dir;
    MensagensGravadas mensagens;
    QTemporaryDir pasta;
};

TEST_P(ExportacaoCasos, CopiaRestauradaExportaOArquivoDeReferencia)
{
    // ASSERT ends the test here if the backup does not restore, rather than going on to compare an
    // export of data that never arrived.
    ASSERT_EQ(RestauraArquivo(Dbk(cpf)), SituacaoRestauracao::Restaurado);
    ASSERT_EQ(ExportaContribuinte(cpf, pasta.path()), SituacaoExportacao::Gravado)
        << mensagens.textos().join('\n').toStdString();
    const QByteArray exportado = LeBytes(NomeArquivoExportacao(pasta.path(), cpf));
    const QByteArray referencia = LeBytes(Dec(cpf));
    // The arrays are compared as one boolean, so a failure prints only what PrimeiraDiferenca
    // gives, not two whole files.
    EXPECT_TRUE(exportado == referencia) << PrimeiraDiferenca(exportado, referencia);
    EXPECT_TRUE(mensagens.mostradas.isEmpty()) << mensagens.textos().join('\n').toStdString();
}

TEST_P(ExportacaoCasos, ExportacaoRestauradaExportaOsMesmosBytes)
{
    // The reference export itself is the input: restoring it and exporting again must give back
    // exactly its bytes.
    ASSERT_EQ(RestauraArquivo(Dec(cpf)), SituacaoRestauracao::Restaurado);
    ASSERT_EQ(ExportaContribuinte(cpf, pasta.path()), SituacaoExportacao::Gravado)
        << mensagens.textos().join('\n').toStdString();
    const QByteArray exportado = LeBytes(NomeArquivoExportacao(pasta.path(), cpf));
    const QByteArray referencia = LeBytes(Dec(cpf));
    EXPECT_TRUE(exportado == referencia) << PrimeiraDiferenca(exportado, referencia);
}

// The name generator puts each CPF in the test's name, so a failing taxpayer can be seen in the
// report.
INSTANTIATE_TEST_SUITE_P(Contribuintes, ExportacaoCasos, ::testing::ValuesIn(kCpfs),
                         [](const auto& info) { return info.param.toStdString(); });

}  // namespace
