#pragma once
// Record type 99: the last line: counters of an export and the file hash (89 characters).
#include "records/TRegistroGeracao.h"

class TRegTrailler : public TRegistroGeracao {
public:
    static constexpr int kTipo = 99;
    static constexpr int kTamanho = 89;

    TRegTrailler(QIODevice& arquivo, qint64 posicao);
    void DefineCampos() override;
    // Adds one line of type `tipo` (16, 60..68) to its counter and to QT_TOTAL.
    void ContaLinha(int tipo);
    // The same for `quantidade` lines of the type at once.
    void ContaLinhas(int tipo, int quantidade);
    // Adds `quantidade` (1 unless given) to the counter field `campo`.
    void Incrementa(const QString& campo, int quantidade = 1);
};
