#pragma once
// A print run over taxpayers: for each one, the statements of the chosen
// items (with the consolidation page) or the DARF slips of the chosen
// items and months, as one job sent to the destination once complete.
// The engine's collections are made for each taxpayer and freed after it.
// Nothing here shows a window; the print dialog and the batch command
// drive it.
#include "print/SelecaoImpressao.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class DestinoImpressao;
class EstadoItem;
class TTrabalhoImpressao;

struct ResultadoImpressao {
    bool impresso = false;   // a page or slip was drawn and sent
    bool cancelado = false;  // the run was told to stop
    bool falhou = false;     // a job could not be drawn or sent
    QString erro;            // why a job could not be drawn: names the CPF and the item
    int contribuintes = 0;   // taxpayers asked for
    int entregues = 0;       // taxpayers whose whole job was sent
};

// What the user is told at the end of a run: "Fim de impressão." (with
// the folder of a run to PDF files), that the run was interrupted and how
// many taxpayers were printed, why nothing was printed, or the error that
// stopped it. Empty when the destination has already told why it failed.
QString MensagemFimImpressao(const ResultadoImpressao& resultado, bool darf, const QString& pastaPdf = {});

class TImpressao {
public:
    TImpressao(DestinoImpressao& destino, const SelecaoImpressao& selecao);

    // Asked before each taxpayer, kind and item (and each DARF): true
    // stops the run there. The print dialog lets its events run in it.
    std::function<bool()> interrompe;
    // Told when a page or a slip starts.
    std::function<void()> aoProgredir;

    ResultadoImpressao Executa(const QStringList& cpfs);
    // The consolidation page of one taxpayer, alone in its job.
    ResultadoImpressao ImprimeResumo(const QString& cpf);

    // Where the run is: the taxpayer, the page of his job, the share of
    // his items done (0 to 1), and which of the run's taxpayers he is.
    QString CpfAtual() const { return cpfAtual_; }
    int PaginaAtual() const;
    double Andamento() const;
    int ContribuinteAtual() const { return contribuinteAtual_; }
    int Contribuintes() const { return contribuintes_; }
    // "Contribuinte 12 de 50", for a run of more than one taxpayer.
    QString TextoContribuinte() const;

private:
    bool Interrompido(ResultadoImpressao& resultado);
    QStringList ItensDoTipo(const QString& cpf, int tipo) const;
    // Runs one step; a failure becomes the run's error, naming the
    // taxpayer and the item (`tipo` 0: the consolidation page; -1: the
    // taxpayer's own data).
    bool Protegido(ResultadoImpressao& resultado, int tipo, const QString& item, const std::function<void()>& passo);
    // Loads each chosen item, kind by kind, and hands it to `imprime`;
    // false when the run stopped on the way.
    bool PercorreItens(ResultadoImpressao& resultado, const std::function<void(EstadoItem&)>& imprime);
    void ImprimeAnexos(TTrabalhoImpressao& trabalho, ResultadoImpressao& resultado);
    void ImprimeDarfs(TTrabalhoImpressao& trabalho, ResultadoImpressao& resultado);
    void ImprimeDarfsDoItem(TTrabalhoImpressao& trabalho, EstadoItem& estado, ResultadoImpressao& resultado);
    // The chosen items of the taxpayer, kind by kind.
    void LeItens(const QString& cpf);

    DestinoImpressao& destino_;
    SelecaoImpressao selecao_;
    QString cpfAtual_;
    TTrabalhoImpressao* trabalho_ = nullptr;
    std::array<QStringList, 4> itens_;
    int itensTotal_ = 0;
    int itensFeitos_ = 0;
    int contribuinteAtual_ = 0;
    int contribuintes_ = 0;
};
