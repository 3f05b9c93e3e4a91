/*
 * Wraps one prepared SQLite statement on a shared connection. prepara compiles a single command,
 * liga binds values by 0-based position, executa runs it to its first row, and proxima and valor
 * walk the rows. passo_ tracks whether the statement is idle, holds a first row not yet handed
 * out, sits on a row or is done. Errors are kept in erro_ and codigo_ rather than thrown, and
 * dono_ keeps the connection's owner alive while the statement exists.
 */
#include "store/ConsultaSqlite.h"

#include "store/ColunaSqlite.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <sqlite3.h>
#include <utility>

namespace {

// Reads the variant's stored object in place; callers use it only after checking typeId.
template <class T> const T& conteudo(const QVariant& v) { return *static_cast<const T*>(v.constData()); }

// The values that stand for "no value" although the variant holds one.
bool ehNulo(const QVariant& v)
{
    if (v.isNull())
        return true;
    // A null QString, a null byte array, or an invalid date or time binds as SQL NULL, like a null
    // variant.
    switch (v.typeId()) {
    case QMetaType::QString: return conteudo<QString>(v).isNull();
    case QMetaType::QByteArray: return conteudo<QByteArray>(v).isNull();
    case QMetaType::QDate: return !conteudo<QDate>(v).isValid();
    case QMetaType::QTime: return !conteudo<QTime>(v).isValid();
    case QMetaType::QDateTime: return !conteudo<QDateTime>(v).isValid();
    default: return false;
    }
}

int ligaTexto(sqlite3_stmt* st, int i, const QString& t)
{
    // From UTF-16, so that every text reaches the file as it always did
    // (a lone surrogate included).
    return sqlite3_bind_text16(st, i, t.utf16(), int(t.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
}

int ligaValor(sqlite3_stmt* st, int i, const QVariant& v)
{
    if (ehNulo(v))
        return sqlite3_bind_null(st, i);
    switch (v.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray& b = conteudo<QByteArray>(v);
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the variant may go away after the call.
        return sqlite3_bind_blob(st, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::Int:
    case QMetaType::Bool: return sqlite3_bind_int(st, i, v.toInt());
    case QMetaType::Double:
        // A NaN binds as NULL (SQLite's own rule).
        return sqlite3_bind_double(st, i, v.toDouble());
    case QMetaType::UInt:
    case QMetaType::LongLong: return sqlite3_bind_int64(st, i, v.toLongLong());
    case QMetaType::QString: return ligaTexto(st, i, conteudo<QString>(v));
    default: return ligaTexto(st, i, v.toString());
    }
}

}  // namespace

QString TextoErroSqlite(sqlite3* conexao, int codigo)
{
    // With a connection, this gives its latest error message; without one, the generic text of the
    // code.
    return QString::fromUtf8(conexao ? sqlite3_errmsg(conexao) : sqlite3_errstr(codigo)).trimmed();
}

ConsultaSqlite::ConsultaSqlite(sqlite3* conexao, std::shared_ptr<const void> dono)
    : conexao_(conexao), dono_(std::move(dono))
{ }

ConsultaSqlite::ConsultaSqlite(ConsultaSqlite&& outra) noexcept
    : conexao_(outra.conexao_), dono_(std::move(outra.dono_)), st_(std::exchange(outra.st_, nullptr)),
      passo_(std::exchange(outra.passo_, Passo::Parado)), erro_(std::move(outra.erro_)), codigo_(outra.codigo_),
      ligacaoFalhou_(outra.ligacaoFalhou_)
{ }

ConsultaSqlite& ConsultaSqlite::operator=(ConsultaSqlite&& outra) noexcept
{
    if (this != &outra) {
        sqlite3_finalize(st_);
        conexao_ = outra.conexao_;
        dono_ = std::move(outra.dono_);
        st_ = std::exchange(outra.st_, nullptr);
        passo_ = std::exchange(outra.passo_, Passo::Parado);
        erro_ = std::move(outra.erro_);
        codigo_ = outra.codigo_;
        ligacaoFalhou_ = outra.ligacaoFalhou_;
    }
    return *this;
}

ConsultaSqlite::~ConsultaSqlite()
{
    // Before dono_ lets go of the connection.
    sqlite3_finalize(st_);
}

void ConsultaSqlite::guardaErro()
{
    codigo_ = sqlite3_extended_errcode(conexao_);
    guardaErro(TextoErroSqlite(conexao_, codigo_));
}

void ConsultaSqlite::guardaErro(const QString& texto)
{
    erro_ = texto.trimmed();
    if (erro_.isEmpty())
        erro_ = QStringLiteral("erro desconhecido");
}

bool ConsultaSqlite::prepara(const QString& sql, bool guardada)
{
    // Any earlier statement and its state are dropped first, so a failed prepara leaves no
    // statement.
    sqlite3_finalize(st_);
    st_ = nullptr;
    passo_ = Passo::Parado;
    erro_.clear();
    codigo_ = SQLITE_OK;
    ligacaoFalhou_ = false;
    if (!conexao_) {
        codigo_ = SQLITE_MISUSE;
        guardaErro(QStringLiteral("conexão indisponível"));
        return false;
    }
    const auto* inicio = reinterpret_cast<const char16_t*>(sql.constData());
    const void* resto = nullptr;
    // SQLITE_PREPARE_PERSISTENT tells SQLite the statement will be reused many times. resto is set
    // to just past the first command.
    if (sqlite3_prepare16_v3(conexao_, inicio, int(sql.size() * sizeof(char16_t)),
                             guardada ? SQLITE_PREPARE_PERSISTENT : 0, &st_, &resto) != SQLITE_OK) {
        guardaErro();
        sqlite3_finalize(st_);
        st_ = nullptr;
        return false;
    }
    // Only whitespace may follow the first command, so "SELECT 1; SELECT 2" is refused. Text with
    // no command, such as a blank or a comment, leaves st_ null.
    const QString problema = !st_ ? QStringLiteral("o texto não tem comando")
        : !QStringView(static_cast<const char16_t*>(resto), inicio + sql.size()).trimmed().isEmpty()
        ? QStringLiteral("o texto tem mais de um comando")
        : QString();
    if (!problema.isEmpty()) {
        sqlite3_finalize(st_);
        st_ = nullptr;
        codigo_ = SQLITE_ERROR;
        guardaErro(problema);
        return false;
    }
    return true;
}

void ConsultaSqlite::liga(int posicao, const QVariant& valor)
{
    // Binding after a run resets the statement and clears all its earlier bindings, so every value
    // must be bound again.
    if (passo_ != Passo::Parado)
        termina();
    // After one failed binding, the remaining ones are skipped and the next executa fails.
    if (!st_ || ligacaoFalhou_)
        return;
    if (ligaValor(st_, posicao + 1, valor) != SQLITE_OK) {
        guardaErro();
        ligacaoFalhou_ = true;
    }
}

bool ConsultaSqlite::liga(const QVariantList& valores)
{
    if (!st_)
        return false;
    termina();
    const int esperados = sqlite3_bind_parameter_count(st_);
    // For example, two values for three ? fail with SQLITE_RANGE before anything is bound.
    if (valores.size() != esperados) {
        codigo_ = SQLITE_RANGE;
        guardaErro(QStringLiteral("número de valores (%1) diferente do de parâmetros (%2)")
                       .arg(valores.size())
                       .arg(esperados));
        ligacaoFalhou_ = true;
        return false;
    }
    for (qsizetype i = 0; i < valores.size(); ++i)
        liga(int(i), valores[i]);
    return !ligacaoFalhou_;
}

bool ConsultaSqlite::passo()
{
    const int r = sqlite3_step(st_);
    if (r == SQLITE_ROW) {
        passo_ = Passo::NaLinha;
        return true;
    }
    passo_ = Passo::Fim;
    // SQLITE_DONE ends without an error; any other code is kept.
    if (r != SQLITE_DONE)
        guardaErro();
    return false;
}

bool ConsultaSqlite::executa()
{
    if (!st_)
        return false;
    if (ligacaoFalhou_) {
        // The failure is reported once: the flag is cleared, so only this executa fails.
        ligacaoFalhou_ = false;
        return false;
    }
    // A statement that has already been stepped must be reset before it can run again.
    if (passo_ != Passo::Parado)
        sqlite3_reset(st_);
    erro_.clear();
    codigo_ = SQLITE_OK;
    if (passo()) {
        // The first row is held back so the first proxima returns it without stepping, and valor
        // reads nothing until then.
        passo_ = Passo::PrimeiraLinha;
        return true;
    }
    return !falhou();
}

bool ConsultaSqlite::proxima()
{
    switch (passo_) {
    case Passo::PrimeiraLinha: passo_ = Passo::NaLinha; return true;
    case Passo::NaLinha: return passo();
    default: return false;
    }
}

QVariant ConsultaSqlite::valor(int coluna) const
{
    // Reads only in NaLinha, so valor is empty right after executa and after the last row.
    if (passo_ != Passo::NaLinha || coluna < 0 || coluna >= sqlite3_column_count(st_))
        return {};
    return ValorBrutoDaColuna(st_, coluna);
}

void ConsultaSqlite::termina()
{
    passo_ = Passo::Parado;
    ligacaoFalhou_ = false;
    if (!st_)
        return;
    sqlite3_reset(st_);
    // reset rewinds the statement, and clear_bindings sets every parameter back to NULL.
    sqlite3_clear_bindings(st_);
}

// sqlite3_changes64 counts the last INSERT, UPDATE or DELETE on the connection, which may belong
// to another statement.
qint64 ConsultaSqlite::linhasAfetadas() const { return conexao_ ? qint64(sqlite3_changes64(conexao_)) : 0; }

qint64 ConsultaSqlite::ultimoId() const { return conexao_ ? qint64(sqlite3_last_insert_rowid(conexao_)) : 0; }
