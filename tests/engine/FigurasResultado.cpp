/*
 * Turns a result object into a name-to-number map and compares such maps within half a cent.
 * FigurasDe reads the getters common to TResultadosItem, then adds the extra fields of the
 * concrete kind found by dynamic_cast. An object of none of the three kinds yields only the common
 * figures. ConfereFiguras walks only the expected keys, so figures a case does not state are never
 * checked.
 */
#include "FigurasResultado.h"

#include "engine/TResultadosItemImovel.h"
#include "engine/TResultadosItemMovel.h"
#include "engine/TResultadosItemParticipacao.h"

#include <gtest/gtest.h>

Figuras FigurasDe(const TResultadosItem& r)
{
    // Every getter result is stored as a double; boolean flags therefore become 0 or 1.
    Figuras f{
        {"Aliquota", r.ObtemAliquota()},
        {"AnoAlienacao", r.ObtemAnoAlienacao()},
        {"Isento", r.ObtemIsento()},
        {"APrazo", r.ObtemAPrazo()},
        {"ValorAlienacao", r.ObtemValorAlienacao()},
        {"CustoAquisicao", r.ObtemCustoAquisicao()},
        {"GanhoCapital", r.ObtemGanhoCapital()},
        {"GanhoRecebido", r.ObtemGanhoRecebido()},
        {"GanhoNaoAplicado", r.ObtemGanhoNaoAplicado()},
        {"GanhoTributavel", r.ObtemGanhoTributavel()},
        {"ImpostoDevido", r.ObtemImpostoDevido()},
        {"ImpostoAposAplicacao", r.ObtemImpostoAposAplicacao()},
        {"ImpostoPago", r.ObtemImpostoPago()},
    };
    // The casts are tried in this order and only the first match adds fields.
    if (auto* i = dynamic_cast<const TResultadosItemImovel*>(&r)) {
        f.insert({
            {"Permuta", i->ObtemPermuta()},
            {"CustoInformado", i->ObtemCustoInformado()},
            {"CustoTorna", i->ObtemCustoTorna()},
            {"IsentoUnicoImovel", i->ObtemIsentoUnicoImovel()},
            {"AnoAquisicao", i->ObtemAnoAquisicao()},
            {"ReducaoSemDesdobramento", i->ObtemReducaoSemDesdobramento()},
            {"IsentoAplicacao", i->ObtemIsentoAplicacao()},
            {"PercentualReducao", i->ObtemPercentualReducao()},
            {"ValorReducao", i->ObtemValorReducao()},
            {"Resultado2", i->ObtemResultado2()},
            {"PercentualFR1", i->ObtemPercentualFR1()},
            {"ValorFR1", i->ObtemValorFR1()},
            {"Resultado3", i->ObtemResultado3()},
            {"PercentualFR2", i->ObtemPercentualFR2()},
            {"ValorFR2", i->ObtemValorFR2()},
            {"Resultado4", i->ObtemResultado4()},
            {"ValorAplicado", i->ObtemValorAplicado()},
            {"PercentualAplicado", i->ObtemPercentualAplicado()},
            {"GanhoAposAplicacao", i->ObtemGanhoAposAplicacao()},
        });
    } else if (auto* m = dynamic_cast<const TResultadosItemMovel*>(&r)) {
        // The movable kind reuses the key CustoInformado, so an expected table written with that
        // name fits both kinds.
        f.insert("CustoInformado", m->ObtemCustoInformado());
    } else if (auto* p = dynamic_cast<const TResultadosItemParticipacao*>(&r)) {
        f.insert("ImpostoRetidoFonte", p->ObtemImpostoRetidoFonte());
        f.insert("ImpostoAposCompensacao", p->ObtemImpostoAposCompensacao());
    }
    return f;
}

void ConfereFiguras(const Figuras& obtidas, const Figuras& esperadas, const QString& contexto)
{
    for (auto it = esperadas.cbegin(); it != esperadas.cend(); ++it) {
        // ASSERT_TRUE returns from this helper on a missing key, so expected figures after it go
        // unchecked in this call.
        ASSERT_TRUE(obtidas.contains(it.key())) << qPrintable(contexto) << ": " << qPrintable(it.key());
        // Absolute tolerance: an expected 6545.371 accepts any value from 6545.366 to 6545.376.
        EXPECT_NEAR(obtidas.value(it.key()), it.value(), 0.005) << qPrintable(contexto) << ": " << qPrintable(it.key());
    }
}
