#pragma once
// The data grid where only some cells of a row take input and the cursor
// never rests on the others: which columns of the current row are enabled
// is asked of the owner (aoHabilitarCelula) at every step, so it can
// depend on the row's values. Keys, clicks and the moves of the table skip
// disabled cells and go on to the neighbouring rows; running off the last
// row appends one (MoveCellInsert) or goes back to the first. Disabled and
// calculated cells are drawn read-only.
#include "editors/janelas/TDBGrade.h"

#include <functional>

class TGCGrid : public TDBGrade {
    Q_OBJECT
public:
    explicit TGCGrid(QWidget* pai = nullptr);

    // OnCellEnabled: the column of the current row; habilitada starts true.
    std::function<void(int coluna, bool& habilitada)> aoHabilitarCelula;

    bool MoveCellInsert = true;

    bool CelulaHabilitada(int coluna) const;
    int PrimeiraColunaHabilitada() const;
    int UltimaColunaHabilitada() const;
    // -1 when `coluna` is already at or past the last (first) enabled column.
    int ProximaColunaHabilitada(int coluna) const;
    int ColunaHabilitadaAnterior(int coluna) const;

    // To the next (previous) enabled cell, over the rows as needed. A
    // search that passes both ends shows "Não existe célula habilitada."
    // and leaves the table on its first row.
    void AvancaCelula();
    void RecuaCelula();

    void TeclaNavegacao(int tecla, Qt::KeyboardModifiers modificadores) override;
    bool CelulaEditavel(int linha, int coluna) const override;
    TipoCelula TipoDaCelula(int linha, int coluna) const override;

Q_SIGNALS:
    // OnCellEnter: the cursor arrived on an enabled cell by navigation.
    void celulaEntrada();
    // OnCellExit: a navigation step is about to leave the current cell.
    void celulaSaida();

protected:
    void CliqueCelula(int linha, int coluna) override;

private:
    bool habilitadaNaLinha(int linha, int coluna) const;
    void entra(int coluna);
    void desiste();
    // After a base step: stay on an enabled column, else the nearest one.
    void ajustaAposPasso(int tecla);
};
