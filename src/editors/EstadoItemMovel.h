#pragma once
// A loaded movable-goods item (nature "2"): GC_BMOVE, GC_APURA and GC_ALIEN
// narrowed to it, the 6-column month grid and the figures of the
// movable-goods editor's labels.
#include "editors/EstadoItem.h"

class TResultadosItemMovel;

class EstadoItemMovel : public EstadoItem {
    Q_OBJECT
public:
    explicit EstadoItemMovel(QObject* dono = nullptr);
    TTabela& TabelaValores() const override;

    TResultadosItemMovel* ResultadoMovel() const;

    void MostraResultados() override;
    bool EhIsento() override;
    double RetornaIsentoPrazo() override;
    double RendimentoExclusivoVista() override;
    void PreparaPaginaPrazo() override;
    void PreparaPaginaCalculo() override;
    // The tax paid was typed: the income of exclusive taxation follows.
    void ImpostoPagoMudou();

protected:
    void Carrega() override;
    int PaginaPrazo() const override { return 2; }
    double PercentualGanho() override;
    TBens* Colecao() const override;

    QList<CampoExigido> CamposExigidos() const override;
    QString PerguntaExclusao() const override;
    QString PerguntaValorAlienacao() const override;
    void LimpaDadosNaoUsados() override;
    QStringList ImpostosDoPrazo() const override { return {"VR_IMPOSTO"}; }
};
