// Another process creates, types and closes items of the three kinds
// through their item states (auxiliar_criacao_itens) and is killed
// (SIGKILL) at moments drawn from a fixed seed: before the creation of an
// item writes, inside its transaction between the item row and the
// GC_APURA row, and after it, while the item is typed, closed or deleted.
// After each kill an item was created whole or not at all; then the
// taxpayer is opened again as the program opens it, and every item is
// complete, the numbers of each kind run 01..n, no row hangs on a missing
// item and the database is sound.
#include "ApoioEstadoItem.h"
#include "DiretorioTeste.h"
#include "MensagensGravadas.h"
#include "editors/AberturaContribuinte.h"
#include "editors/CompletudeItem.h"
#include "shell/Configuracao.h"
#include "store/BancoDados.h"
#include "store/ConsultaSqlite.h"
#include "store/FiltroContribuinte.h"
#include "store/ItensBens.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <gtest/gtest.h>

namespace {

constexpr quint32 kSemente = 2010;
constexpr int kTentativas = 30;
// The other process pauses this long between an item's two rows.
constexpr int kPausaNaCriacaoMs = 15;
// Past the creation: up to this many steps; after the steps waited for,
// the kill comes up to this long later (a step takes about as long).
constexpr int kMaisPassos = 12;
constexpr int kMaiorAtrasoUs = 2000;

// Where the kill found the creation of the item being made.
enum Momento { Antes, Dentro, Depois, kMomentos };
const char* const kNomesMomentos[] = {"antes da criação", "dentro da transação", "depois da criação"};

// One line of the other process: the step, the kind, the item (or the
// count of items before the creation).
struct Passo {
    QString acao;
    QString natureza;
    QString valor;
};

Passo LePasso(const QString& linha)
{
    const QStringList partes = linha.split(u' ');
    return {partes.value(0), partes.value(1), partes.value(2)};
}

qint64 Conta(const QString& sql)
{
    qint64 n = -1;
    BancoDados::abre(DiretorioDados())->percorre(sql, {}, [&n](const ConsultaSqlite& q) {
        n = q.valor(0).toLongLong();
    });
    return n;
}

// `d`'s item, of the item table of the nature, exists.
QString ItemExiste(const QString& natureza)
{
    return QStringLiteral("EXISTS (SELECT 1 FROM \"%1\" i WHERE i.\"NR_CPF\" = d.\"NR_CPF\" AND i.\"NR_ITEM\" = "
                          "d.\"NR_ITEM\")")
        .arg(TabelaItensDaNatureza(natureza));
}

// Rows of the table whose item is not there.
qint64 Orfas(const QString& tabela)
{
    QString condicao;
    if (tabela == QLatin1String("GC_APURA") || tabela == QLatin1String("GC_ALIEN"))
        condicao = QStringLiteral("(d.\"CD_NATUR\" = '1' AND %1) OR (d.\"CD_NATUR\" = '2' AND %2) OR "
                                  "(d.\"CD_NATUR\" = '3' AND %3)")
                       .arg(ItemExiste("1"), ItemExiste("2"), ItemExiste("3"));
    else
        condicao = ItemExiste(tabela == QLatin1String("GC_QUOTA") ? "3" : "1");
    return Conta(QStringLiteral("SELECT COUNT(*) FROM \"%1\" d WHERE NOT (%2)").arg(tabela, condicao));
}

// Items of real estate or movable goods without their GC_APURA row.
qint64 SemApuracao(const QString& natureza)
{
    return Conta(
        QStringLiteral("SELECT COUNT(*) FROM \"%1\" i WHERE NOT EXISTS (SELECT 1 FROM \"GC_APURA\" a WHERE "
                       "a.\"NR_CPF\" = i.\"NR_CPF\" AND a.\"CD_NATUR\" = '%2' AND a.\"NR_ITEM\" = i.\"NR_ITEM\")")
            .arg(TabelaItensDaNatureza(natureza), natureza));
}

qint64 Itens(const QString& natureza)
{
    return Conta(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(TabelaItensDaNatureza(natureza)));
}

qint64 TodosOsItens() { return Itens("1") + Itens("2") + Itens("3"); }

class FalhasCriacao : public testing::Test {
protected:
    FalhasCriacao() { InsereLinha("CONTRIBU", {{"NR_CPF", kCpfTeste}, {"NM_NOME", "MARIA DA SILVA"}}); }

