#pragma once
// The backup window: the taxpayers whose backup copies are to be written
// and the folder they go to. The copies hold the rows as stored; nothing is
// verified or computed first.
#include "records/janelas/TFoGravacaoContribuintes.h"

class TFoBackup : public TFoGravacaoContribuintes {
    Q_OBJECT
public:
    // Starts in the program's folder.
    explicit TFoBackup(QWidget* pai = nullptr);

protected:
    QString TextoDaLinha(const Contribuinte& contribuinte) const override;
    ResultadoGravacao Gravar(const QString& cpf) override;
};

// The introduction, then the backup window, both modal.
void CopiaSeguranca(QWidget* pai = nullptr);
