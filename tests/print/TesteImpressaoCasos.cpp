// The reference taxpayers printed by `zelt2010-lote imprimir` as PDF files:
// what pdftotext reads in them (name, CPF, every item, every tax), each
// item's tax as its statement gives it against the expected figures, and
// DARF slips that add up to the tax of the months.
#include "ApoioImpressao.h"
#include "DadosTeste.h"
#include "ImpressaoQt.h"
#include "LeituraCasos.h"
#include "LeituraPdf.h"
#include "MensagensGravadas.h"
#include "print/DestinoImpressao.h"
#include "print/TImpressao.h"
#include "shell/Configuracao.h"
#include "shell/Convencoes.h"
#include "shell/Textos.h"
#include "shell/Valores.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Runs of blanks and line breaks as one blank: pdftotext spaces words by
// their place on the page.
QString Simplifica(const QString& texto) { return texto.simplified(); }

// The amounts of a page ("1.234,56"), but those of the fixed texts ("R$10,00").
QStringList Valores(const QString& texto)
{
    static const QRegularExpression valor(QStringLiteral("(?<![$0-9.,])\\d{1,3}(?:\\.\\d{3})*,\\d{2}(?![0-9])"));
    QStringList r;
    for (auto it = valor.globalMatch(texto); it.hasNext();)
        r << it.next().captured();
    return r;
}

const char* const kTabelasItem[] = {nullptr, "GC_IMOVE", "GC_BMOVE", "GC_PARTI"};
const char* const kTiposMotor[] = {nullptr, "imoveis", "moveis", "participacoes"};

// The tax columns of a statement: the tax due, and the tax its DARF pays
// (a participation's after the tax withheld).
struct ColunasImposto {
    int devido;
    int darf;
};

ColunasImposto Colunas(int tipo, bool reinvestimentoParcial)
{
    switch (tipo) {
    case 1: return reinvestimentoParcial ? ColunasImposto{63, 63} : ColunasImposto{40, 40};
    case 2: return {68, 68};
    default: return {49, 71};
    }
}

// The amounts a recorded statement writes in a column of its tax block.
QStringList ImpostosDoDemonstrativo(const TTelaGravada& tela, int coluna)
{
    const std::optional<TextoNaGrade> titulo = Procura(tela, QStringLiteral("CÁLCULO DO IMPOSTO"));
    const std::optional<TextoNaGrade> transportes =
        Procura(tela, QStringLiteral("TRANSPORTES PARA A DECLARAÇÃO DE AJUSTE ANUAL - R$"));
    QStringList r;
    if (!titulo)
        return r;
    for (const TextoNaGrade& t : TextosNaGrade(tela)) {
        const bool depois = t.pagina > titulo->pagina || (t.pagina == titulo->pagina && t.linha > titulo->linha + 1);
        const bool antes = !transportes || t.pagina < transportes->pagina ||
            (t.pagina == transportes->pagina && t.linha < transportes->linha);
        if (depois && antes && t.coluna == coluna && t.fonte.familia == QLatin1String("Courier New"))
            r << t.texto.trimmed();
    }
    return r;
}

double Soma(const QStringList& valores)
{
    double total = 0;
    for (const QString& v : valores)
        total += ValorTexto(v);
    return total;
}

class ImpressaoCasos : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        caso_ = LeCaso(QString::fromStdString(GetParam()));
        ASSERT_FALSE(caso_.isEmpty());
        cpf_ = caso_.value("cpf").toString();
        const Execucao r =
            Lote({"--dados", DiretorioDados(), "restaurar", ArquivoCaso(cpf_ + "-ZELT-2010-2010-COPIA-SEG.DBK")});
        ASSERT_EQ(r.status, 0) << r.erros.toStdString();
        saida_ = dados_.caminho("pdf");
    }

    QJsonArray Linhas(const char* tabela) const
    {
        return caso_.value("tables").toObject().value(QString::fromLatin1(tabela)).toArray();
    }

    // The statement of one item alone, recorded as the run draws it.
    TTelaGravada Demonstrativo(int tipo, const QString& item)
    {
        SelecaoImpressao selecao;
        for (int t = 1; t <= 3; ++t)
            selecao.itens[t] = t == tipo ? QStringList{item} : QStringList{};
        selecao.consolidacao = false;
        DestinoGravado destino;
        TImpressao(destino, selecao).Executa({cpf_});
        return destino.Trabalhos().value(0).paginas;
    }

    DiretorioTeste dados_;
    MensagensGravadas mensagens_;
    QJsonObject caso_;
    QString cpf_;
    QString saida_;
};

