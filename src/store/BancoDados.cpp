#include "store/BancoDados.h"

#include "store/ErroBanco.h"
#include "store/Esquema.h"
#include "store/OrdemNomes.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlDriver>
#include <QSqlError>
#include <QUrl>
#include <sqlite3.h>
#include <algorithm>
#include <cstring>

namespace {

QHash<QString, std::weak_ptr<BancoDados>>& abertos()
{
    static QHash<QString, std::weak_ptr<BancoDados>> mapa;
    return mapa;
}

QString textoErro(const QSqlError& e)
{
    QString t = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    return t.trimmed();
}

[[noreturn]] void falhaSql(const QString& diretorio, const QSqlQuery& q)
{
    throw ErroBanco(QStringLiteral("Erro no banco de dados %1: %2")
                        .arg(BancoDados::caminhoBanco(diretorio), textoErro(q.lastError())));
}

// Why a directory gives no database: the folder itself, or the file.
QString faltaBanco(const QString& diretorio)
{
    const QFileInfo pasta(diretorio);
    const QString nome = QDir::toNativeSeparators(diretorio);
    if (!pasta.exists())
        return QStringLiteral("A pasta de dados %1 não existe").arg(nome);
    if (!pasta.isDir())
        return QStringLiteral("%1 não é uma pasta").arg(nome);
    return QStringLiteral("A pasta de dados %1 não tem o banco de dados %2").arg(nome, QLatin1String(BancoDados::kNomeArquivo));
}

// SQLite's storage classes in the order ORDER BY puts them.
enum class Classe { Nula, Numero, Texto, Blob };

Classe classeDe(const QVariant& v)
{
    if (v.isNull())
        return Classe::Nula;
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return Classe::Numero;
    case QMetaType::QByteArray:
        return Classe::Blob;
    default:
        return Classe::Texto;
    }
}

bool ehInteiro(const QVariant& v)
{
    return v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float;
}

template <class T>
int sinal(T a, T b)
{
    return (a > b) - (a < b);
}

// Exact, also where a double cannot hold the integer.
int comparaInteiroReal(qint64 i, double r)
{
    if (r < -9223372036854775808.0)
        return 1;
    if (r >= 9223372036854775808.0)
        return -1;
    const qint64 truncado = qint64(r);
    if (i != truncado)
        return sinal(i, truncado);
    return sinal(double(i), r);
}

int comparaNumeros(const QVariant& a, const QVariant& b)
{
    const bool ia = ehInteiro(a);
    const bool ib = ehInteiro(b);
    if (ia && ib)
        return sinal(a.toLongLong(), b.toLongLong());
    if (!ia && !ib)
        return sinal(a.toDouble(), b.toDouble());
    return ia ? comparaInteiroReal(a.toLongLong(), b.toDouble()) : -comparaInteiroReal(b.toLongLong(), a.toDouble());
}

// UTF-16 units moved so that they rank as code points, which is how the
// UTF-8 bytes rank: surrogates above U+E000..U+FFFF.
int pesoCodigo(char16_t u)
{
    if (u >= 0xE000)
        return u - 0x800;
    if (u >= 0xD800)
        return u + 0x2000;
    return u;
}

int comparaTextos(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i)
        if (a[i] != b[i])
            return sinal(pesoCodigo(a[i].unicode()), pesoCodigo(b[i].unicode()));
    return sinal(a.size(), b.size());
}

int comparaBlobs(const QByteArray& a, const QByteArray& b)
{
    const int c = std::memcmp(a.constData(), b.constData(), size_t(std::min(a.size(), b.size())));
    return c != 0 ? sinal(c, 0) : sinal(a.size(), b.size());
}

} // namespace

int BancoDados::comparaNaOrdem(const QVariant& a, const QVariant& b)
{
    const Classe ca = classeDe(a);
    const Classe cb = classeDe(b);
    if (ca != cb)
        return sinal(int(ca), int(cb));
    switch (ca) {
    case Classe::Nula:
        return 0;
    case Classe::Numero:
        return comparaNumeros(a, b);
    case Classe::Texto:
        return comparaTextos(a.toString(), b.toString());
    case Classe::Blob:
        return comparaBlobs(a.toByteArray(), b.toByteArray());
    }
    return 0;
}

