#include "store/BancoDados.h"

#include "store/ErroBanco.h"
#include "store/Esquema.h"
#include "store/OrdemNomes.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QUrl>
#include <algorithm>
#include <cstring>
#include <sqlite3.h>

namespace {

QHash<QString, std::weak_ptr<BancoDados>>& abertos()
{
    static QHash<QString, std::weak_ptr<BancoDados>> mapa;
    return mapa;
}

[[noreturn]] void falhaSql(const QString& diretorio, const ConsultaSqlite& q)
{
    throw ErroBanco(
        QStringLiteral("Erro no banco de dados %1: %2").arg(BancoDados::caminhoBanco(diretorio), q.textoErro()));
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
    return QStringLiteral("A pasta de dados %1 não tem o banco de dados %2")
        .arg(nome, QLatin1String(BancoDados::kNomeArquivo));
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
    case QMetaType::Bool: return Classe::Numero;
    case QMetaType::QByteArray: return Classe::Blob;
    default: return Classe::Texto;
    }
}

bool ehInteiro(const QVariant& v) { return v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float; }

template <class T> int sinal(T a, T b) { return (a > b) - (a < b); }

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

}  // namespace

int BancoDados::comparaNaOrdem(const QVariant& a, const QVariant& b)
{
    const Classe ca = classeDe(a);
    const Classe cb = classeDe(b);
    if (ca != cb)
        return sinal(int(ca), int(cb));
    switch (ca) {
    case Classe::Nula: return 0;
    case Classe::Numero: return comparaNumeros(a, b);
    case Classe::Texto: return comparaTextos(a.toString(), b.toString());
    case Classe::Blob: return comparaBlobs(a.toByteArray(), b.toByteArray());
    }
    return 0;
}

int BancoDados::comparaNaOrdem(const QVariant& a, const QVariant& b, bool nomes)
{
    if (nomes && classeDe(a) == Classe::Texto && classeDe(b) == Classe::Texto)
        return ComparaNomes(a.toString(), b.toString());
    return comparaNaOrdem(a, b);
}

QString BancoDados::caminhoBanco(const QString& diretorio) { return QDir(diretorio).filePath(kNomeArquivo); }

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

    // mode=rw, and no SQLITE_OPEN_CREATE: a missing database is never made here.
    // A connection serves the one thread that opened it, so SQLite need not
    // lock it at every call (a lock and an unlock per column read).
    const QByteArray uri = "file://" + QUrl::toPercentEncoding(caminho, "/") + "?mode=rw";
    sqlite3* sqlite = nullptr;
    const int aberto = sqlite3_open_v2(uri.constData(), &sqlite,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (aberto != SQLITE_OK) {
        const QString erro = TextoErroSqlite(sqlite, aberto);
        sqlite3_close(sqlite);
        throw ErroBanco(QStringLiteral("Não foi possível abrir o banco de dados %1: %2").arg(caminho, erro));
    }
    sqlite3_extended_result_codes(sqlite, 1);
    sqlite3_busy_timeout(sqlite, 5000);
    // The names' order, which every list of people's names reads.
    if (!RegistraColacaoNomes(sqlite)) {
        sqlite3_close(sqlite);
        throw ErroBanco(QStringLiteral("Não foi possível preparar o banco de dados %1: a ordem dos nomes não "
                                       "pôde ser definida")
                            .arg(caminho));
    }
    std::shared_ptr<BancoDados> banco(new BancoDados(chave, sqlite));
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

BancoDados::BancoDados(QString diretorio, sqlite3* sqlite) : diretorio_(std::move(diretorio)), sqlite_(sqlite) { }

BancoDados::~BancoDados()
{
    auto& mapa = abertos();
    auto it = mapa.find(diretorio_);
    if (it != mapa.end() && it->expired())
        mapa.erase(it);
    // Every statement of the connection is one of these: the ones executa
    // returned hold the connection while they live.
    preparadas_.clear();
    if (nivel_ > 0)
        desfazAberta();
    if (sqlite3_close(sqlite_) != SQLITE_OK)
        sqlite3_close_v2(sqlite_);  // closes when the last statement goes
}

void BancoDados::desfazAberta() { sqlite3_exec(sqlite_, "ROLLBACK", nullptr, nullptr, nullptr); }

void BancoDados::configura()
{
    const QString caminho = caminhoBanco(diretorio_);
    ConsultaSqlite versao(sqlite_);
    if (!versao.prepara(QStringLiteral("PRAGMA user_version")) || !versao.executa() || !versao.proxima())
        throw ErroBanco(
            QStringLiteral("Não foi possível ler o banco de dados %1: %2").arg(caminho, versao.textoErro()));
    const int v = versao.valor(0).toInt();
    versao.termina();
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

bool BancoDados::existeTabela(const QString& nome) const
{
    if (tabelasVistas_.contains(nome))
        return true;
    ConsultaSqlite q = executa(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"), {nome});
    if (!q.proxima())
        return false;
    tabelasVistas_.insert(nome);
    return true;
}

ConsultaSqlite BancoDados::executa(const QString& sql, const QVariantList& valores) const
{
    ConsultaSqlite q(sqlite_, shared_from_this());
    if (!q.prepara(sql) || !q.liga(valores) || !q.executa())
        falhaSql(diretorio_, q);
    return q;
}

ConsultaSqlite& BancoDados::preparada(const QString& sql)
{
    // Bounded: the statements come from a handful of tables, filters and orders.
    constexpr size_t kMaximoPreparadas = 400;
    auto it = preparadas_.find(sql);
    if (it == preparadas_.end()) {
        if (preparadas_.size() >= kMaximoPreparadas)
            preparadas_.clear();
        auto q = std::make_unique<ConsultaSqlite>(sqlite_);
        if (!q->prepara(sql, true))
            falhaSql(diretorio_, *q);
        it = preparadas_.emplace(sql, std::move(q)).first;
    }
    return *it->second;
}

void BancoDados::percorre(const QString& sql, const QVariantList& valores,
                          const std::function<void(const ConsultaSqlite&)>& porLinha)
{
    ConsultaSqlite& q = preparada(sql);
    // A statement left open would hold the read lock.
    struct Solta {
        ConsultaSqlite& q;
        ~Solta() { q.termina(); }
    } solta{q};
    if (!q.liga(valores) || !q.executa())
        falhaSql(diretorio_, q);
    while (q.proxima())
        porLinha(q);
    if (q.falhou())
        falhaSql(diretorio_, q);
}

void BancoDados::leLinhas(const QString& sql, const QVariantList& valores,
                          const std::function<void(sqlite3_stmt*)>& porLinha)
{
    percorre(sql, valores, [&porLinha](const ConsultaSqlite& q) { porLinha(q.comando()); });
}

qint64 BancoDados::mudancas() const { return sqlite_ ? qint64(sqlite3_total_changes64(sqlite_)) : -1; }

void BancoDados::executaPreparada(const QString& sql)
{
    percorre(sql, {}, [](const ConsultaSqlite&) {});
}

quint64 BancoDados::geracao()
{
    // Inside a transaction no other process can commit: BEGIN IMMEDIATE
    // holds the write lock, a read transaction the shared lock that any
    // commit waits for (the database keeps a rollback journal). One look
    // at its start is enough.
    if (nivel_ > 0 && versaoConferidaNaTransacao_)
        return contador_;
    percorre(QStringLiteral("PRAGMA data_version"), {}, [this](const ConsultaSqlite& q) {
        const qint64 v = q.valor(0).toLongLong();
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
            desfazAberta();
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
