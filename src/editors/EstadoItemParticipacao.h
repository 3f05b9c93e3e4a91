#pragma once
// A loaded share-participation item (nature "3"): GC_PARTI, GC_QUOTA (with
// the cost of each row) and GC_ALIEN narrowed to it, the 8-column month
// grid in the variant of the kind of participation, and the figures of the
// participation editor's labels.
#include "editors/CodigoOuNome.h"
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
    // grid takes the variant of the new kind; then especieMudou.
    void EspecieMudou();
    // The kinds of share or quota the cost rows may name, by the kind of
    // participation: shares ("A") the codes up to 2, quotas ("Q") those
    // above 2, fund quotas ("F") code 3 alone. The reference table
    // (TbTabespar) is narrowed to them.
    void FiltraEspecies();
    // The kinds the reference table offers now, in its order, with their
    // names; the table is left on its first row.
    OpcoesCodigo EspeciesOferecidas();
    // "Espécies de participação societária: 1 - ...; 2 - ...." for the
    // cost page.
    QString TextoEspecies();
    // A cost row was written or deleted: the acquisition cost and the gain
    // are computed again, the current row stays current.
    void RecalculaCusto();
    // Shares ("A") show the withholding field and the tax after compensation.
    bool RetencaoVisivel() const;
    // The cost row being written has no kind: an empty one is dropped;
    // otherwise the user decides whether to drop it or stay on it (an
    // abort).
    void DescartaLinhaSemEspecie();

Q_SIGNALS:
    // The withholding is shown for shares only: the editor follows.
    void especieMudou();

protected:
    void Carrega() override;
    int PaginaPrazo() const override { return 3; }
    double PercentualGanho() override;
    TBens* Colecao() const override;

    // The company's CNPJ must be valid unless it is abroad (SG_UF "EX").
    QList<CampoExigido> CamposExigidos() const override;

    // Closing: a 2010 sale needs a cost row; an earlier year's sale keeps
    // neither cost rows nor cash taxes.
    QString PerguntaExclusao() const override;
    QString PerguntaValorAlienacao() const override;
    Fechamento ConfereOutrosValores() override;
    void LimpaDadosNaoUsados() override;
    QStringList ImpostosDoPrazo() const override;

private:
    QString Especie() const;
    void ApagaDadosDaEspecie();
    // Field events of the item row that keep the figures in step.
    void ImpostoPagoMudou();
    void ImpostoRetidoMudou();
};
