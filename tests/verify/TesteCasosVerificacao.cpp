// The reference taxpayers: their rows, as entered and as a restore stores
// them, must give the verification lines, counts and outcome line for
// line, through the core and through `zelt2010-lote verificar`.
#include "DadosTeste.h"
#include "DadosVerificacao.h"
#include "ImpressaoQt.h"
#include "LeituraCasos.h"
#include "MensagensGravadas.h"
#include "shell/Configuracao.h"
#include "verify/LinhasPendencia.h"
#include "verify/VerificaPendencias.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The defaults, code -1 and no lines, are what a run that never finishes returns. No real outcome
// can then match them.
struct SaidaLote {
    int codigo = -1;
    QStringList linhas;
};

// Runs the batch binary against the test data directory with "verificar" and the CPF, waiting at
// most 60000 ms.
SaidaLote VerificarNoLote(const QString& cpf)
{
    QProcess lote;
    lote.start(QStringLiteral(ZELT_BIN_DIR "/zelt2010-lote"),
               {QStringLiteral("--dados"), DiretorioDados(), QStringLiteral("verificar"), cpf});
    if (!lote.waitForFinished(60000))
        return {};
    // Splitting drops empty pieces, so a trailing newline adds no line.
    return {lote.exitCode(), QString::fromUtf8(lote.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)};
}

// Each case file gives two parameters, "file:tables" and "file:restored_tables". The test splits
// them back on ':'.
std::vector<std::string> Casos()
{
    std::vector<std::string> nomes;
    for (const std::string& arquivo : ArquivosCasos())
        for (const char* tabelas : {"tables", "restored_tables"})
            nomes.push_back(arquivo + ':' + tabelas);
    return nomes;
}

class CasosVerificacao : public ::testing::TestWithParam<std::string> {
protected:
    DiretorioTeste dados;
    MensagensGravadas mensagens;
};

TEST_P(CasosVerificacao, LinhasDaVerificacao)
{
    // partes[0] is the case file; partes[1] is the JSON key of the table set to load.
    const QStringList partes = QString::fromStdString(GetParam()).split(':');
    const QJsonObject caso = LeCaso(partes[0]);
    ASSERT_FALSE(caso.isEmpty()) << partes[0].toStdString();
    const QString cpf = caso.value("cpf").toString();
    CarregaTabelas(caso.value(partes[1]).toObject());
    const QJsonObject esperado = caso.value("verification").toObject();
    QStringList linhas;
    for (const QJsonValue& l : esperado.value("lines").toArray())
        linhas << l.toString();

    // The core run's lines, outcome and counts must equal the case's "verification" object, and it
    // must show no message.
    const ResultadoVerificacao r = VerificaPendencias(cpf, false);
    EXPECT_EQ(r.linhas, linhas);
    EXPECT_EQ(int(r.codigo), esperado.value("outcome").toInt());
    EXPECT_EQ(r.erros, esperado.value("errors").toInt());
    EXPECT_EQ(r.avisos, esperado.value("warnings").toInt());
    EXPECT_TRUE(mensagens.mostradas.isEmpty());

    const SaidaLote lote = VerificarNoLote(cpf);
    EXPECT_EQ(lote.codigo, esperado.value("outcome").toInt());
    // The batch output is the same lines followed by the two totals. "Erros" has two spaces so
    // both labels are the same width. The totals take three digits, e.g. "000" and "002".
    const QStringList saida = linhas +
        QStringList{"Total de  Erros: " + TextoTotal(esperado.value("errors").toInt()),
                    "Total de Avisos: " + TextoTotal(esperado.value("warnings").toInt())};
    EXPECT_EQ(lote.linhas, saida);
}

// Test names come from NomeTesteCaso applied to each "file:tables" parameter.
INSTANTIATE_TEST_SUITE_P(Referencia, CasosVerificacao, ::testing::ValuesIn(Casos()),
                         [](const auto& info) { return NomeTesteCaso(info.param); });

// The command's own contract: the totals as three digits, the outcome as
// exit code, and a usage error that no outcome can be mistaken for.
class LoteVerificar : public ::testing::Test {
protected:
    DiretorioTeste dados;
};

TEST_F(LoteVerificar, DoisAvisos)
{
    InsereContribuinte();
    // Each property with an empty NR_NUMERO gives one warning, so there are two warnings, no
    // errors and exit code 1.
    ImovelCorreto("01", {{"NR_NUMERO", QVariant()}});
    ImovelCorreto("02", {{"NR_NUMERO", QVariant()}});
    const SaidaLote r = VerificarNoLote(kCpfTeste);
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.linhas,
              (QStringList{kLinhaOkContribuinte, "=BENS IMÓVEIS", "A - Endereço incompleto, número: Item 01",
                           "A - Endereço incompleto, número: Item 02", "Total de  Erros: 000",
                           "Total de Avisos: 002"}));
}

TEST_F(LoteVerificar, ContribuinteInexistente)
{
    // With no taxpayer inserted, the exit code is 4 and only the totals are printed.
    const SaidaLote r = VerificarNoLote(kCpfTeste);
    EXPECT_EQ(r.codigo, 4);
    EXPECT_EQ(r.linhas, (QStringList{"Total de  Erros: 000", "Total de Avisos: 000"}));
}

TEST_F(LoteVerificar, ArgumentosErrados)
{
    // Ten digits, a letter among eleven characters, and an empty string each count as usage
    // errors: code 64 and no output.
    for (const QString& cpf : {QStringLiteral("1114447773"), QStringLiteral("1114447773X"), QString()}) {
        const SaidaLote r = VerificarNoLote(cpf);
        EXPECT_EQ(r.codigo, 64) << cpf.toStdString();
        EXPECT_TRUE(r.linhas.isEmpty());
    }
}

}  // namespace