int BancoDados::comparaNaOrdem(const QVariant& a, const QVariant& b, bool nomes)
{
    if (nomes && classeDe(a) == Classe::Texto && classeDe(b) == Classe::Texto)
        return ComparaNomes(a.toString(), b.toString());
    return comparaNaOrdem(a, b);
}

QString BancoDados::caminhoBanco(const QString& diretorio)
{
    return QDir(diretorio).filePath(kNomeArquivo);
}

QString BancoDados::chaveDiretorio(const QString& diretorio)
{
    const QFileInfo info(diretorio);
    const QString canonico = info.canonicalFilePath();
    return canonico.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonico;
}

std::shared_ptr<BancoDados> BancoDados::abre(const QString& diretorio)
{
    // Every table object opens through here: a spelling that already is the
    // key of an open database spares resolving the path again.
    if (auto existente = abertos().value(diretorio).lock())
        return existente;
    const QString chave = chaveDiretorio(diretorio);
    if (auto existente = abertos().value(chave).lock())
        return existente;

    const QString caminho = caminhoBanco(chave);
    if (!QFileInfo(caminho).isFile())
        throw ErroBanco(faltaBanco(chave));

    static int sequencia = 0;
    const QString nomeConexao = QStringLiteral("zelt2010-banco-%1").arg(++sequencia);
    sqlite3* sqlite = nullptr;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nomeConexao);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=5000"));
        // mode=rw: SQLite must never create a missing database on its own.
        db.setDatabaseName(QStringLiteral("file://") + QString::fromLatin1(QUrl::toPercentEncoding(caminho, "/"))
                           + QStringLiteral("?mode=rw"));
        if (!db.open()) {
            const QString erro = textoErro(db.lastError());
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(nomeConexao);
            throw ErroBanco(QStringLiteral("Não foi possível abrir o banco de dados %1: %2").arg(caminho, erro));
        }
        // The names' order, which every list of people's names reads.
        const QVariant conexao = db.driver()->handle();
        sqlite = conexao.isValid() && qstrcmp(conexao.typeName(), "sqlite3*") == 0
                           ? *static_cast<sqlite3* const*>(conexao.constData())
                           : nullptr;
        if (!RegistraColacaoNomes(sqlite)) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(nomeConexao);
            throw ErroBanco(QStringLiteral("Não foi possível preparar o banco de dados %1: a ordem dos nomes não "
                                           "pôde ser definida").arg(caminho));
        }
    }
    std::shared_ptr<BancoDados> banco(new BancoDados(chave, nomeConexao, sqlite));
    banco->configura();  // throws; the destructor then closes the connection
    abertos().insert(chave, banco);
    return banco;
}

std::shared_ptr<BancoDados> BancoDados::mantem(const QString& diretorio)
{
    try {
        return abre(diretorio);
    } catch (const ErroZelt&) {
        return nullptr;
    }
}

BancoDados::BancoDados(QString diretorio, QString nomeConexao, sqlite3* sqlite)
    : diretorio_(std::move(diretorio)), nomeConexao_(std::move(nomeConexao)), sqlite_(sqlite)
{
}

BancoDados::~BancoDados()
{
    auto& mapa = abertos();
    auto it = mapa.find(diretorio_);
    if (it != mapa.end() && it->expired())
        mapa.erase(it);
    preparadas_.clear();
    finalizaLidas();
    {
        QSqlDatabase db = QSqlDatabase::database(nomeConexao_, false);
        if (db.isOpen() && nivel_ > 0)
            QSqlQuery(QStringLiteral("ROLLBACK"), db);
        db.close();
    }
    QSqlDatabase::removeDatabase(nomeConexao_);
}

