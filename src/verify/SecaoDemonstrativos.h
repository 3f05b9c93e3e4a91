#pragma once
// One statement section of the run, fed item by item: the checks of every
// item of one kind, in the order they come, and the OK line of a section
// that found nothing.
#include "verify/TTabelasVerificacao.h"

#include <QString>

class TPendencias;

class SecaoDemonstrativos {
public:
    // `natureza` "1" real estate ("BENS IMÓVEIS"), "2" movable goods ("BENS
    // MÓVEIS"), "3" share participations ("PARTICIPAÇÕES SOCIETÁRIAS"); the
    // kind's tables open as TTabelasVerificacao says.
    SecaoDemonstrativos(TPendencias& pendencias, const QString& natureza);
    SecaoDemonstrativos(const SecaoDemonstrativos&) = delete;
    SecaoDemonstrativos& operator=(const SecaoDemonstrativos&) = delete;

    // True for "1", "2" and "3".
    static bool NaturezaValida(const QString& natureza);
    // The kind's own table ("GC_IMOVE"...); empty for no kind.
    static QString TabelaDa(const QString& natureza);

    const QString& Natureza() const { return tabelas_.Natureza(); }
    // Where the checks read the item's other tables; an item loaded
    // elsewhere lends its own (UsaTabelasDoItem) before VerificaItem.
    TTabelasVerificacao& Tabelas() { return tabelas_; }

    // Checks the item `item` stands on (a row of the kind's table); false
    // once the run was stopped, by the user or by a failure.
    bool VerificaItem(TTabela& item);
    // The OK line when no item had an issue.
    void Fecha();

private:
    TPendencias& pendencias_;
    QString titulo_;
    TTabelasVerificacao tabelas_;
    int contagem_ = 0;
};
