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

    TResultadosItemImovel* ResultadoImovel() const;
    GradePrazo& SgPrazoMP252() const { return *mp252_; }
    // sgPrazoMP252 when the proceeds were partly reinvested ("P").
    GradePrazo& GradeVisivel() const override;

    void MostraResultados() override;
    void AjustaFichas() override;
    bool EhIsento() override;
    double RetornaIsentoPrazo() override;
    QString RetornaExclusivoVista() override;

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

protected:
    void Carrega() override;
    int PaginaPrazo() const override { return 3; }
    bool GravaDiferimentoAoCarregar() const override { return false; }
    double PercentualGanho() override;
    TBens* Colecao() const override;

private:
    QString Indicador(const char* campo) const;
    bool Permuta() const;
    void CalculaCamposReducao(TTabela& reduc);
    void CalculaCamposReformaAtual(TTabela& reforma);
    // The labels of the reduction page.
    void MostraReducoes();

    GradePrazo* mp252_;
    double valorAplicadoDigitado_ = 0;
    bool grupoReformaHabilitado_ = false;
};