void BancoDados::configura()
{
    const QString caminho = caminhoBanco(diretorio_);
    QSqlQuery versao(conexao());
    if (!versao.exec(QStringLiteral("PRAGMA user_version")) || !versao.next())
        throw ErroBanco(QStringLiteral("Não foi possível ler o banco de dados %1: %2")
                            .arg(caminho, textoErro(versao.lastError())));
    const int v = versao.value(0).toInt();
    versao.finish();
    if (v != Esquema::kVersao)
        throw ErroBanco(QStringLiteral("versão desconhecida do banco de dados %1: %2 (esperada %3)")
                            .arg(caminho)
                            .arg(v)
                            .arg(Esquema::kVersao));
    // A written row must be on disk when the commit returns.
    executa(QStringLiteral("PRAGMA journal_mode=DELETE"));
    executa(QStringLiteral("PRAGMA synchronous=FULL"));
    geracao();
}

QSqlDatabase BancoDados::conexao() const
{
    return QSqlDatabase::database(nomeConexao_, false);
}

bool BancoDados::existeTabela(const QString& nome) const
{
    if (tabelasVistas_.contains(nome))
        return true;
    QSqlQuery q = executa(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"),
                          {nome});
    if (!q.next())
        return false;
    tabelasVistas_.insert(nome);
    return true;
}

bool BancoDados::tentaExecutar(QSqlQuery& q, const QString& sql, const QVariantList& valores) const
{
    q = QSqlQuery(conexao());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return false;
    for (const QVariant& v : valores)
        q.addBindValue(v);
    return q.exec();
}

QSqlQuery BancoDados::executa(const QString& sql, const QVariantList& valores) const
{
    QSqlQuery q;
    if (!tentaExecutar(q, sql, valores))
        falhaSql(diretorio_, q);
    return q;
}

QSqlQuery& BancoDados::preparada(const QString& sql)
{
    // Bounded: the statements come from a handful of tables, filters and orders.
    constexpr size_t kMaximoPreparadas = 200;
    auto it = preparadas_.find(sql);
    if (it == preparadas_.end()) {
        if (preparadas_.size() >= kMaximoPreparadas)
            preparadas_.clear();
        auto q = std::make_unique<QSqlQuery>(conexao());
        q->setForwardOnly(true);
        if (!q->prepare(sql))
            falhaSql(diretorio_, *q);
        it = preparadas_.emplace(sql, std::move(q)).first;
    }
    return *it->second;
}

void BancoDados::percorre(const QString& sql, const QVariantList& valores,
                          const std::function<void(const QSqlQuery&)>& porLinha)
{
    QSqlQuery& q = preparada(sql);
    for (qsizetype i = 0; i < valores.size(); ++i)
        q.bindValue(int(i), valores[i]);
    // A statement left open would hold the read lock.
    struct Solta {
        QSqlQuery& q;
        ~Solta() { q.finish(); }
    } solta{q};
    if (!q.exec())
        falhaSql(diretorio_, q);
    while (q.next())
        porLinha(q);
}

qint64 BancoDados::mudancas() const
{
    return sqlite_ ? qint64(sqlite3_total_changes64(sqlite_)) : -1;
}

void BancoDados::finalizaLidas()
{
    for (auto& [sql, st] : lidas_)
        sqlite3_finalize(st);
    lidas_.clear();
}

