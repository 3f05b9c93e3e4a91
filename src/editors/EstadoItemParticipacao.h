#pragma once
// A loaded share-participation item (nature "3"): GC_PARTI, GC_QUOTA (with
// the cost of each row) and GC_ALIEN narrowed to it, the 8-column month
// grid in the variant of the kind of participation, and the figures of the
// participation editor's labels.
#include "editors/EstadoItem.h"

class TResultadosItemParticipacao;

class EstadoItemParticipacao : public EstadoItem {
    Q_OBJECT
public:
    explicit EstadoItemParticipacao(QObject* dono = nullptr);
    TTabela& TabelaValores() const override { return TabelaItem(); }
    void DescartaLinhasVazias() override;

    TResultadosItemParticipacao* ResultadoParticipacao() const;

    void MostraResultados() override;
    bool EhIsento() override;
    double RetornaIsentoPrazo() override;
    double RendimentoExclusivoVista() override;
    void PreparaPaginaPrazo() override;
    void PreparaPaginaCalculo() override;

    // Tax due less the tax withheld at source, never below 0.
    double RetornaImpDevidoAposCompensacao() const;
    // Recomputes and stores VR_IMP_DEV_APOS_COMP of the item row (left in
    // editing, as the editor leaves it) and refreshes its labels.
    void AtualizaImpostoAposCompensacao();
    // The grid's tag and the typing of the withholding column follow the
    // kind of participation (IN_ESPECIE).
    void DefineVarianteGrade();
    // The item has cost rows or receipts that a change of kind would delete.
    bool TemDadosDaEspecie();
    // The kind of participation changed: its cost rows and receipts go, the
    // typed months and the taxes of the item row are emptied, and the month
    // grid takes the variant of the new kind.
    void EspecieMudou();
    // Shares ("A") show the withholding field and the tax after compensation.
    bool RetencaoVisivel() const;
    // The cost row being written has no kind: an empty one is dropped;
    // otherwise the user decides whether to drop it or stay on it (an
    // abort).
    void DescartaLinhaSemEspecie();

protected:
    void Carrega() override;
    int PaginaPrazo() const override { return 3; }
    double PercentualGanho() override;
    TBens* Colecao() const override;

    // Closing: a 2010 sale needs a cost row; an earlier year's sale keeps
    // neither cost rows nor cash taxes.
    QString PerguntaExclusao() const override;
    QString PerguntaValorAlienacao() const override;
    Fechamento ConfereOutrosValores() override;
    void LimpaDadosNaoUsados() override;
    QStringList ImpostosDoPrazo() const override;

private:
    QString Especie() const;
    // Field events of the item row that keep the figures in step.
    void ImpostoPagoMudou();
    void ImpostoRetidoMudou();
};
