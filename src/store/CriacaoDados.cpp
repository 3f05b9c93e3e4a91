/*
 * Builds a new data directory's database. After checking that the directory holds none yet, it
 * writes into a temporary file through a raw SQLite connection, and ArquivoTemporario then moves
 * the file to its final name. escreveTabelas runs, in one explicit transaction, the CREATE
 * statements ComandosTabela makes for each Esquema table and its indexes, the reference rows of
 * linhasReferencia and the schema version. Every statement goes through executa, which turns any
 * SQLite failure into an ErroZelt carrying SQLite's message.
 */
#include "store/CriacaoDados.h"

#include "shell/Erros.h"
#include "shell/GravacaoArquivo.h"
#include "store/BancoDados.h"
#include "store/ComandosTabela.h"
#include "store/ConsultaSqlite.h"
#include "store/EspeciesParticipacao.h"
#include "store/Esquema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>

namespace {

// One row of a reference table: the table's name and its values in field order, bound by position
// to the table's insert statement.
struct LinhaReferencia {
    const char* tabela;
    QVariantList valores;
};

QList<LinhaReferencia> linhasReferencia()
{
    QList<LinhaReferencia> r;
    // TABUF rows: the code, then the name, in the order of SG_UF and NM_UF.
    const char16_t* ufs[][2] = {
        {u"AC", u"Acre"},
        {u"AL", u"Alagoas"},
        {u"AP", u"Amapá"},
        {u"AM", u"Amazonas"},
        {u"BA", u"Bahia"},
        {u"CE", u"Ceará"},
        {u"DF", u"Distrito Federal"},
        {u"ES", u"Espírito Santo"},
        {u"GO", u"Goiás"},
        {u"MA", u"Maranhão"},
        {u"MT", u"Mato Grosso"},
        {u"MS", u"Mato Grosso do Sul"},
        {u"MG", u"Minas Gerais"},
        {u"PA", u"Pará"},
        {u"PB", u"Paraíba"},
        {u"PR", u"Paraná"},
        {u"PE", u"Pernambuco"},
        {u"PI", u"Piauí"},
        {u"RJ", u"Rio de Janeiro"},
        {u"RN", u"Rio Grande do Norte"},
        {u"RS", u"Rio Grande do Sul"},
        {u"RO", u"Rondônia"},
        {u"RR", u"Roraima"},
        {u"SC", u"Santa Catarina"},
        {u"SP", u"São Paulo"},
        {u"SE", u"Sergipe"},
        {u"TO", u"Tocantins"},
        {u"EX", u"Exterior"},
    };
    for (const auto& uf : ufs)
        r << LinhaReferencia{"TABUF", {QString::fromUtf16(uf[0]), QString::fromUtf16(uf[1])}};
    // TABESPAR gets one row per kind, codes 1 to 4, each named by NomeEspecie.
    for (int codigo = kPrimeiraEspecie; codigo <= kUltimaEspecie; ++codigo)
        r << LinhaReferencia{"TABESPAR", {codigo, NomeEspecie(codigo)}};
    const char16_t* historicos[] = {u"Saldo", u"Aquisição/Bonificação", u"Alienação"};
    // TABPLANI codes are the texts "1", "2" and "3", since CD_CODIGO is a one-character text
    // field.
    for (int i = 0; i < 3; ++i)
        r << LinhaReferencia{"TABPLANI", {QString::number(i + 1), QString::fromUtf16(historicos[i])}};
    return r;
}

[[noreturn]] void falhaCriacao(const QString& motivo)
{
    throw ErroZelt(QStringLiteral("Erro criando o banco de dados: %1").arg(motivo));
}

void executa(sqlite3* db, const QString& sql, const QVariantList& valores = {})
{
    ConsultaSqlite q(db);
    // Each statement is prepared, bound and run once; liga fails when the number of values differs
    // from the placeholders, so a statement without placeholders takes the empty list.
    if (!q.prepara(sql) || !q.liga(valores) || !q.executa())
        falhaCriacao(q.textoErro());
}

void escreveTabelas(sqlite3* db)
{
    // The rollback journal mode and full syncing are set before BEGIN, outside the transaction.
    executa(db, QStringLiteral("PRAGMA journal_mode=DELETE"));
    executa(db, QStringLiteral("PRAGMA synchronous=FULL"));
    // All tables, indexes and rows appear together at COMMIT; a failing statement throws before
    // COMMIT, and closing the connection with the transaction still open rolls it back.
    executa(db, QStringLiteral("BEGIN"));
    for (const auto& t : Esquema::tabelas()) {
        executa(db, ComandosTabela::cria(t));
        for (const auto& indice : ComandosTabela::criaIndices(t))
            executa(db, indice);
    }
    for (const auto& l : linhasReferencia()) {
        // Every name in linhasReferencia is a table of Esquema, so the definition is found.
        const DefinicaoTabela* t = Esquema::tabela(QString::fromLatin1(l.tabela));
        executa(db, ComandosTabela::insere(*t), l.valores);
    }
    // Records Esquema::kVersao, the only version the store accepts.
    executa(db, QStringLiteral("PRAGMA user_version = %1").arg(Esquema::kVersao));
    executa(db, QStringLiteral("COMMIT"));
}

void escreveBanco(const QString& caminho)
{
    // The connection closes however the writing ends.
    struct Conexao {
        sqlite3* db = nullptr;
        // sqlite3_close does nothing with a null pointer, so this also runs after an open that
        // gave no connection.
        ~Conexao() { sqlite3_close(db); }
    } conexao;
    const QByteArray nome = caminho.toUtf8();
    const int aberto = sqlite3_open_v2(nome.constData(), &conexao.db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // conexao.db may be null here (no memory for a connection) or a connection holding the error;
    // TextoErroSqlite handles both.
    if (aberto != SQLITE_OK)
        falhaCriacao(TextoErroSqlite(conexao.db, aberto));
    escreveTabelas(conexao.db);
}

}  // namespace

void CriaDiretorioDados(const QString& diretorio)
{
    if (!QDir().mkpath(diretorio))
        throw ErroZelt(QStringLiteral("Não foi possível criar o diretório %1").arg(diretorio));
    const QString destino = BancoDados::caminhoBanco(diretorio);
    // An existing database stops everything before any file is made, so it is never overwritten.
    if (QFileInfo::exists(destino))
        throw ErroZelt(
            QStringLiteral("O diretório %1 já tem um banco de dados (%2); nada foi alterado").arg(diretorio, destino));

    // The database is written to this temporary file; destino appears only through conclui.
    ArquivoTemporario temporario(destino);
    FalhaArquivo falha;
    if (!temporario.cria(&falha))
        throw ErroZelt(QStringLiteral("Não foi possível criar um arquivo em %1: %2").arg(diretorio, falha.descricao()));
    // A failure leaves the temporary file and its journal to the destructor.
    escreveBanco(temporario.caminho());
    // A database made meanwhile is kept.
    if (!temporario.conclui(&falha, false))
        throw ErroZelt(QStringLiteral("Não foi possível gravar %1: %2").arg(destino, falha.descricao()));
}
