/*
 * Gives every destination a default recording sized to its geometry. Also implements
 * DestinoGravado, which keeps delivered jobs in order and can replay them onto a screen.
 */
#include "print/DestinoImpressao.h"

std::unique_ptr<TTelaGravada> DestinoImpressao::NovaGravacao() const
{
    const GeometriaPagina g = Geometria();
    return std::make_unique<TTelaGravada>(g.largura, g.altura, g.resolucao);
}

DestinoGravado::DestinoGravado(const GeometriaPagina& geometria) : geometria_(geometria) { }

bool DestinoGravado::Entrega(const QString& cpf, TipoTrabalho tipo, const TTelaGravada& paginas)
{
    trabalhos_.append({cpf, tipo, paginas});
    return true;
}

void DestinoGravado::Reproduz(TTelaImpressao& destino) const
{
    for (qsizetype i = 0; i < trabalhos_.size(); ++i) {
        // A new page is started only between jobs, so the first job draws on the destination's
        // current page.
        if (i > 0)
            destino.novaPagina();
        trabalhos_[i].paginas.reproduz(destino);
    }
}
