/*
 * Maps a statement kind code to its table name and section title, and checks one section item by
 * item. For each item, VerificaItem builds the check object that matches the kind and hands it the
 * section's running issue count. The count comes back updated and carries on to the next item.
 * Fecha passes the final count to FechaSecao, so it belongs after the last item.
 */
#include "verify/SecaoDemonstrativos.h"

#include "verify/LinhasPendencia.h"
#include "verify/TChecagemImovel.h"
#include "verify/TChecagemParticipacao.h"
#include "verify/TPendencias.h"

#include <memory>

namespace {

struct Especie {
    const char16_t* natureza;
    const char16_t* tabela;
    const char16_t* titulo;
};

constexpr Especie kEspecies[] = {
    {u"1", u"GC_IMOVE", u"BENS IMÓVEIS"},
    {u"2", u"GC_BMOVE", u"BENS MÓVEIS"},
    {u"3", u"GC_PARTI", u"PARTICIPAÇÕES SOCIETÁRIAS"},
};

// Linear search over the three kinds. Any other text, empty included, gives null, which TituloDa
// and TabelaDa turn into an empty string.
const Especie* EspecieDa(const QString& natureza)
{
    for (const Especie& e : kEspecies)
        if (natureza == e.natureza)
            return &e;
    return nullptr;
}

QString TituloDa(const QString& natureza)
{
    const Especie* e = EspecieDa(natureza);
    return e ? QString::fromUtf16(e->titulo) : QString();
}

}  // namespace

SecaoDemonstrativos::SecaoDemonstrativos(TPendencias& pendencias, const QString& natureza)
    : pendencias_(pendencias), titulo_(TituloDa(natureza)), tabelas_(pendencias.Cpf(), natureza)
{ }

bool SecaoDemonstrativos::NaturezaValida(const QString& natureza) { return EspecieDa(natureza) != nullptr; }

QString SecaoDemonstrativos::TabelaDa(const QString& natureza)
{
    const Especie* e = EspecieDa(natureza);
    return e ? QString::fromUtf16(e->tabela) : QString();
}

bool SecaoDemonstrativos::VerificaItem(TTabela& item)
{
    std::unique_ptr<TChecagemItem> checagem;
    // Only "1" and "2" are tested here, so every other kind text gets the participation checks.
    if (Natureza() == u"1")
        checagem = std::make_unique<TChecagemImovel>(pendencias_, tabelas_, item, titulo_);
    else if (Natureza() == u"2")
        checagem = std::make_unique<TChecagemBem>(pendencias_, tabelas_, item, titulo_);
    else
        checagem = std::make_unique<TChecagemParticipacao>(pendencias_, tabelas_, item, titulo_);
    // The returned count replaces the section's own. The next item starts from it, so the issues
    // of earlier items stay counted for Fecha.
    contagem_ = checagem->Executa(contagem_);
    return pendencias_.Continua();
}

void SecaoDemonstrativos::Fecha() { FechaSecao(pendencias_, contagem_, titulo_); }
