#pragma once
// Statement of one real-estate item (nature "1"): exchange with a cash
// adjustment, the small-value, single-property and reinvestment exemptions,
// the reduction by year of acquisition (Resultado 2), the factors FR1 and
// FR2 (Resultados 3 and 4), partial reinvestment and instalments.
#include "engine/TResultadosItem.h"

class TResultadosItemImovel : public TResultadosItem {
public:
    explicit TResultadosItemImovel(QObject* dono, const QString& cpf);

    void Calcula() override;

    // Steps, in the order Calcula runs them.
    void Limpa();
    void LeAnoAquisicao();
    void LeCustoAquisicao();
    void VerificaIsencao() override;
    void VerificaUnicoImovel();
    void VerificaIsencaoAplicacao();
    void LeCustoInformado();
    void CalculaCustoTorna();
    void CalculaGanho();
    void VerificaReducaoSemDesdobramento();
    void CalculaPercentualReducao();
    void CalculaValorReducao();
    void CalculaResultado2();
    void CalculaReducoesFR();
    void LeValorAplicado();
    void CalculaPercentualAplicado();
    void CalculaImpostoAposAplicacao();

    bool ObtemPermuta() const { return Permuta; }
    double ObtemCustoInformado() const { return CustoInformado; }
    double ObtemCustoTorna() const { return CustoTorna; }
    bool ObtemIsentoUnicoImovel() const { return IsentoUnicoImovel; }
    bool ObtemIsentoAplicacao() const { return IsentoAplicacao; }
    QString ObtemIndicadorAplicacao();  // IN_MP252
    QString ObtemIndicadorReforma();    // IN_REFORMA
    int ObtemAnoAquisicao() const { return AnoAquisicao; }
    bool ObtemReducaoSemDesdobramento() const { return ReducaoSemDesdobramento; }
    double ObtemPercentualReducao() const { return PercentualReducao; }
    double ObtemValorReducao() const { return ValorReducao; }
    double ObtemResultado2() const { return Resultado2; }
    double ObtemPercentualFR1() const { return PercentualFR1; }
    double ObtemValorFR1() const { return ValorFR1; }
    double ObtemResultado3() const { return Resultado3; }
    double ObtemPercentualFR2() const { return PercentualFR2; }
    double ObtemValorFR2() const { return ValorFR2; }
    double ObtemResultado4() const { return Resultado4; }
    double ObtemValorAplicado() const { return ValorAplicado; }
    double ObtemPercentualAplicado() const { return PercentualAplicado; }
    // The gain left after the reinvestment in residential property.
    double ObtemGanhoAposAplicacao() const;

protected:
    // The gain left after the reductions.
    double GanhoAPrazo() const override;

private:
    // An exchange with a cash adjustment, told by the operation text; the
    // exemption tests need it before CalculaCustoTorna sets Permuta.
    bool OperacaoPermuta();
    // Added to the cash adjustment of an exchange in the exemption limits.
    double AdicaoPermuta();
    // A reduction percentage over a base that may be zero or a float residue
    // of one: none then, and never above 100 %.
    static double PercentualSobre(double reducao, double base);

    bool Permuta = false;
    double CustoInformado = 0;
    double CustoTorna = 0;
    bool IsentoUnicoImovel = false;
    int AnoAquisicao = 0;
    bool ReducaoSemDesdobramento = false;
    bool IsentoAplicacao = false;
    double PercentualReducao = 0;
    double ValorReducao = 0;
    double Resultado2 = 0;
    double PercentualFR1 = 0;
    double ValorFR1 = 0;
    double Resultado3 = 0;
    double PercentualFR2 = 0;
    double ValorFR2 = 0;
    double Resultado4 = 0;
    double ValorAplicado = 0;
    double PercentualAplicado = 0;
    TTabela* TabelaApura = nullptr;
    TTabela* TabelaReduc = nullptr;
    TTabela* TabelaReforma = nullptr;
};
