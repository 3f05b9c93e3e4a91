/*
 * Keeps one enabled flag per grid row, up to 64 rows. Every real change of a flag emits the grid's
 * mudou signal so the grid redraws. SelecionaPrimeiraLinha picks column 5 or column 1 by the
 * grid's tag.
 */
#include "editors/TControlaLinhas.h"

#include "editors/GradePrazo.h"

TControlaLinhas::TControlaLinhas(GradePrazo& grade) : grade_(grade) { }

QString TControlaLinhas::NomeGrade() const { return grade_.objectName(); }

void TControlaLinhas::Define(int linha, bool habilitada)
{
    // Out-of-range rows and settings that change nothing return without emitting, so enabling an
    // already enabled row causes no redraw.
    if (linha < 0 || linha >= int(habilitadas_.size()) || habilitadas_[linha] == habilitada)
        return;
    habilitadas_[linha] = habilitada;
    Q_EMIT grade_.mudou();
}

void TControlaLinhas::HabilitaLinha(int linha) { Define(linha, true); }

void TControlaLinhas::DesabilitaLinha(int linha) { Define(linha, false); }

bool TControlaLinhas::LinhaHabilitada(int linha) const
{
    return linha >= 0 && linha < int(habilitadas_.size()) && habilitadas_[linha];
}

void TControlaLinhas::SelecionaPrimeiraLinha()
{
    const int coluna = grade_.Tag() == GradePrazo::kTagAplicacaoTotal ? 5 : 1;
    // The loop runs up to Linhas() inclusive. With no enabled row the selection is left as it was.
    for (int linha = 0; linha <= grade_.Linhas(); ++linha)
        if (LinhaHabilitada(linha)) {
            grade_.Seleciona(linha, coluna);
            return;
        }
}
