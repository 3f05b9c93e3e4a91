#pragma once
// The row controller of a month grid: which month rows may be typed in.
// Only January to December are ever enabled; which of them depends on the
// alienation date (HabilitaMesesPrazo).
#include <QString>
#include <array>

class GradePrazo;

class TControlaLinhas {
public:
    explicit TControlaLinhas(GradePrazo& grade);

    GradePrazo& Grade() const { return grade_; }
    QString NomeGrade() const;

    // Rows outside 0..63 are ignored (and read as disabled).
    void HabilitaLinha(int linha);
    void DesabilitaLinha(int linha);
    bool LinhaHabilitada(int linha) const;

    // Puts the grid's selection on the first enabled row: in the received
    // value, or in the tax paid when the gain was wholly reinvested (the
    // only cell left to type then).
    void SelecionaPrimeiraLinha();

private:
    void Define(int linha, bool habilitada);

    GradePrazo& grade_;
    std::array<bool, 64> habilitadas_{};
};
