// The figures of a loaded item, on the reference taxpayers: against the
// engine's figures and transports of the same items, and against the
// editors' labels that show them, once loaded and again after each page
// the item has is prepared as its editor prepares it.
#include "DadosTeste.h"
#include "LeituraCasos.h"
#include "MensagensGravadas.h"
#include "editors/CarregadorItem.h"
#include "editors/EstadoItem.h"
#include "editors/EstadoItemImovel.h"
#include "editors/FigurasItem.h"
#include "editors/TControlaNotebookMenu.h"
#include "shell/Convencoes.h"

#include <QJsonObject>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using F = FigurasItem;

const char* const kEspecies[] = {nullptr, "imoveis", "moveis", "participacoes"};

// A figure of the item and the name of the same figure in the reference's
// engine results, for the kinds (1 real estate, 2 movable goods, 3
// participations) that have it.
struct FiguraDoMotor {
    const char* nome;
    double FigurasItem::*figura;
    QList<int> tipos;
};

const FiguraDoMotor kFigurasDoMotor[] = {
    {"ValorAlienacao", &F::valorAlienacao, {1, 2, 3}},
    {"CustoAquisicao", &F::custoAquisicao, {1, 2, 3}},
    {"CustoTorna", &F::custoTorna, {1}},
    {"GanhoCapital", &F::ganhoCapital, {1, 2, 3}},
    {"PercentualReducao", &F::percentualReducao, {1}},
    {"ValorReducao", &F::valorReducao, {1}},
    {"Resultado2", &F::resultado2, {1}},
    {"PercentualFR1", &F::percentualFR1, {1}},
    {"ValorFR1", &F::valorFR1, {1}},
    {"Resultado3", &F::resultado3, {1}},
    {"PercentualFR2", &F::percentualFR2, {1}},
    {"ValorFR2", &F::valorFR2, {1}},
    {"Resultado4", &F::resultado4, {1}},
    {"GanhoTributavel", &F::ganhoTributavel, {1, 2, 3}},
    {"PercentualAplicado", &F::percentualAplicado, {1}},
    // The tax of a real-estate sale is what is left after a reinvestment
    // (all of it when there was none).
    {"ImpostoAposAplicacao", &F::impostoDevido, {1}},
    {"ImpostoDevido", &F::impostoDevido, {2, 3}},
    {"ImpostoAposCompensacao", &F::impostoAposCompensacao, {3}},
};

// Which label of its kind's editor shows which figure, as the user reads
// it: money with two decimals, percentages with their sign (the reduction
// of the law of 1988 with no decimals).
struct RotuloDaFigura {
    const char* nome;
    double FigurasItem::*figura;
    QList<int> tipos;
    int casas = 2;
    bool percentual = false;
};

const RotuloDaFigura kRotulos[] = {
    {"LaTotBmi_Vr_Alien", &F::valorAlienacao, {1, 2}},
    {"LaTotPs_Vr_Alien", &F::valorAlienacao, {3}},
    {"LaTotBmi_Custo_Ref", &F::custoAquisicao, {1}},
    {"LaTotPs_Custo", &F::custoAquisicao, {3}},
    {"LaTotPs_vr_custo", &F::custoAquisicao, {3}},
    {"LaTotBmi_Vr_Custo", &F::custoTorna, {1}},
    {"LaTotBmi_vr_result1", &F::ganhoCapital, {1, 2}},
    {"LaTotPs_vr_result1", &F::ganhoCapital, {3}},
    {"LaTotBmi_vr_pasred", &F::valorPassivelReducao, {1}},
    {"LaTotBmi_pc_reduc", &F::percentualReducao, {1}, 0, true},
    {"LaTotBmi_reduc", &F::valorReducao, {1}},
    {"LaTotBmi_vr_result2", &F::resultado2, {1}},
    {"LaTotBmi_ft_reduc60", &F::percentualFR1, {1}, 2, true},
    {"LaTotBmi_vr_reduc60", &F::valorFR1, {1}},
    {"LaTotBmi_vr_result3", &F::resultado3, {1}},
    {"LaTotBmi_ft_reduc35", &F::percentualFR2, {1}, 2, true},
    {"LaTotBmi_vr_reduc35", &F::valorFR2, {1}},
    {"LaTotBmi_vr_result4", &F::resultado4, {1}},
    {"LaTotResult", &F::ganhoTributavel, {1, 2, 3}},
    {"LaPercAplic", &F::percentualAplicado, {1}, 2, true},
    {"LaTotResult5", &F::ganhoAposAplicacao, {1}},
    {"LaTotImpDev", &F::impostoDevido, {1, 2, 3}},
    {"LaTotImpDevidoAposComp", &F::impostoAposCompensacao, {3}},
    {"LabIsentoPrazo", &F::isentoPrazo, {1, 2, 3}},
    {"LabIsentoVista", &F::isentoVista, {1, 2, 3}},
    {"LabExclusivoPrazo", &F::exclusivoPrazo, {1, 2, 3}},
    {"LabExclusivoVista", &F::exclusivoVista, {1, 2, 3}},
};

