#pragma once
// The figures of a loaded item as numbers: every amount and percentage the
// editors' result labels show, as the item state took them from the
// engine's result object (cut to cents where the engine cuts them). The
// labels and the printed statements format them, each in their own way.
// A figure the kind has not is 0.

struct FigurasItem {
    // Computation of the gain. The sale value is the torna of an exchange.
    double valorAlienacao = 0;
    double custoAquisicao = 0;
    // Real estate: the cost set against the torna of an exchange.
    double custoTorna = 0;
    double ganhoCapital = 0;  // Resultado 1

    // Reduction of a real-estate gain: the law of 1988 (a whole
    // percentage) on the amount it applies to, then the factors FR1 and FR2
    // of the law of 2005, each with the result it leaves.
    double valorPassivelReducao = 0;
    double percentualReducao = 0;
    double valorReducao = 0;
    double resultado2 = 0;
    double percentualFR1 = 0;
    double valorFR1 = 0;
    double resultado3 = 0;
    double percentualFR2 = 0;
    double valorFR2 = 0;
    double resultado4 = 0;

    // The tax. A real-estate sale whose proceeds were partly reinvested in
    // residential property keeps the percentage reinvested, the gain left
    // after it (Resultado 5) and, as its tax due, the tax left after it.
    double ganhoTributavel = 0;
    double percentualAplicado = 0;
    double ganhoAposAplicacao = 0;
    double impostoDevido = 0;
    // Share participations: the tax due less the tax withheld at source.
    double impostoAposCompensacao = 0;

    // What goes to the yearly return, as the instalment page and the cash
    // page show it: exempt income, and income of exclusive taxation.
    double isentoPrazo = 0;
    double isentoVista = 0;
    double exclusivoPrazo = 0;
    double exclusivoVista = 0;
};
