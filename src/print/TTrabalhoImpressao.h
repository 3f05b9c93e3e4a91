#pragma once
// One print job of a taxpayer, opened when its first page is needed: the
// recording it is drawn on and the page layout over it.
#include "print/DestinoImpressao.h"

#include <QString>
#include <functional>
#include <memory>

class TPaginaImpressao;

class TTrabalhoImpressao {
public:
    // `nome` is the taxpayer's, for the heads and the DARF.
    TTrabalhoImpressao(DestinoImpressao& destino, TipoTrabalho tipo, const QString& cpf, const QString& nome);
    ~TTrabalhoImpressao();
    TTrabalhoImpressao(const TTrabalhoImpressao&) = delete;
    TTrabalhoImpressao& operator=(const TTrabalhoImpressao&) = delete;

    // The page the next statement or slip goes on: the job's first page,
    // or a new page after what the job already holds.
    TPaginaImpressao& ProximaFolha();
    bool Iniciado() const { return bool(gravacao_); }
    QString Cpf() const { return cpf_; }
    // The page being drawn; 0 before the job starts.
    int Pagina() const;

    // Hands the job to the destination when it holds pages (true when it
    // holds none); false when the device failed.
    bool Entrega();

    // Told when a page head is drawn.
    std::function<void()> aoIniciarPagina;

private:
    DestinoImpressao& destino_;
    TipoTrabalho tipo_;
    QString cpf_;
    QString nome_;
    std::unique_ptr<TTelaGravada> gravacao_;
    std::unique_ptr<TPaginaImpressao> pagina_;
};