class FigurasDosCasos : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        caso_ = LeCaso(QString::fromStdString(GetParam()));
        ASSERT_FALSE(caso_.isEmpty()) << GetParam();
        cpf_ = caso_.value("cpf").toString();
        CarregaTabelas(caso_.value("tables").toObject());
    }

    // Every item of the reference's engine results, loaded into the state
    // of its kind, with the engine's figures of it: its transports, and the
    // result object's figures under "result".
    void ParaCadaItem(const std::function<void(EstadoItem&, const QJsonObject& motor)>& confere)
    {
        const QJsonObject motor = caso_.value("engine").toObject();
        for (int tipo = 1; tipo <= 3; ++tipo) {
            const QJsonObject itens = motor.value(QString::fromLatin1(kEspecies[tipo])).toObject();
            for (auto item = itens.begin(); item != itens.end(); ++item) {
                SCOPED_TRACE(qPrintable(QStringLiteral("%1 %2 %3").arg(cpf_, kEspecies[tipo], item.key())));
                const std::unique_ptr<EstadoItem> estado = CriaEstadoItem(tipo);
                estado->CarregaItem(cpf_, item.key());
                confere(*estado, item.value().toObject());
                estado->DescarregaItem();
            }
        }
    }

    DiretorioTeste dados_;
    MensagensGravadas mensagens_;
    QJsonObject caso_;
    QString cpf_;
};

void ConfereRotulos(const EstadoItem& estado, const char* momento)
{
    const FigurasItem& f = estado.Figuras();
    for (const RotuloDaFigura& r : kRotulos) {
        if (!r.tipos.contains(estado.Tipo()))
            continue;
        const QString texto = FormataValor(f.*r.figura, r.casas) + (r.percentual ? QStringLiteral("%") : QString());
        EXPECT_EQ(estado.Rotulo(QString::fromLatin1(r.nome)), texto) << momento << ": " << r.nome;
    }
}

// The pages the item has, prepared in order as its editor shows them.
void PreparaPaginas(EstadoItem& estado)
{
    const auto tem = [&](int pagina) { return estado.Fichas()->FichaHabilitada(pagina); };
    if (auto* imovel = dynamic_cast<EstadoItemImovel*>(&estado)) {
        if (tem(1))
            imovel->PreparaPaginaApuracao();
        if (tem(2))
            imovel->PreparaPaginaReducao();
    }
    const int prazo = estado.PaginaDoPrazo();
    if (tem(prazo))
        estado.PreparaPaginaPrazo();
    if (tem(prazo + 1))
        estado.PreparaPaginaCalculo();
}

TEST_P(FigurasDosCasos, SaoAsDoMotorAoCentavo)
{
    ParaCadaItem([](EstadoItem& estado, const QJsonObject& motor) {
        const FigurasItem& f = estado.Figuras();
        const QJsonObject resultado = motor.value("result").toObject();
        for (const FiguraDoMotor& m : kFigurasDoMotor) {
            if (!m.tipos.contains(estado.Tipo()))
                continue;
            const QJsonValue esperado = resultado.value(QString::fromLatin1(m.nome));
            ASSERT_TRUE(esperado.isDouble()) << m.nome;
            EXPECT_NEAR(f.*m.figura, esperado.toDouble(), 0.005) << m.nome;
        }
    });
}

// The income of exclusive taxation and the exempt income as the cash page
// shows them, or the instalment page when the item has it (whose exempt
// income the movable-goods editor never shows), read from the month grids
// as loading fills them.
TEST_P(FigurasDosCasos, TransportesSaoOsDoMotor)
{
    ParaCadaItem([](EstadoItem& estado, const QJsonObject& motor) {
        const FigurasItem& f = estado.Figuras();
        const bool prazo = estado.Fichas()->FichaHabilitada(estado.PaginaDoPrazo());
        EXPECT_NEAR(prazo ? f.exclusivoPrazo : f.exclusivoVista, motor.value("Tributavel").toDouble(), 0.005);
        if (!prazo || estado.Tipo() != 2)
            EXPECT_NEAR(prazo ? f.isentoPrazo : f.isentoVista, motor.value("IsentoItem").toDouble(), 0.005);
    });
}

TEST_P(FigurasDosCasos, RotulosMostramAsFiguras)
{
    ParaCadaItem([](EstadoItem& estado, const QJsonObject&) {
        ConfereRotulos(estado, "carregado");
        PreparaPaginas(estado);
        ConfereRotulos(estado, "páginas preparadas");
    });
    EXPECT_TRUE(mensagens_.textos().isEmpty()) << mensagens_.textos().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Referencia, FigurasDosCasos, testing::ValuesIn(ArquivosCasos()),
                         [](const auto& info) { return NomeTesteCaso(info.param); });

}  // namespace
