#pragma once
// The SQLite database ZELT2010.DB of one data directory. Every table object
// and transaction of the process on the same directory shares one
// connection, so a row written inside a Transacao belongs to it. The connection
// closes when the last user lets go of it.
//
// Opening never creates the file (no create flag, URI mode=rw): a directory without a
// database is an error, and only CriaDiretorioDados makes one.
#include "store/ConsultaSqlite.h"
#include "store/LeiturasGuardadas.h"

#include <QSet>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

class BancoDados : public std::enable_shared_from_this<BancoDados> {
public:
    static constexpr const char* kNomeArquivo = "ZELT2010.DB";

    static QString caminhoBanco(const QString& diretorio);
    // One spelling per directory (absolute, symbolic links resolved when it exists).
    static QString chaveDiretorio(const QString& diretorio);

    // The shared database of the directory. ErroBanco when the file is
    // missing, unreadable or of another schema version.
    static std::shared_ptr<BancoDados> abre(const QString& diretorio);
    // The same, held by a piece of work that opens and closes many tables,
    // so that one connection and its prepared statements serve it all;
    // null when it cannot open (the first table then reports why).
    static std::shared_ptr<BancoDados> mantem(const QString& diretorio);

    BancoDados(const BancoDados&) = delete;
    BancoDados& operator=(const BancoDados&) = delete;
    ~BancoDados();

    const QString& diretorio() const { return diretorio_; }
    bool existeTabela(const QString& nome) const;

    // Runs a statement with bound values up to its first row; ErroBanco on
    // failure. The statement keeps the connection open while it lives.
    ConsultaSqlite executa(const QString& sql, const QVariantList& valores = {}) const;
    // For the statements run over and over (reads, the version check): the
    // statement stays prepared for its next run; each row goes to
    // `porLinha`, which must run no SQL; then the statement lets go of the
    // database. ErroBanco on failure.
    void percorre(const QString& sql, const QVariantList& valores,
                  const std::function<void(const ConsultaSqlite&)>& porLinha);
    // The same for the table objects' reads: `porLinha` reads the columns
    // of each row straight from the statement, without a QVariant per value
    // on the way.
    void leLinhas(const QString& sql, const QVariantList& valores, const std::function<void(sqlite3_stmt*)>& porLinha);
    // The rows of the table objects' reads, kept while the data stays as it
    // was read (see LeiturasGuardadas).
    LeiturasGuardadas& leituras() { return leituras_; }
    // How many rows the connection has inserted, changed or deleted so far.
    qint64 mudancas() const;
    // The statement prepared once and kept for its next run, values still
    // to bind; the caller runs it and calls termina() when done with it.
    // ErroBanco when it cannot be prepared.
    ConsultaSqlite& preparada(const QString& sql);

    // Changes whenever a table object of this process wrote, a transaction
    // was rolled back, or another process committed. Table objects compare
    // it with the value of their last read to know when to read again.
    quint64 geracao();
    void registraEscrita() { ++contador_; }

    // How ORDER BY ranks two values as a query returned them (BINARY
    // collation): NULL first, then numbers by value, texts by the bytes of
    // their UTF-8, blobs by their bytes. Negative, zero or positive.
    static int comparaNaOrdem(const QVariant& a, const QVariant& b);
    // The same for a column ordered as names (`nomes`): two texts rank as
    // ComparaNomes ranks them (the collation kColacaoNomes).
    static int comparaNaOrdem(const QVariant& a, const QVariant& b, bool nomes);

    // Used by Transacao: the outermost level is a transaction, the inner
    // ones savepoints. A read transaction takes the shared lock at once and
    // holds it to the end; a write inside it takes the write lock then.
    int iniciaTransacao(bool leitura = false);
    void confirmaTransacao(int nivel);
    void desfazTransacao(int nivel);
    int nivelTransacao() const { return nivel_; }

private:
    BancoDados(QString diretorio, sqlite3* sqlite);
    void configura();
    // Undoes an open transaction where no error can be reported.
    void desfazAberta();
    // A statement without values or rows (transaction control), kept prepared.
    void executaPreparada(const QString& sql);

    QString diretorio_;
    quint64 contador_ = 0;
    qint64 versaoDados_ = -1;
    sqlite3* sqlite_ = nullptr;
    // Finalized before the connection closes.
    std::unordered_map<QString, std::unique_ptr<ConsultaSqlite>> preparadas_;
    LeiturasGuardadas leituras_;
    bool versaoConferidaNaTransacao_ = false;
    int nivel_ = 0;
    mutable QSet<QString> tabelasVistas_;  // the program never drops a table
};
