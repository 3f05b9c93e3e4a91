/*
 * Finds the JSON reference cases in ZELT_CASOS_DIR, reads one as a JSON object and loads its
 * "tables" rows into the data directory.
 */
#include "LeituraCasos.h"

#include "DadosTeste.h"
#include "shell/Configuracao.h"
#include "store/Transacao.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

QString ArquivoCaso(const QString& nome)
{
    return QStringLiteral(ZELT_CASOS_DIR) + QLatin1Char('/') + nome;
}

std::vector<std::string> ArquivosCasos()
{
    std::vector<std::string> nomes;
    // Only files, sorted by name, so the order of parameterized cases stays stable.
    for (const QString& n : QDir(QStringLiteral(ZELT_CASOS_DIR)).entryList({"*.json"}, QDir::Files, QDir::Name))
        nomes.push_back(n.toStdString());
    return nomes;
}

QJsonObject LeCaso(const QString& arquivo)
{
    QFile f(ArquivoCaso(arquivo));
    // An unreadable file gives an empty object. Unparsable JSON also ends up empty through
    // object(), and the caller checks for that.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

void CarregaTabelas(const QJsonObject& tabelas)
{
    // All rows of all tables are inserted within one Transacao, which confirma commits after the
    // last table.
    Transacao transacao(DiretorioDados());
    for (auto t = tabelas.begin(); t != tabelas.end(); ++t)
        for (const QJsonValue& linha : t.value().toArray())
            InsereLinha(t.key(), linha.toObject().toVariantMap());
    transacao.confirma();
}
