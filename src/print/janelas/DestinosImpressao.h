#pragma once
// Where pages go on this machine: the program's printer (one for the whole
// run of the program, whose choice and page setup last until it ends), a
// PDF file or the print preview. The drawing itself only knows the page
// surface.
#include "print/GravacaoPdf.h"

#include <QString>

class QPrinter;
class QWidget;

enum class SituacaoImpressao { Impresso, SemImpressora, Falhou };

inline constexpr const char* kTextoSemImpressora = "Não há impressora instalada no sistema. Impossível imprimir. ";
inline constexpr const char* kTextoImpressoraComProblemas = " Impressora com problemas ! Verifique, por favor. ";

// The printer (when there is one) takes `orientacao` while the object
// lives; its own orientation comes back afterwards.
class OrientacaoDuranteImpressao {
public:
    OrientacaoDuranteImpressao(QPrinter* impressora, QPageLayout::Orientation orientacao);
    ~OrientacaoDuranteImpressao();
    OrientacaoDuranteImpressao(const OrientacaoDuranteImpressao&) = delete;
    OrientacaoDuranteImpressao& operator=(const OrientacaoDuranteImpressao&) = delete;

private:
    QPrinter* impressora_;
    QPageLayout::Orientation anterior_ = QPageLayout::Portrait;
};

// The program's printer: the system's default one (the first when none is
// the default) the first time, portrait; null when the system has none.
QPrinter* ImpressoraPrograma();
// A printer is installed on this machine.
bool ImpressoraInstalada();

// The page setup of the program's printer ("Configurar impressora"); the
// warning about a missing printer when there is none.
void ConfiguraImpressora(QWidget* pai);

// On the program's printer. SemImpressora when the system has no printer.
SituacaoImpressao ImprimeNaImpressoraPadrao(const QString& titulo, const DesenhoImpressao& desenho);

// The pages in the print preview window, from which the user may print;
// the printer's orientation is `orientacao` while the preview is open.
void VisualizaImpressao(QWidget* pai, const QString& titulo, const DesenhoImpressao& desenho,
                        QPageLayout::Orientation orientacao = QPageLayout::Portrait);

// Each job to a printer as soon as it is complete, as a print job of its
// own; a job the printer refuses is reported to the user.
class DestinoImpressora : public DestinoImpressao {
public:
    explicit DestinoImpressora(QPrinter& impressora);

    GeometriaPagina Geometria() const override;
    bool Entrega(const QString& cpf, TipoTrabalho tipo, const TTelaGravada& paginas) override;

private:
    QPrinter& impressora_;
};

// Jobs kept, laid out for the page of a printer, to be shown together in
// the print preview once the run is over.
class DestinoVisualizacao : public DestinoGravado {
public:
    explicit DestinoVisualizacao(const GeometriaPagina& geometria);

    // The page of the program's printer, or of a default printer page
    // when the system has none.
    static GeometriaPagina GeometriaPadrao();

    // Shows every job kept; nothing when there is none.
    void Mostra(QWidget* pai, const QString& titulo);
};
