/*
 * Finds and reads the JSON reference cases in the ZELT_CASOS_DIR folder, and loads their tables
 * into the data directory. A missing, unreadable or malformed file ends the whole test program
 * through FaltaCaso. So LeCaso only returns an object that parsed. CarregaTabelas opens its single
 * transaction on DiretorioDados().
 */
#include "LeituraCasos.h"

#include "DiretorioTeste.h"
#include "shell/Configuracao.h"
#include "store/Transacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace {

// A missing or unreadable reference file is a broken checkout, never a case
// to skip: stop the test program and say which path was looked for.
[[noreturn]] void FaltaCaso(const QString& caminho, const char* motivo)
{
    std::fprintf(stderr, "Reference taxpayer fixture %s: %s\n", motivo, qPrintable(caminho));
    std::fflush(stderr);
    std::abort();
}

}  // namespace

QString ArquivoCaso(const QString& nome)
{
    const QString caminho = QStringLiteral(ZELT_CASOS_DIR) + QLatin1Char('/') + nome;
    if (!QFileInfo(caminho).isFile())
        FaltaCaso(caminho, "missing");
    return caminho;
}

std::vector<std::string> ArquivosCasos()
{
    const QDir pasta(QStringLiteral(ZELT_CASOS_DIR));
    std::vector<std::string> nomes;
    // Only plain files matching *.json are taken, sorted by name, so the list of generated tests
    // keeps a stable order.
    for (const QString& n : pasta.entryList({"*.json"}, QDir::Files, QDir::Name))
        nomes.push_back(n.toStdString());
    if (nomes.empty())
        FaltaCaso(pasta.absolutePath() + "/*.json", "missing");
    return nomes;
}

std::string NomeTesteCaso(const std::string& arquivo)
{
    std::string nome = arquivo;
    // For example, "caso-01.json" becomes "caso_01_json". The unsigned char cast keeps isalnum
    // defined for bytes above 127.
    for (char& c : nome)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return nome;
}

QJsonObject LeCaso(const QString& arquivo)
{
    const QString caminho = ArquivoCaso(arquivo);
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        FaltaCaso(caminho, "unreadable");
    QJsonParseError erro{};
    const QJsonDocument documento = QJsonDocument::fromJson(f.readAll(), &erro);
    // A valid JSON array is refused too, because only an object is accepted.
    if (erro.error != QJsonParseError::NoError || !documento.isObject())
        FaltaCaso(caminho, "not a JSON object");
    return documento.object();
}

void CarregaTabelas(const QJsonObject& tabelas)
{
    Transacao transacao(DiretorioDados());
    for (auto t = tabelas.begin(); t != tabelas.end(); ++t)
        for (const QJsonValue& linha : t.value().toArray())
            InsereLinha(t.key(), linha.toObject().toVariantMap());
    // Confirmed once, after the rows of every table have been inserted.
    transacao.confirma();
}
