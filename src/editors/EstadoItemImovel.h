#pragma once
// A loaded real-estate item (nature "1"): GC_IMOVE, GC_APURA, GC_REDUC,
// GC_ALIEN and GC_REFORMA narrowed to it, the two month grids (SgPrazo, and
// sgPrazoMP252 for a partial reinvestment in residential property), the
// calculated fields of the cost breakdowns and every figure of the
// real-estate editor's labels.
#include "editors/EstadoItem.h"

class TResultadosItemImovel;

class EstadoItemImovel : public EstadoItem {
    Q_OBJECT
public:
    explicit EstadoItemImovel(QObject* dono = nullptr);
    TTabela& TabelaValores() const override;

    TResultadosItemImovel* ResultadoImovel() const;
    GradePrazo& SgPrazoMP252() const { return *mp252_; }
    // sgPrazoMP252 when the proceeds were partly reinvested ("P").
    GradePrazo& GradeVisivel() const override;

    void MostraResultados() override;
    void AjustaFichas() override;
    // Also the reduction page, which every 2010 sale shows; an exempt sale
    // has no reinvestment answer.
    void FichasAposIsencoes() override;
    bool EhIsento() override;
    double RetornaIsentoPrazo() override;
    double RendimentoExclusivoVista() override;

    // The reinvestment question is asked for a sale after 15/06/2005 whose
    // gain is not exempt; when it is not asked, a stale answer is emptied.
    bool PerguntaAplicacaoCabe();
    void LimpaRespostaAplicacao();

    // Page preparations: computation of the gain (cost of the monthly
    // breakdown), reductions (and the stored reductions of the monthly
    // portions), instalments (percentage, reinvested amount and percentage
    // down the months) and cash sale.
    void PreparaPaginaApuracao();
    void PreparaPaginaReducao();
    void PreparaPaginaPrazo() override;
    void PreparaPaginaCalculo() override;
    // The reduction page shows one percentage instead of the yearly list.
    bool ReducaoSimples() const;

    // The amount typed in the reinvestment dialog for a partial reinvestment
    // of an instalment sale; the instalment page spreads it down the months.
    double ValorAplicadoDigitado() const { return valorAplicadoDigitado_; }
    void DefineValorAplicadoDigitado(double valor) { valorAplicadoDigitado_ = valor; }

    // The answer about works or parts bought from 1996 on can be changed.
    bool GrupoReformaHabilitado() const { return grupoReformaHabilitado_; }
    void DefineGrupoReformaHabilitado(bool habilitado);

    // An exchange in which the seller also received money (the "torna"):
    // VR_ALIEN holds the torna.
    bool Permuta() const;
    // The caption of the sale value: "Valor da torna (R$)" for an exchange.
    QString RotuloValorAlienacao() const;
    // The operation changed between an exchange and any other kind: the
    // sale value means something else now, so it is emptied and relabelled.
    void AjustaRotuloValor();
    // GC_APURA was written: the engine reads its dates, values and cost
    // again and the figures of the computation page follow.
    void ApuracaoGravada();
    // The single reduction of a property without a yearly breakdown.
    void MostraReducaoSimples();
    // The yearly breakdown built again from the monthly one (GC_REFORMA),
    // one row per year with the sum of its months.
    void ReconstroiReducoesAnuais();
    // The answer to the reinvestment question changed: the receipts and
    // the amounts typed under the old answer no longer apply.
    void AplicacaoMudou();

protected:
    void Carrega() override;
    int PaginaPrazo() const override { return 3; }

    // An exchange's missing value is the torna's.
    QList<CampoExigido> CamposExigidos() const override;

    // Closing: the torna's cost is stored with the item; the reductions go
    // with the receipts of an exempt sale; a cash sale loses its receipts.
    void GravaAntesDasFichas() override;
    QString PerguntaExclusao() const override;
    QString PerguntaValorAlienacao() const override;
    void LimpaDadosDoIsento() override;
    void LimpaDadosNaoUsados() override;
    QStringList ImpostosDoPrazo() const override;
    bool ApagaRecebimentosAVista() const override { return true; }
    bool GravaDiferimentoAoCarregar() const override { return false; }
    double PercentualGanho() override;
    TBens* Colecao() const override;

private:
    QString Indicador(const char* campo) const;
    void CalculaCamposReducao(TTabela& reduc);
    // The engine's computation with the table's bound controls quiet.
    void CalculaComControlesSuspensos(TTabela& tabela);
    void CalculaCamposReformaAtual(TTabela& reforma);
    // The figures of the reduction page.
    void MostraReducoes();

    GradePrazo* mp252_;
    // The reinvestment answer the receipts were typed under.
    QString respostaAplicacao_;
    double valorAplicadoDigitado_ = 0;
    bool grupoReformaHabilitado_ = false;
};
