#pragma once
// The page surface of a real device: a printer, a PDF writer or the
// printer a print preview hands over. Painting begins when the object is
// made and the job ends when it goes. Arial and Courier New are asked for
// by name; where they are not installed the font configuration serves their
// metric-compatible Liberation faces, so the layout keeps its widths.
#include "print/DestinoImpressao.h"
#include "print/TTelaImpressao.h"

#include <QPainter>
#include <optional>

class QPagedPaintDevice;

class TTelaPintor : public TTelaImpressao {
public:
    explicit TTelaPintor(QPagedPaintDevice& dispositivo);
    // Pages laid out for another page size (a preview whose paper the
    // user changed) are scaled to fit the device's.
    TTelaPintor(QPagedPaintDevice& dispositivo, const GeometriaPagina& desenhadaPara);
    ~TTelaPintor() override;
    TTelaPintor(const TTelaPintor&) = delete;
    TTelaPintor& operator=(const TTelaPintor&) = delete;

    // False when the device refused to start (no printer, file not writable).
    bool ativa() const { return pintor_.isActive(); }

    int largura() const override;
    int altura() const override;
    int resolucao() const override;

    void defineFonte(const FonteImpressao& fonte) override;
    FonteImpressao fonte() const override { return fonte_; }
    int alturaTexto() const override;
    int larguraTexto(const QString& texto) const override;

    void escreve(int x, int y, const QString& texto) override;
    void traco(int x1, int y1, int x2, int y2) override;
    void retangulo(int x, int y, int largura, int altura) override;
    void definePena(int largura) override;
    int pena() const override { return pena_; }
    void emblema(int x, int y, int largura, int altura) override;
    void novaPagina() override;
    int pagina() const override { return pagina_; }

private:
    QPagedPaintDevice& dispositivo_;
    QPainter pintor_;
    std::optional<GeometriaPagina> geometria_;
    FonteImpressao fonte_;
    int pena_ = 0;
    int pagina_ = 1;
};