    // The other process, started on the kind, killed once it announced
    // `passos` steps and `atrasoUs` more went by; every line it wrote.
    QStringList Tentativa(int tipo, int passos, int atrasoUs)
    {
        QProcess outro;
        outro.start(QStringLiteral(ZELT_BIN_DIR "/auxiliar_criacao_itens"),
                    {dados.dados(), kCpfTeste, QString::number(tipo)});
        QStringList linhas;
        while (linhas.size() < passos && (outro.canReadLine() || outro.waitForReadyRead(30000)))
            while (linhas.size() < passos && outro.canReadLine())
                linhas << QString::fromUtf8(outro.readLine()).trimmed();
        QThread::usleep(atrasoUs);
        outro.kill();
        outro.waitForFinished(30000);
        EXPECT_EQ(outro.exitStatus(), QProcess::CrashExit)
            << "ended on its own: " << outro.readAllStandardError().toStdString();
        for (const QString& l : QString::fromUtf8(outro.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
            linhas << l.trimmed();
        return linhas;
    }

    // The item being created was written whole or not at all.
    Momento ConfereCriacao(const QStringList& linhas)
    {
        EXPECT_EQ(SemApuracao("1"), 0);
        EXPECT_EQ(SemApuracao("2"), 0);
        Passo antes;
        for (const QString& l : linhas)
            if (l.startsWith(QLatin1String("antes ")))
                antes = LePasso(l);
        const Passo ultimo = LePasso(linhas.value(linhas.size() - 1));
        if (antes.acao.isEmpty() || ultimo.acao == QLatin1String("excluido"))
            return Depois;
        const int anteriores = antes.valor.toInt();
        if (ultimo.acao == QLatin1String("antes") || ultimo.acao == QLatin1String("dentro")) {
            EXPECT_EQ(Itens(antes.natureza), anteriores) << "a creation killed before its commit left rows";
            return ultimo.acao == QLatin1String("antes") ? Antes : Dentro;
        }
        EXPECT_EQ(Itens(antes.natureza), anteriores + 1);
        return Depois;
    }

    void ConfereIntegridade()
    {
        for (const QString natureza : {"1", "2", "3"}) {
            const QString tabela = TabelaItensDaNatureza(natureza);
            QMap<QString, QVariantMap> apuracoes;
            for (const QVariantMap& a :
                 LinhasGravadas("GC_APURA", FiltroDoContribuinte(kCpfTeste).com("CD_NATUR", "=", natureza)))
                apuracoes.insert(a.value("NR_ITEM").toString(), a);
            const QList<QVariantMap> itens = LinhasGravadas(tabela, FiltroDoContribuinte(kCpfTeste));
            for (int i = 0; i < itens.size(); ++i) {
                const QString numero = itens[i].value("NR_ITEM").toString();
                EXPECT_EQ(numero, NumeroItem(i + 1)) << qPrintable(tabela);
                RegistrosItem registros{itens[i], std::nullopt};
                if (apuracoes.contains(numero))
                    registros.apuracao = apuracoes.value(numero);
                EXPECT_TRUE(ItemCompleto(natureza, registros)) << qPrintable(tabela) << " " << qPrintable(numero);
            }
        }
        for (const char* tabela : {"GC_APURA", "GC_ALIEN", "GC_REDUC", "GC_REFORMA", "GC_QUOTA"})
            EXPECT_EQ(Orfas(tabela), 0) << tabela;
        ConsultaSqlite q = BancoDados::abre(DiretorioDados())->executa(QStringLiteral("PRAGMA integrity_check"));
        ASSERT_TRUE(q.proxima());
        EXPECT_EQ(q.valor(0).toString(), "ok");
    }

    DiretorioTeste dados;
    MensagensGravadas mensagens;
    QRandomGenerator gerador{kSemente};
};

TEST_F(FalhasCriacao, ItemInteiroOuNenhumDepoisDeAbrir)
{
    int momentos[kMomentos] = {};
    int removidos = 0;
    for (int i = 0; i < kTentativas; ++i) {
        SCOPED_TRACE(i);
        const int tipo = int(gerador.bounded(1, 4));
        // Aimed at each moment in turn; where the kill lands is read from the steps.
        int passos = 1;
        int atrasoUs = int(gerador.bounded(kMaiorAtrasoUs / 4));
        if (i % kMomentos == Dentro) {
            passos = 2;
            atrasoUs = int(gerador.bounded(kPausaNaCriacaoMs * 1000 / 2));
        } else if (i % kMomentos == Depois) {
            passos = int(gerador.bounded(3, kMaisPassos + 1));
            atrasoUs = int(gerador.bounded(kMaiorAtrasoUs));
        }
        const QStringList linhas = Tentativa(tipo, passos, atrasoUs);
        ASSERT_FALSE(linhas.isEmpty());
        SCOPED_TRACE(linhas.last().toStdString());
        ++momentos[ConfereCriacao(linhas)];

        const qint64 antes = TodosOsItens();
        PreparaAberturaContribuinte(kCpfTeste);
        removidos += int(antes - TodosOsItens());
        ConfereIntegridade();
        EXPECT_TRUE(mensagens.mostradas.isEmpty()) << mensagens.textos().join('\n').toStdString();
    }
    for (int m = 0; m < kMomentos; ++m)
        EXPECT_GT(momentos[m], 0) << "never killed " << kNomesMomentos[m];
    EXPECT_GT(removidos, 0) << "no kill left a half-made item";
}

}  // namespace
