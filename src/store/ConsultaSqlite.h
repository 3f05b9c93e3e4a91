#pragma once
// One prepared SQLite statement: values bound by position, its rows stepped
// one at a time and read as ValorBrutoDaColuna reads them, the error of the
// last step that failed. The statement is finalized with the object.
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

// SQLite's message for the last failure on `conexao`, or for `codigo` when
// there is no connection to ask (an open that could not even allocate one).
QString TextoErroSqlite(sqlite3* conexao, int codigo);

class ConsultaSqlite {
public:
    // `dono` keeps the connection open for as long as the statement lives.
    explicit ConsultaSqlite(sqlite3* conexao, std::shared_ptr<const void> dono = {});
    ConsultaSqlite(ConsultaSqlite&& outra) noexcept;
    ConsultaSqlite& operator=(ConsultaSqlite&& outra) noexcept;
    ConsultaSqlite(const ConsultaSqlite&) = delete;
    ConsultaSqlite& operator=(const ConsultaSqlite&) = delete;
    ~ConsultaSqlite();

    // One statement; false, with the error kept, when SQLite refuses it or
    // the text holds more than one. `guardada`: the statement is kept for
    // many runs.
    bool prepara(const QString& sql, bool guardada = false);
    // The value of the placeholder at `posicao` (from 0). A null or invalid
    // value binds NULL (also a null text or byte array and an invalid date
    // or time), bytes a blob, bool and the integer types an integer, double
    // a real, anything else its text. A failure shows at executa().
    void liga(int posicao, const QVariant& valor);
    // Every placeholder in order; false when the number differs.
    bool liga(const QVariantList& valores);
    // Runs the statement up to its first row (all of it when it gives
    // none). False with the error kept.
    bool executa();
    // The next row: first the one executa() reached, then a step each;
    // false at the end or on an error (then falhou()).
    bool proxima();
    // A column of the current row; invalid when there is none.
    QVariant valor(int coluna) const;
    // Lets go of the database (reset) and of the bound values.
    void termina();

    bool falhou() const { return !erro_.isEmpty(); }
    // SQLite's message for the last failure, and its extended result code.
    const QString& textoErro() const { return erro_; }
    int codigoErro() const { return codigo_; }
    // Rows the last run inserted, changed or deleted; the rowid of the
    // connection's last insert.
    qint64 linhasAfetadas() const;
    qint64 ultimoId() const;

    sqlite3_stmt* comando() const { return st_; }

private:
    enum class Passo { Parado, PrimeiraLinha, NaLinha, Fim };
    void guardaErro();
    void guardaErro(const QString& texto);
    bool passo();

    sqlite3* conexao_;
    std::shared_ptr<const void> dono_;
    sqlite3_stmt* st_ = nullptr;
    Passo passo_ = Passo::Parado;
    QString erro_;
    int codigo_ = 0;
    bool ligacaoFalhou_ = false;
};
