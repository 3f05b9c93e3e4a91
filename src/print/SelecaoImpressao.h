#pragma once
// What a print run prints for each taxpayer, as chosen in the print dialog
// or on the command line.
#include <QList>
#include <QStringList>
#include <array>
#include <optional>

struct SelecaoImpressao {
    // The DARF slips of the tax due instead of the statements.
    bool darf = false;
    // The item numbers ("01".."99") to print, by kind (index 1 real estate,
    // 2 movable goods, 3 participations). A kind without a list prints
    // every item the taxpayer has; an empty list prints none.
    std::array<std::optional<QStringList>, 4> itens;
    // The months of receipt (1..12) whose DARFs are printed; empty: all.
    QList<int> meses;
    // The consolidation page after each taxpayer's statements.
    bool consolidacao = true;

    bool MesSelecionado(int mes) const { return meses.isEmpty() || meses.contains(mes); }
};
