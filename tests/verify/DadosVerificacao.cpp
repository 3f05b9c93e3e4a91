/*
 * Builds taxpayer and item rows for the verification tests. Each item helper layers shared valid
 * field maps with Com, later maps winning and the caller's `campos` last. It then inserts the row
 * for kCpfTeste through InsereImovel, InsereMovel, InsereParticipacao or InsereLinha.
 */
#include "DadosVerificacao.h"

#include "DadosTeste.h"

// `base` is taken by value, so the caller's map is untouched. Each key of `campos` replaces or
// adds. Example: Com({A:1}, {A:2, B:3}) gives {A:2, B:3}.
QVariantMap Com(QVariantMap base, const QVariantMap& campos)
{
    for (auto it = campos.cbegin(); it != campos.cend(); ++it)
        base[it.key()] = it.value();
    return base;
}

namespace {

const QVariantMap kAdquirente = {{"NR_ADQUIR", "52998224725"}, {"NM_ADQUIR", "JOAO PEREIRA"}};
const QVariantMap kValores = {{"VR_ALIEN", 300000.0}, {"VR_PAGO", 100000.0}};

}  // namespace

void InsereContribuinte(const QString& cpf, const QString& nome)
{
    InsereLinha(QStringLiteral("CONTRIBU"), {{"NR_CPF", cpf}, {"NM_NOME", nome}});
}

void ImovelCorreto(const QString& item, const QVariantMap& campos)
{
    const QVariantMap endereco = {{"NM_LOGRA", "RUA DAS FLORES"}, {"NR_NUMERO", "100"}, {"NR_CEP", "01310100"},
                                  {"NM_MUNICIP", "SAO PAULO"},    {"SG_UF", "SP"},      {"TX_BEM", "CASA"}};
    // Merge order: buyer, then values, then address, then `campos`, so the caller can override any
    // field.
    InsereImovel(kCpfTeste, item, Com(Com(Com(kAdquirente, kValores), endereco), campos));
}

void MovelCorreto(const QString& item, const QVariantMap& campos)
{
    // A movable item takes the buyer and values but only TX_BEM, with no address.
    InsereMovel(kCpfTeste, item, Com(Com(Com(kAdquirente, kValores), {{"TX_BEM", "CARRO"}}), campos));
}

void ParticipacaoCorreta(const QString& item, const QVariantMap& campos, bool comQuota)
{
    const QVariantMap sociedade = {{"NM_SOC", "EMPRESA LTDA"},
                                   {"NR_SOC", "11222333000181"},
                                   {"NM_CIDADE", "RECIFE"},
                                   {"SG_UF", "PE"},
                                   {"VR_ALIEN", 50000.0}};
    // No kValores here; `sociedade` brings its own VR_ALIEN.
    InsereParticipacao(kCpfTeste, item, Com(Com(kAdquirente, sociedade), campos));
    // The quota row shares the participation's CPF and item and takes order 1.
    if (comQuota)
        InsereLinha(QStringLiteral("GC_QUOTA"),
                    {{"NR_CPF", kCpfTeste},
                     {"NR_ITEM", item},
                     {"NR_ORDEM", 1},
                     {"CD_ESPECIE", 1},
                     {"QT_ALIEN", 100},
                     {"VR_PONDER", 10.0}});
}

void InsereParcelaCusto(const QString& item, const QString& ano, double valor)
{
    // The year is stored as given, as text.
    InsereLinha(QStringLiteral("GC_REDUC"),
                {{"NR_CPF", kCpfTeste}, {"NR_ITEM", item}, {"NR_ANO", ano}, {"VR_PARCELA", valor}});
}
