// Reading an item table once for the taxpayer and taking each item's rows
// from there (LeituraPorContribuinte) shows every table object the rows,
// order, values and current row the item's own read shows, over the
// reference taxpayers, and drops what it read once the data change.
#include "DiretorioTeste.h"
#include "LeituraCasos.h"
#include "MensagensGravadas.h"
#include "records/GeraRegistros.h"
#include "records/Restauracao.h"
#include "shell/Configuracao.h"
#include "store/FiltroContribuinte.h"
#include "store/LeituraPorContribuinte.h"
#include "store/Tabela.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// The reference taxpayers with items (76252571180 has none).
const QStringList kCpfs = {"11972360230", "25157524463", "38861484670", "55627246421", "94837172644"};

// Every table with rows of an item; GC_PLANI has no index with the item.
const QStringList kTabelasItem = {"GC_IMOVE", "GC_BMOVE", "GC_PARTI", "GC_APURA",  "GC_ALIEN",
                                  "GC_QUOTA", "GC_REDUC", "GC_PLANI", "GC_REFORMA"};

QString Descreve(const QVariantList& valores)
{
    QStringList r;
    for (const QVariant& v : valores)
        r << QString::fromLatin1(v.typeName()) + u':' + v.toString();
    return r.join(u'|');
}

// What the table object shows: the current row, then each row with its id.
QStringList Mostra(TTabela& t)
{
    QStringList r;
    r << QStringLiteral("posição %1 de %2, marcador %3").arg(t.posicao()).arg(t.quantidade()).arg(t.marcador().id);
    QVariantList atual;
    for (TCampo* c : t.campos())
        atual << c->valor();
    r << Descreve(atual);
    for (t.primeiro(); !t.fim(); t.proximo()) {
        QVariantList valores;
        for (TCampo* c : t.campos())
            valores << c->valor();
        r << QString::number(t.marcador().id) + u' ' + Descreve(valores);
    }
    return r;
}

// Each item of each kind through one table object per table, as a loading
// does: opened on the first item, then filtered again for the next.
std::map<QString, QStringList> LeItens(const QString& cpf)
{
    std::map<QString, QStringList> lidas;
    std::map<QString, std::unique_ptr<TTabela>> tabelas;
    for (const QString& nome : kTabelasItem) {
        auto& t = tabelas[nome];
        t = std::make_unique<TTabela>(nome);
        t->defineNomeTabela(nome);
        t->defineDiretorio(DiretorioDados());
    }
    for (int natureza : {1, 2, 3})
        for (const QString& item : ItensDoContribuinte(cpf, natureza))
            for (const QString& nome : kTabelasItem) {
                TTabela& t = *tabelas[nome];
                FiltraItem(t, cpf, QString::number(natureza), item);
                t.abre();
                lidas[QStringLiteral("%1 %2 %3").arg(nome).arg(natureza).arg(item)] = Mostra(t);
            }
    return lidas;
}

void ConfereIguais(const std::map<QString, QStringList>& esperadas, const std::map<QString, QStringList>& lidas)
{
    ASSERT_EQ(esperadas.size(), lidas.size());
    for (const auto& [chave, linhas] : esperadas)
        EXPECT_EQ(lidas.at(chave), linhas) << chave.toStdString();
}

class LeituraPorContribuinteCasos : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(RestauraArquivo(ArquivoCaso(cpf + "-ZELT-2010-2010-COPIA-SEG.DBK")), SituacaoRestauracao::Restaurado);
    }

    const QString cpf = GetParam();
    DiretorioTeste dir;
    MensagensGravadas mensagens;
};

TEST_P(LeituraPorContribuinteCasos, CadaItemVeAsLinhasDaSuaPropriaLeitura)
{
    const auto proprias = LeItens(cpf);
    ASSERT_FALSE(proprias.empty());
    const LeituraPorContribuinte porContribuinte(DiretorioDados());
    ConfereIguais(proprias, LeItens(cpf));
    // Read again from what was divided, the same.
    ConfereIguais(proprias, LeItens(cpf));
}

// Rows changed, deleted and added between two loadings of the same scope.
TEST_P(LeituraPorContribuinteCasos, MudancaEntreDuasCargasApareceNaSegunda)
{
    std::map<QString, QStringList> depois;
    {
        const LeituraPorContribuinte porContribuinte(DiretorioDados());
        LeItens(cpf);

        TTabela alien(QStringLiteral("alien"));
        alien.defineNomeTabela(QStringLiteral("GC_ALIEN"));
        alien.defineDiretorio(DiretorioDados());
        FiltraContribuinte(alien, cpf);
        alien.abre();
        ASSERT_GE(alien.quantidade(), 2);
        alien.ultimo();
        alien.exclui();
        alien.primeiro();
        alien.edita();
        TCampo& recebido = alien.campo(QStringLiteral("VR_RECEB"));
        recebido.defineNumero(recebido.comoNumero() + 1);
        alien.grava();
        const QString item = alien.campo(QStringLiteral("NR_ITEM")).comoTexto();
        const QString natureza = alien.campo(QStringLiteral("CD_NATUR")).comoTexto();
        alien.fecha();
        InsereLinha(QStringLiteral("GC_ALIEN"),
                    {{"NR_CPF", cpf}, {"CD_NATUR", natureza}, {"NR_ITEM", item}, {"NR_MES", "13"}, {"VR_RECEB", 5.0}});
        depois = LeItens(cpf);
    }
    const auto proprias = LeItens(cpf);
    ConfereIguais(proprias, depois);
    // A new scope on the changed data divides them again.
    const LeituraPorContribuinte outra(DiretorioDados());
    ConfereIguais(proprias, LeItens(cpf));
}

INSTANTIATE_TEST_SUITE_P(Contribuintes, LeituraPorContribuinteCasos, ::testing::ValuesIn(kCpfs),
                         [](const auto& info) { return info.param.toStdString(); });

}  // namespace
