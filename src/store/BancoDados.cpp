#include "store/BancoDados.h"

#include "store/ErroBanco.h"
#include "store/Esquema.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QUrl>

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

} // namespace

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
    const QString chave = chaveDiretorio(diretorio);
    if (auto existente = abertos().value(chave).lock())
        return existente;

    const QString caminho = caminhoBanco(chave);
    if (!QFileInfo(caminho).isFile())
        throw ErroBanco(QStringLiteral("Banco de dados não encontrado: %1").arg(caminho));

    static int sequencia = 0;
    const QString nomeConexao = QStringLiteral("zelt2010-banco-%1").arg(++sequencia);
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
    }
    std::shared_ptr<BancoDados> banco(new BancoDados(chave, nomeConexao));
    banco->configura();  // throws; the destructor then closes the connection
    abertos().insert(chave, banco);
    return banco;
}

BancoDados::BancoDados(QString diretorio, QString nomeConexao)
    : diretorio_(std::move(diretorio)), nomeConexao_(std::move(nomeConexao))
{
}

BancoDados::~BancoDados()
{
    auto& mapa = abertos();
    auto it = mapa.find(diretorio_);
    if (it != mapa.end() && it->expired())
        mapa.erase(it);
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
    // A posted row must be on disk when the commit returns.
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
    QSqlQuery q = executa(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"),
                          {nome});
    return q.next();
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
        throw ErroBanco(QStringLiteral("Erro no banco de dados %1: %2")
                            .arg(caminhoBanco(diretorio_), textoErro(q.lastError())));
    return q;
}

quint64 BancoDados::geracao()
{
    QSqlQuery q = executa(QStringLiteral("PRAGMA data_version"));
    if (q.next()) {
        const qint64 v = q.value(0).toLongLong();
        if (v != versaoDados_) {
            versaoDados_ = v;
            ++contador_;
        }
    }
    return contador_;
}

int BancoDados::iniciaTransacao()
{
    // IMMEDIATE takes the write lock at once, so a busy database fails here
    // rather than halfway through the work.
    executa(nivel_ == 0 ? QStringLiteral("BEGIN IMMEDIATE")
                        : QStringLiteral("SAVEPOINT nivel%1").arg(nivel_ + 1));
    return ++nivel_;
}

void BancoDados::confirmaTransacao(int nivel)
{
    Q_ASSERT(nivel == nivel_);
    executa(nivel == 1 ? QStringLiteral("COMMIT") : QStringLiteral("RELEASE nivel%1").arg(nivel));
    --nivel_;
}

void BancoDados::desfazTransacao(int nivel)
{
    Q_ASSERT(nivel == nivel_);
    --nivel_;
    // Rows the table objects read may be gone now: make them read again.
    registraEscrita();
    if (nivel == 1) {
        executa(QStringLiteral("ROLLBACK"));
        return;
    }
    executa(QStringLiteral("ROLLBACK TO nivel%1").arg(nivel));
    executa(QStringLiteral("RELEASE nivel%1").arg(nivel));
}
