// The reference taxpayers: their rows loaded into a fresh data directory
// must give every per-item figure, every transport and the totals to the
// cent, through the engine and through `zelt2010-lote consolidar`.
#include "DadosTeste.h"
#include "FigurasResultado.h"
#include "LeituraCasos.h"
#include "engine/Bens.h"
#include "shell/Configuracao.h"
#include "shell/Convencoes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Any kind key other than "imoveis" and "moveis" falls through to the participation engine. The
// null owner makes the object open its own tables.
std::unique_ptr<TResultadosItem> ResultadoDaEspecie(const QString& especie, const QString& cpf)
{
    if (especie == QLatin1String("imoveis"))
        return std::make_unique<TResultadosItemImovel>(nullptr, cpf);
    if (especie == QLatin1String("moveis"))
        return std::make_unique<TResultadosItemMovel>(nullptr, cpf);
    return std::make_unique<TResultadosItemParticipacao>(nullptr, cpf);
}

// Uses the same fallback. It dereferences the global collection, so CriaBens must have built it
// for the case's CPF first.
const TBens& ColecaoDaEspecie(const QString& especie)
{
    if (especie == QLatin1String("imoveis"))
        return *Imoveis;
    if (especie == QLatin1String("moveis"))
        return *Moveis;
    return *Participacoes;
}

// The texts of a result object that the reference states.
QMap<QString, QString> TextosDe(TResultadosItem& r)
{
    // Text fields common to every kind; the real-estate and participation kinds add their own
    // below.
    QMap<QString, QString> t{{"Especie", r.ObtemLetraEspecie()}, {"Cpf", r.ObtemCpf()}, {"NrItem", r.ObtemNrItem()}};
    if (auto* i = dynamic_cast<TResultadosItemImovel*>(&r)) {
        t.insert("IndicadorAplicacao", i->ObtemIndicadorAplicacao());
        t.insert("IndicadorReforma", i->ObtemIndicadorReforma());
    } else if (auto* p = dynamic_cast<TResultadosItemParticipacao*>(&r)) {
        t.insert("Especie_IN", p->ObtemEspecie());
    }
    return t;
}

// Expected figures of a JSON object: numbers as they are, flags as 0/1.
Figuras FigurasEsperadas(const QJsonObject& o, QMap<QString, QString>* textos = nullptr)
{
    Figuras f;
    for (auto it = o.begin(); it != o.end(); ++it) {
        if (it.value().isBool())
            f.insert(it.key(), it.value().toBool() ? 1 : 0);
        else if (it.value().isDouble())
            f.insert(it.key(), it.value().toDouble());
        else if (textos && it.value().isString())
            textos->insert(it.key(), it.value().toString());
    }
    return f;
}

class CasosReferencia : public ::testing::TestWithParam<std::string> {
protected:
    // The member `dados` is built before SetUp runs, so the case's rows go into this test's own
    // data directory.
    void SetUp() override
    {
        caso = LeCaso(QString::fromStdString(GetParam()));
        // An assertion failure in SetUp stops the test body from running. An empty object means
        // the file was unreadable or was not a JSON object.
        ASSERT_FALSE(caso.isEmpty()) << GetParam();
        cpf = caso.value("cpf").toString();
        CarregaTabelas(caso.value("tables").toObject());
    }

    DiretorioTeste dados;
    QJsonObject caso;
    QString cpf;
};

TEST_P(CasosReferencia, FigurasDeCadaItem)
{
    // Case layout: engine → kind key → item number → object whose "result" holds the per-item
    // figures and texts.
    const QJsonObject engine = caso.value("engine").toObject();
    for (auto especie = engine.begin(); especie != engine.end(); ++especie) {
        const QJsonObject itens = especie.value().toObject();
        for (auto item = itens.begin(); item != itens.end(); ++item) {
            const QString contexto = cpf + QLatin1Char(' ') + especie.key() + QLatin1Char(' ') + item.key();
            auto r = ResultadoDaEspecie(especie.key(), cpf);
            // The item must be defined and the tables opened before Calcula, and every figure is
            // read after it.
            r->DefineItem(item.key());
            r->AbreTabelas();
            r->Calcula();
            QMap<QString, QString> textosEsperados;
            // Numeric and boolean entries of "result" become figures, and string entries go to
            // textosEsperados for exact comparison.
            const Figuras esperadas =
                FigurasEsperadas(item.value().toObject().value("result").toObject(), &textosEsperados);
            ConfereFiguras(FigurasDe(*r), esperadas, contexto);
            const QMap<QString, QString> textos = TextosDe(*r);
            for (auto t = textosEsperados.cbegin(); t != textosEsperados.cend(); ++t)
                EXPECT_EQ(textos.value(t.key()), t.value()) << qPrintable(contexto + ": " + t.key());
        }
    }
}

