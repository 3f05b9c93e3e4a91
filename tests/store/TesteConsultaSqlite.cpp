// The store's statements: every kind of value reaches SQLite with the
// storage class and bytes it always had, a failure carries SQLite's own
// text, and the connection stays open while a statement still reads
// through it and closes with the last one.
#include "DadosStore.h"

#include "store/BancoDados.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Adds nothing to DadosStore, which supplies dir() and the helpers insere, coluna and TextoDoErro.
class ConsultaSqliteTeste : public DadosStore { };

// How many descriptors of this process have the database file open.
int DescritoresDoBanco(const QString& diretorio)
{
    // canonicalFilePath resolves links so it compares equal to the fd link targets; it is empty
    // when the file does not exist, which makes the count 0.
    const QString banco = QFileInfo(BancoDados::caminhoBanco(diretorio)).canonicalFilePath();
    // On Linux each entry under /proc/self/fd is a symlink to what that descriptor has open.
    const QDir fds(QStringLiteral("/proc/self/fd"));
    int n = 0;
    // System lists entries whose targets are not regular files, such as pipes and sockets, so
    // every descriptor is checked. Each match adds the bool as 1.
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        n += QFileInfo(fds.filePath(fd)).symLinkTarget() == banco;
    return n;
}

}  // namespace

// A value bound, and how SQLite stores it: typeof() and hex().
struct ValorLigado {
    // nome labels the case in SCOPED_TRACE; classe and hex are the expected results of typeof()
    // and hex(), and hex is empty for NULL and for empty text or blobs.
    const char* nome;
    QVariant valor;
    const char* classe;
    const char* hex;
};

TEST_F(ConsultaSqliteTeste, CadaTipoDeValorLigadoComSuaClasseEBytes)
{
    const ValorLigado casos[] = {
        {"sem valor", QVariant(), "null", ""},
        {"inteiro nulo", QVariant(QMetaType::fromType<int>()), "null", ""},
        {"texto nulo", QString(), "null", ""},
        {"texto vazio", QString(""), "text", ""},
        {"texto", QStringLiteral("São"), "text", "53C3A36F"},
        {"surrogate isolado", QString(QChar(0xD800)), "text", "EDA080"},
        {"int", -7, "integer", "2D37"},
        {"uint", 4000000000u, "integer", "34303030303030303030"},
        {"qlonglong", qlonglong(1) << 40, "integer", "31303939353131363237373736"},
        {"qulonglong", std::numeric_limits<qulonglong>::max(), "text", "3138343436373434303733373039353531363135"},
        {"bool verdadeiro", true, "integer", "31"},
        {"bool falso", false, "integer", "30"},
        {"double", 2.5, "real", "322E35"},
        {"NaN", std::nan(""), "null", ""},
        {"infinito", std::numeric_limits<double>::infinity(), "real", "496E66"},
        {"float", 1.5f, "text", "312E35"},
        {"bytes", QByteArray("a\0b", 3), "blob", "610062"},
        {"bytes nulos", QByteArray(), "null", ""},
        {"bytes vazios", QByteArray(""), "blob", ""},
        {"data", QDate(2010, 3, 4), "text", "323031302D30332D3034"},
        {"data inválida", QDate(), "null", ""},
        {"data e hora", QDateTime(QDate(2010, 3, 4), QTime(5, 6, 7, 8)), "text",
         "323031302D30332D30345430353A30363A30372E303038"},
        {"data e hora inválida", QDateTime(), "null", ""},
        {"hora inválida", QTime(), "null", ""},
    };
    const auto banco = BancoDados::abre(dir());
    // Selecting the bound parameter through a subquery gives it no column affinity, so typeof
    // shows the class the binding itself chose.
    const QString sql = QStringLiteral("SELECT typeof(x), hex(x) FROM (SELECT ? AS x)");
    for (const ValorLigado& c : casos) {
        SCOPED_TRACE(c.nome);
        ConsultaSqlite q = banco->executa(sql, {c.valor});
        ASSERT_TRUE(q.proxima());
        EXPECT_EQ(q.valor(0).toString(), c.classe);
        EXPECT_EQ(q.valor(1).toString(), c.hex);
        EXPECT_FALSE(q.proxima());
        // The kept statement, bound one value at a time, binds the same.
        ConsultaSqlite& guardada = banco->preparada(sql);
        guardada.liga(0, c.valor);
        // The kept statement reports failure by returning false, with the reason in textoErro,
        // instead of throwing.
        ASSERT_TRUE(guardada.executa()) << guardada.textoErro().toStdString();
        ASSERT_TRUE(guardada.proxima());
        EXPECT_EQ(guardada.valor(0).toString(), c.classe);
        EXPECT_EQ(guardada.valor(1).toString(), c.hex);
        guardada.termina();
    }
}

// A statement that fails, and SQLite's reason.
struct ComandoRecusado {
    // motivo is only the reason; the test adds the prefix and the database path.
    const char* sql;
    QVariantList valores;
    const char* motivo;
};