namespace {

// Binds a value the way the Qt driver binds it: null (also a null text) as
// NULL, integers and reals as numbers, bytes as a blob, anything else as
// its text.
int ligaValor(sqlite3_stmt* st, int i, const QVariant& v)
{
    if (v.isNull())
        return sqlite3_bind_null(st, i);
    switch (v.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        if (b.isNull())
            return sqlite3_bind_null(st, i);
        return sqlite3_bind_blob(st, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
    }
    case QMetaType::Int:
    case QMetaType::Bool:
        return sqlite3_bind_int(st, i, v.toInt());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(st, i, v.toDouble());
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return sqlite3_bind_int64(st, i, v.toLongLong());
    default: {
        const QString t = v.toString();
        if (t.isNull())
            return sqlite3_bind_null(st, i);
        const QByteArray u = t.toUtf8();
        return sqlite3_bind_text(st, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    }
    }
}

} // namespace

void BancoDados::leLinhas(const QString& sql, const QVariantList& valores,
                          const std::function<void(sqlite3_stmt*)>& porLinha)
{
    const auto falha = [this] {
        throw ErroBanco(QStringLiteral("Erro no banco de dados %1: %2")
                            .arg(caminhoBanco(diretorio_), QString::fromUtf8(sqlite3_errmsg(sqlite_)).trimmed()));
    };
    if (!sqlite_)
        throw ErroBanco(QStringLiteral("Erro no banco de dados %1: conexão indisponível").arg(caminhoBanco(diretorio_)));
    // Bounded like the QSqlQuery ones.
    constexpr size_t kMaximoLidas = 200;
    auto it = lidas_.find(sql);
    if (it == lidas_.end()) {
        if (lidas_.size() >= kMaximoLidas)
            finalizaLidas();
        const QByteArray texto = sql.toUtf8();
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v3(sqlite_, texto.constData(), int(texto.size()), SQLITE_PREPARE_PERSISTENT, &st, nullptr)
            != SQLITE_OK) {
            sqlite3_finalize(st);
            falha();
        }
        it = lidas_.emplace(sql, st).first;
    }
    sqlite3_stmt* st = it->second;
    // A statement left open would hold the read lock.
    struct Solta {
        sqlite3_stmt* st;
        ~Solta()
        {
            sqlite3_reset(st);
            sqlite3_clear_bindings(st);
        }
    } solta{st};
    for (qsizetype i = 0; i < valores.size(); ++i)
        if (ligaValor(st, int(i) + 1, valores[i]) != SQLITE_OK)
            falha();
    for (;;) {
        const int r = sqlite3_step(st);
        if (r == SQLITE_DONE)
            return;
        if (r != SQLITE_ROW)
            falha();
        porLinha(st);
    }
}

void BancoDados::executaPreparada(const QString& sql)
{
    percorre(sql, {}, [](const QSqlQuery&) {});
}

quint64 BancoDados::geracao()
{
    // Inside a transaction no other process can commit: BEGIN IMMEDIATE
    // holds the write lock, a read transaction the shared lock that any
    // commit waits for (the database keeps a rollback journal). One look
    // at its start is enough.
    if (nivel_ > 0 && versaoConferidaNaTransacao_)
        return contador_;
    percorre(QStringLiteral("PRAGMA data_version"), {}, [this](const QSqlQuery& q) {
        const qint64 v = q.value(0).toLongLong();
        if (v != versaoDados_) {
            versaoDados_ = v;
            ++contador_;
        }
    });
    versaoConferidaNaTransacao_ = nivel_ > 0;
    return contador_;
}

int BancoDados::iniciaTransacao(bool leitura)
{
    if (nivel_ > 0) {
        executaPreparada(QStringLiteral("SAVEPOINT nivel%1").arg(nivel_ + 1));
        return ++nivel_;
    }
    // IMMEDIATE takes the write lock at once, so a busy database fails here
    // rather than halfway through the work.
    executaPreparada(leitura ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
    versaoConferidaNaTransacao_ = false;
    ++nivel_;
    if (leitura) {
        // A deferred transaction reads nothing until its first statement:
        // the version check is that statement, so the shared lock (and the
        // snapshot every later read sees) is taken here.
        try {
            geracao();
        } catch (const ErroZelt&) {
            --nivel_;
            QSqlQuery(QStringLiteral("ROLLBACK"), conexao());
            throw;
        }
    }
    return nivel_;
}

void BancoDados::confirmaTransacao(int nivel)
{
    Q_ASSERT(nivel == nivel_);
    executaPreparada(nivel == 1 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE nivel%1").arg(nivel));
    --nivel_;
}

void BancoDados::desfazTransacao(int nivel)
{
    Q_ASSERT(nivel == nivel_);
    --nivel_;
    // Rows the table objects read may be gone now: make them read again.
    registraEscrita();
    if (nivel == 1) {
        executaPreparada(QStringLiteral("ROLLBACK"));
        return;
    }
    executaPreparada(QStringLiteral("ROLLBACK TO nivel%1").arg(nivel));
    executaPreparada(QStringLiteral("RELEASE nivel%1").arg(nivel));
}