TEST_P(CasosReferencia, TransportesETotais)
{
    // Builds the global collections for the case's CPF before any transport is read.
    CriaBens(cpf);
    const QJsonObject engine = caso.value("engine").toObject();
    for (auto especie = engine.begin(); especie != engine.end(); ++especie) {
        const TBens& bens = ColecaoDaEspecie(especie.key());
        const QJsonObject itens = especie.value().toObject();
        for (auto item = itens.begin(); item != itens.end(); ++item) {
            const int i = TBens::IndiceItem(item.key());
            const TransporteItem t = bens.ObtemTransporte(i);
            const Figuras obtidas{{"Isento", t.Isento},
                                  {"Tributavel", t.Tributavel},
                                  {"ImpostoPago", t.ImpostoPago},
                                  {"ImpostoDevido", t.ImpostoDevido},
                                  {"IsentoItem", bens.ObtemIsentoItem(i)}};
            // The item object itself is passed, not its "result". Its nested "result" object is
            // skipped, so only the transport figures stored beside it are expected here.
            Figuras esperadas = FigurasEsperadas(item.value().toObject());
            ConfereFiguras(obtidas, esperadas, cpf + QLatin1Char(' ') + especie.key() + QLatin1Char(' ') + item.key());
        }
    }

    // Only the keys present in the case's "totals" object are checked.
    const TotaisBens totais = ObtemTotais(cpf);
    const Figuras obtidos{{"VR_EXCLUSIVO", TotalTributavelGeral(cpf)},
                          {"VR_PEQUENO", TotalIsentoGeral(cpf)},
                          {"VR_UNICOIMOVEL", TotalIsentoUnicoImovel(cpf)},
                          {"VR_REDUCAO", TotalReducoesImoveis(cpf)},
                          {"VR_IMPOSTOPAGO", TotalImpostoPagoGeral(cpf)},
                          {"ImpostoDevido", totais.ImpostoDevido},
                          {"ImpostoPago", totais.ImpostoPago},
                          {"IsentoItens", totais.IsentoItens},
                          {"Tributavel", totais.Tributavel}};
    ConfereFiguras(obtidos, FigurasEsperadas(caso.value("totals").toObject()), cpf + " totais");
}

TEST_P(CasosReferencia, ComandoConsolidar)
{
    QProcess lote;
    // Runs the batch binary against the same data directory this test filled.
    lote.start(QStringLiteral(ZELT_BIN_DIR "/zelt2010-lote"), {"--dados", DiretorioDados(), "consolidar", cpf});
    // waitForFinished returns false on a 60-second timeout or when the program cannot start.
    ASSERT_TRUE(lote.waitForFinished(60000));
    EXPECT_EQ(lote.exitCode(), 0) << lote.readAllStandardError().toStdString();

    const QJsonObject t = caso.value("totals").toObject();
    QString esperado;
    // Expected stdout is four lines in this fixed order, each value formatted by FormataValor with
    // two decimals.
    for (const char* campo : {"ImpostoDevido", "ImpostoPago", "IsentoItens", "Tributavel"})
        esperado += FormataValor(t.value(campo).toDouble(), 2) + QLatin1Char('\n');
    EXPECT_EQ(QString::fromUtf8(lote.readAllStandardOutput()), esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, CasosReferencia, ::testing::ValuesIn(ArquivosCasos()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             // The test name takes the file name up to its first dot, so
                             // "123.json" becomes "Cpf123".
                             return "Cpf" + info.param.substr(0, info.param.find('.'));
                         });

}  // namespace