TEST_F(ConsultaSqliteTeste, FalhaTrazOTextoDoSqlite)
{
    // Parameter-count mismatches in either direction, several commands and blank text carry the
    // store's own reasons, and the rest carry SQLite's text. The UNIQUE case expects TABUF to hold
    // SP already.
    const ComandoRecusado casos[] = {
        {"SELEC 1", {}, "near \"SELEC\": syntax error"},
        {"SELECT * FROM NADA", {}, "no such table: NADA"},
        {"SELECT ?, ?", {1}, "número de valores (1) diferente do de parâmetros (2)"},
        {"SELECT 1", {1}, "número de valores (1) diferente do de parâmetros (0)"},
        {"SELECT 1; SELECT 2", {}, "o texto tem mais de um comando"},
        {"  ", {}, "o texto não tem comando"},
        {"INSERT INTO TABUF (SG_UF, NM_UF) VALUES ('SP', 'outra')", {}, "UNIQUE constraint failed: TABUF.SG_UF"},
    };
    const auto banco = BancoDados::abre(dir());
    for (const ComandoRecusado& c : casos) {
        SCOPED_TRACE(c.sql);
        const QString esperado = QStringLiteral("Erro no banco de dados %1: %2")
                                     .arg(BancoDados::caminhoBanco(dir()), QString::fromUtf8(c.motivo));
        // executa and percorre must fail with the same text.
        EXPECT_EQ(TextoDoErro([&] { banco->executa(c.sql, c.valores); }), esperado);
        EXPECT_EQ(TextoDoErro([&] { banco->percorre(c.sql, c.valores, [](const ConsultaSqlite&) {}); }), esperado);
    }
    // A failure after the first row: the rows before it were handed over,
    // and the failure is not taken for the end of the rows.
    const QString falhaNaSegunda = QStringLiteral(
        "SELECT column1, CASE WHEN column1 = 2 THEN abs(-9223372036854775807 - 1) END FROM (VALUES (1), (2), (3))");
    QList<qlonglong> lidas;
    EXPECT_EQ(TextoDoErro([&] {
                  banco->percorre(falhaNaSegunda, {},
                                  [&](const ConsultaSqlite& q) { lidas << q.valor(0).toLongLong(); });
              }),
              QStringLiteral("Erro no banco de dados %1: integer overflow").arg(BancoDados::caminhoBanco(dir())));
    // Only row 1 reached the callback; row 3 was never read.
    EXPECT_EQ(lidas, QList<qlonglong>({1}));
    // Through executa the failure appears as proxima returning false, and falhou tells it apart
    // from a normal end of rows.
    ConsultaSqlite q = banco->executa(falhaNaSegunda);
    EXPECT_TRUE(q.proxima());
    EXPECT_FALSE(q.proxima());
    EXPECT_TRUE(q.falhou());
    EXPECT_EQ(q.textoErro(), "integer overflow");
    // Nothing was left half done: the connection still reads and writes.
    banco->executa("INSERT INTO TABUF (SG_UF, NM_UF) VALUES ('XX', 'Teste')");
    EXPECT_EQ(coluna("TABUF", "NM_UF", "SG_UF = 'XX'"), QStringList({"Teste"}));
}

TEST_F(ConsultaSqliteTeste, ArquivoQueNaoEBancoRecusadoComOMotivo)
{
    QFile arquivo(BancoDados::caminhoBanco(dir()));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // 4096 bytes of 'x' give the file a header SQLite rejects.
    arquivo.write(QByteArray(4096, 'x'));
    arquivo.close();
    // The expected path is built from chaveDiretorio(dir()), the form of the directory that the
    // message uses.
    EXPECT_EQ(TextoDoErro([&] { BancoDados::abre(dir()); }),
              QStringLiteral("Não foi possível ler o banco de dados %1: file is not a database")
                  .arg(BancoDados::caminhoBanco(BancoDados::chaveDiretorio(dir()))));
    // A failed open must leave no descriptor on the file.
    EXPECT_EQ(DescritoresDoBanco(dir()), 0);
}

TEST_F(ConsultaSqliteTeste, ConexaoFechaComAUltimaConsulta)
{
    insere("CONTRIBU", {{"NR_CPF", "11144477735"}});
    // insere leaves no connection open behind it.
    ASSERT_EQ(DescritoresDoBanco(dir()), 0);
    std::optional<ConsultaSqlite> consulta;
    {
        const auto banco = BancoDados::abre(dir());
        // percorre has finished its statement when it returns, but the statement from executa
        // still reads through the connection, so the file stays open after banco leaves scope.
        banco->percorre(QStringLiteral("SELECT NR_CPF FROM CONTRIBU"), {}, [](const ConsultaSqlite&) {});
        consulta.emplace(banco->executa(QStringLiteral("SELECT NR_CPF FROM CONTRIBU")));
        EXPECT_EQ(DescritoresDoBanco(dir()), 1);
    }
    EXPECT_EQ(DescritoresDoBanco(dir()), 1);
    ASSERT_TRUE(consulta->proxima());
    EXPECT_EQ(consulta->valor(0).toString(), "11144477735");
    EXPECT_FALSE(consulta->proxima());
    consulta.reset();
    // Destroying the last statement closes the file.
    EXPECT_EQ(DescritoresDoBanco(dir()), 0);
}
