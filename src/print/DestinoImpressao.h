#pragma once
// Where the pages of a print run go. Every job (a taxpayer's statements,
// his DARF slips, a consolidation page) is first recorded; once complete,
// the destination sends it to its device: a printer, a PDF file, the print
// preview. A job that fails half-way is thrown away and never reaches
// paper, so an incomplete payment slip cannot look printed.
#include "print/TTelaGravada.h"

#include <QList>
#include <QString>
#include <memory>

// The printable area of the device the jobs are laid out for, in pixels.
struct GeometriaPagina {
    int largura = 5100;
    int altura = 6600;
    int resolucao = 600;

    bool operator==(const GeometriaPagina&) const = default;
};

enum class TipoTrabalho { Demonstrativo, Darf, Consolidacao };

class DestinoImpressao {
public:
    virtual ~DestinoImpressao() = default;

    virtual GeometriaPagina Geometria() const = 0;
    // The recording a new job is drawn on.
    virtual std::unique_ptr<TTelaGravada> NovaGravacao() const;
    // Sends a complete job of the taxpayer. False when the device failed;
    // the destination has told the user why.
    virtual bool Entrega(const QString& cpf, TipoTrabalho tipo, const TTelaGravada& paginas) = 0;
};

// Keeps every job: the print preview shows them, the tests read them.
class DestinoGravado : public DestinoImpressao {
public:
    struct Trabalho {
        QString cpf;
        TipoTrabalho tipo;
        TTelaGravada paginas;
    };

    explicit DestinoGravado(const GeometriaPagina& geometria = {});

    GeometriaPagina Geometria() const override { return geometria_; }
    bool Entrega(const QString& cpf, TipoTrabalho tipo, const TTelaGravada& paginas) override;

    const QList<Trabalho>& Trabalhos() const { return trabalhos_; }
    // Every job one after the other, each from a new page.
    void Reproduz(TTelaImpressao& destino) const;

private:
    GeometriaPagina geometria_;
    QList<Trabalho> trabalhos_;
};
