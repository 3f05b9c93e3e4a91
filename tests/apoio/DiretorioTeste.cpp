/*
 * Gives each test a temporary folder holding a data directory that is set as the program's, and
 * writes rows into that directory's tables. The constructor creates the data directory "dados".
 * trocaDados frees the engine's collections before switching, and the destructor frees them as
 * well.
 */
#include "DiretorioTeste.h"

#include "engine/Bens.h"
#include "shell/Configuracao.h"
#include "shell/Erros.h"
#include "store/CriacaoDados.h"
#include "store/Tabela.h"

#include <QDate>
#include <QDir>

DiretorioTeste::DiretorioTeste()
{
    if (!raiz_.isValid())
        throw ErroZelt(QStringLiteral("diretório temporário: ") + raiz_.errorString());
    trocaDados(QStringLiteral("dados"));
}

DiretorioTeste::~DiretorioTeste() { LiberaBens(); }

QString DiretorioTeste::trocaDados(const QString& nome)
{
    LiberaBens();
    dados_ = raiz_.filePath(nome);
    CriaDiretorioDados(dados_);
    DefineDiretorioDados(dados_);
    return dados_;
}

QString DiretorioTeste::caminho(const QString& nome) const { return raiz_.filePath(nome); }

QString DiretorioTeste::pasta(const QString& nome) const
{
    QDir(raiz_.path()).mkpath(nome);
    return raiz_.filePath(nome);
}

void InsereLinha(const QString& tabela, const QVariantMap& campos)
{
    TTabela t;
    t.defineNomeTabela(tabela);
    t.defineDiretorio(DiretorioDados());
    t.abreParaAcrescentar();
    t.acrescenta();
    for (auto it = campos.cbegin(); it != campos.cend(); ++it) {
        // Null values are skipped, which leaves the field as acrescenta left it.
        if (it.value().isNull())
            continue;
        TCampo& c = t.campo(it.key());
        // Only a text value for a date field is parsed as dd/MM/yyyy; a QDate or any other value
        // goes to defineValor unchanged.
        if (c.tipo() == TipoCampo::Data && it.value().typeId() == QMetaType::QString)
            c.defineData(QDate::fromString(it.value().toString(), QStringLiteral("dd/MM/yyyy")));
        else
            c.defineValor(it.value());
    }
    t.grava();
    t.fecha();
}
