// A statement prints the item's figures, never the texts of its editor's
// labels: every reference statement drawn from an item loaded with its
// labels dispensed is the same, operation by operation, as with them.
#include "DadosTeste.h"
#include "LeituraCasos.h"
#include "MensagensGravadas.h"
#include "editors/CarregadorItem.h"
#include "editors/EstadoItem.h"
#include "print/Demonstrativo.h"
#include "print/TPaginaImpressao.h"
#include "print/TTelaGravada.h"

#include <QJsonObject>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

const char* const kEspecies[] = {nullptr, "imoveis", "moveis", "participacoes"};

// Each call builds its own editor state and recording screen, so the two runs share only the
// tables loaded beforehand. The labels setting is applied before CarregaItem, so the load itself
// runs with it. The returned list is every drawing operation the statement made, in order.
QList<OperacaoTela> Demonstrativo(const QString& cpf, int tipo, const QString& item, bool semRotulos)
{
    const std::unique_ptr<EstadoItem> estado = CriaEstadoItem(tipo);
    estado->DispensaRotulos(semRotulos);
    estado->CarregaItem(cpf, item);
    TTelaGravada tela;
    TPaginaImpressao pagina(tela, QStringLiteral("CONTRIBUINTE"), cpf);
    ImprimeDemonstrativo(pagina, *estado, QString::fromUtf8(kTituloDemonstrativo));
    return tela.operacoes();
}

// Each parameter is one reference case file.
class DemonstrativoDasFiguras : public testing::TestWithParam<std::string> { };

// For every case file, and for every item key listed under each of the three kinds in the case's
// "engine" object, the statement with labels and the one without are drawn and compared.
TEST_P(DemonstrativoDasFiguras, NaoLeOsRotulos)
{
    DiretorioTeste dados;
    MensagensGravadas mensagens;
    const QJsonObject caso = LeCaso(QString::fromStdString(GetParam()));
    // An empty case would give empty loops and a test that passes with nothing compared, so it
    // stops here instead.
    ASSERT_FALSE(caso.isEmpty());
    const QString cpf = caso.value("cpf").toString();
    CarregaTabelas(caso.value("tables").toObject());
    const QJsonObject motor = caso.value("engine").toObject();
    // kEspecies keeps a null at index 0, so the kind number 1 to 3 indexes it directly.
    for (int tipo = 1; tipo <= 3; ++tipo) {
        for (const QString& item : motor.value(QString::fromLatin1(kEspecies[tipo])).toObject().keys()) {
            SCOPED_TRACE(qPrintable(QStringLiteral("%1 %2").arg(kEspecies[tipo], item)));
            const QList<OperacaoTela> comRotulos = Demonstrativo(cpf, tipo, item, false);
            const QList<OperacaoTela> semRotulos = Demonstrativo(cpf, tipo, item, true);
            // The sizes are asserted first so that std::mismatch, which walks comRotulos as far as
            // semRotulos reaches, never reads past its end.
            ASSERT_EQ(semRotulos.size(), comRotulos.size());
            const auto diferente = std::mismatch(semRotulos.cbegin(), semRotulos.cend(), comRotulos.cbegin());
            // gtest builds the streamed message only when the check fails, and then both iterators
            // point at the first pair of operations that differ.
            EXPECT_TRUE(diferente.first == semRotulos.cend())
                << "sem rótulos \"" << diferente.first->texto.toStdString() << "\", com rótulos \""
                << diferente.second->texto.toStdString() << '"';
        }
    }
}

// ArquivosCasos gives one test per case file, each named through NomeTesteCaso.
INSTANTIATE_TEST_SUITE_P(Referencia, DemonstrativoDasFiguras, testing::ValuesIn(ArquivosCasos()),
                         [](const auto& info) { return NomeTesteCaso(info.param); });

}  // namespace
