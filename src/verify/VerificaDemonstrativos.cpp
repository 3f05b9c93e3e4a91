#include "verify/VerificaDemonstrativos.h"

#include "store/AcessoTabelas.h"
#include "store/FiltroContribuinte.h"
#include "store/Tabela.h"
#include "verify/LinhasPendencia.h"
#include "verify/TChecagemImovel.h"
#include "verify/TChecagemParticipacao.h"
#include "verify/TPendencias.h"
#include "verify/TTabelasVerificacao.h"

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

std::unique_ptr<TChecagemItem> ChecagemDoItem(const QString& natureza, TPendencias& p, TTabelasVerificacao& t,
                                              TTabela& item, const QString& titulo)
{
    if (natureza == u"1")
        return std::make_unique<TChecagemImovel>(p, t, item, titulo);
    if (natureza == u"2")
        return std::make_unique<TChecagemBem>(p, t, item, titulo);
    return std::make_unique<TChecagemParticipacao>(p, t, item, titulo);
}

} // namespace

void VerificaDemonstrativos(TPendencias& pendencias, const QString& natureza)
{
    const Especie* especie = nullptr;
    for (const Especie& e : kEspecies)
        if (natureza == e.natureza)
            especie = &e;
    if (!especie)
        return;
    const QString titulo = QString::fromUtf16(especie->titulo);

    TTabela itens(QStringLiteral("TbItens"));
    AbreTabelaFiltrada(itens, QString::fromUtf16(especie->tabela), FiltroDoContribuinte(pendencias.Cpf()));
    if (itens.vazia())
        return;
    TTabelasVerificacao tabelas(pendencias.Cpf(), natureza);

    int contagem = 0;
    for (itens.primeiro(); !itens.fim(); itens.proximo()) {
        contagem = ChecagemDoItem(natureza, pendencias, tabelas, itens, titulo)->Executa(contagem);
        if (!pendencias.Continua())
            return;
    }
    FechaSecao(pendencias, contagem, titulo);
}
