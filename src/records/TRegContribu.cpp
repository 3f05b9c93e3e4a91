/*
 * Defines the taxpayer record's fields and fills its totals from the calculation engine for the
 * record's CPF.
 */
#include "records/TRegContribu.h"

#include "engine/Bens.h"

TRegContribu::TRegContribu(QIODevice& arquivo, qint64 posicao) : TRegistroGeracao(arquivo, posicao)
{
    // The qualified call makes plain that this class's fields are defined at construction.
    TRegContribu::DefineCampos();
}

void TRegContribu::DefineCampos()
{
    // The base fields come first, so these follow them in the line.
    TRegistroGeracao::DefineCampos();
    AdicionaCampos({
        {"NM_NOME", "A60"},
        {"VR_EXCLUSIVO", "N13,2"},
        {"VR_PEQUENO", "N13,2"},
        {"VR_UNICOIMOVEL", "N13,2"},
        {"VR_REDUCAO", "N13,2"},
        {"VR_IMPOSTOPAGO", "N13,2"},
        {"NR_CONTROLE", "N10"},
    });
    AtribuiNumero(QStringLiteral("NR_REG"), kTipo);
}

void TRegContribu::CalculaDerivados()
{
    // NR_CPF must already hold the taxpayer's CPF, since every total is looked up by it.
    const QString cpf = LeTexto(QStringLiteral("NR_CPF"));
    AtribuiNumero(QStringLiteral("VR_EXCLUSIVO"), TotalTributavelGeral(cpf));
    AtribuiNumero(QStringLiteral("VR_PEQUENO"), TotalIsentoGeral(cpf));
    AtribuiNumero(QStringLiteral("VR_UNICOIMOVEL"), TotalIsentoUnicoImovel(cpf));
    AtribuiNumero(QStringLiteral("VR_REDUCAO"), TotalReducoesImoveis(cpf));
    AtribuiNumero(QStringLiteral("VR_IMPOSTOPAGO"), TotalImpostoPagoGeral(cpf));
}