TEST_P(ImpressaoCasos, DemonstrativosEDarfsEmPdf)
{
    const Execucao demonstrativo = Lote({"--dados", DiretorioDados(), "imprimir", cpf_, "--pdf", saida_});
    ASSERT_EQ(demonstrativo.status, 0) << demonstrativo.erros.toStdString();
    const QString arquivo = QDir(saida_).filePath(cpf_ + "-DEMONSTRATIVO.pdf");
    EXPECT_EQ(demonstrativo.saida.trimmed(), arquivo);
    const QString texto = Simplifica(TextoDoPdf(arquivo));
    const QString nome = Linhas("CONTRIBU").at(0).toObject().value("NM_NOME").toString();
    EXPECT_TRUE(texto.contains("NOME: " + nome));
    EXPECT_TRUE(texto.contains("CPF: " + FormataCpfCnpj(cpf_)));
    EXPECT_TRUE(texto.contains("CONSOLIDAÇÃO DOS RESULTADOS DOS ZELT - R$"));

    // Every item with its description and its tax, as its statement gives it.
    QStringList impostosDarf;
    const QJsonObject motor = caso_.value("engine").toObject();
    for (int tipo = 1; tipo <= 3; ++tipo) {
        for (const QJsonValue& linha : Linhas(kTabelasItem[tipo])) {
            const QJsonObject row = linha.toObject();
            const QString item = row.value("NR_ITEM").toString();
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(tipo).arg(item).toStdString());
            const QString descricao = row.value(tipo == 3 ? "NM_SOC" : "TX_BEM").toString();
            EXPECT_TRUE(texto.contains(Simplifica(descricao.left(110))));

            const QJsonObject resultado =
                motor.value(kTiposMotor[tipo]).toObject().value(item).toObject().value("result").toObject();
            const bool parcial = row.value("IN_MP252").toString() == QLatin1String("P");
            const TTelaGravada tela = Demonstrativo(tipo, item);
            const ColunasImposto colunas = Colunas(tipo, parcial);
            // An instalment sale without receipts has no tax row.
            const QStringList devidos = ImpostosDoDemonstrativo(tela, colunas.devido);
            const double esperado = resultado.value(parcial ? "ImpostoAposAplicacao" : "ImpostoDevido").toDouble();
            // Each month's tax is cut to cents on its own: the months may
            // miss the item's total by a cent each.
            EXPECT_NEAR(Soma(devidos), esperado, 0.005 + 0.01 * std::max<qsizetype>(devidos.size() - 1, 0));
            for (const QString& v : devidos)
                EXPECT_TRUE(texto.contains(v)) << v.toStdString();
            for (const QString& v : ImpostosDoDemonstrativo(tela, colunas.darf))
                if (ValorTexto(v) >= 10)
                    impostosDarf << v;
        }
    }

    // One DARF for each tax of R$ 10,00 or more, two copies a page.
    const Execucao darf = Lote({"--dados", DiretorioDados(), "imprimir", cpf_, "--darf", "--pdf", saida_});
    ASSERT_EQ(darf.status, 0) << darf.erros.toStdString();
    const QString arquivoDarf = QDir(saida_).filePath(cpf_ + "-DARF.pdf");
    if (impostosDarf.isEmpty()) {
        EXPECT_FALSE(QFileInfo::exists(arquivoDarf));
        EXPECT_TRUE(darf.erros.contains("Não existe Darf a ser impresso.")) << darf.erros.toStdString();
        return;
    }
    const int paginas = PaginasDoPdf(arquivoDarf);
    ASSERT_EQ(paginas, impostosDarf.size());
    QStringList pagos;
    for (int pagina = 1; pagina <= paginas; ++pagina) {
        const QString folha = TextoDoPdf(arquivoDarf, pagina);
        EXPECT_TRUE(Simplifica(folha).contains(FormataCpfCnpj(cpf_)));
        EXPECT_EQ(folha.count("4600"), 2);
        const QStringList valores = Valores(folha);
        ASSERT_EQ(valores.size(), 2) << folha.toStdString();
        EXPECT_EQ(valores[0], valores[1]);
        pagos << valores[0];
    }
    EXPECT_NEAR(Soma(pagos), Soma(impostosDarf), 0.005);
    std::sort(pagos.begin(), pagos.end());
    std::sort(impostosDarf.begin(), impostosDarf.end());
    EXPECT_EQ(pagos, impostosDarf);
}

INSTANTIATE_TEST_SUITE_P(Referencia, ImpressaoCasos, ::testing::ValuesIn(ArquivosCasos()),
                         [](const auto& info) { return NomeTesteCaso(info.param); });

}  // namespace
