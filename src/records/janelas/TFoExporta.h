#pragma once
// The export window: the taxpayers whose export files are to be written
// and the folder they go to. Each chosen taxpayer is verified first, with
// the verification window; one with errors, or a verification the user
// stopped, is not written and stops the walk.
#include "records/janelas/TFoGravacaoContribuintes.h"

class TFoExporta : public TFoGravacaoContribuintes {
    Q_OBJECT
public:
    // Starts in the folder "exporta" beside the program when it exists.
    explicit TFoExporta(QWidget* pai = nullptr);

protected:
    QString TextoDaLinha(const Contribuinte& contribuinte) const override;
    ResultadoGravacao Gravar(const QString& cpf) override;
};

// With an empty CPF: the introduction, then the export window, both modal.
// With a CPF: that taxpayer's file, written without any window (as
// "SAVE CPF"). True when no file failed.
bool Exporta(const QString& cpf, QWidget* pai = nullptr);
