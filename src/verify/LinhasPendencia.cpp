/*
 * Builds the lines of the verification list held in TPendencias. AdicionaPendencia appends one
 * issue, adding the section's title line before its first issue, and returns the updated count.
 * FechaSecao uses that count to add an OK line to a section that stayed empty.
 */
#include "verify/LinhasPendencia.h"

#include "verify/TPendencias.h"

int AdicionaPendencia(CodigoMensagem codigo, const QString& texto, int contagem, const QString& complemento,
                      TPendencias& lista, const QString& titulo)
{
    if (codigo == kCodigoTextoLivre && texto.isEmpty()) {
        lista.AtualizaTotais();
        return contagem;
    }
    QString linha = codigo == kCodigoTextoLivre ? texto : texto.left(1) + QStringLiteral(" - ") + TextoMensagem(codigo);
    linha += complemento.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + complemento;
    // A count of zero marks the section's first issue, so the title line goes in just before it.
    if (contagem == 0)
        lista.Acrescenta(kTipoTitulo + titulo);
    lista.Acrescenta(linha);
    return contagem + 1;
}

void FechaSecao(TPendencias& lista, int contagem, const QString& titulo)
{
    if (contagem == 0)
        lista.Acrescenta(kTipoOk + titulo + u'.');
}

// The number is padded with zeros to three characters: 7 gives "007", and 1234 stays "1234".
QString TextoTotal(int total) { return QString::number(total).rightJustified(3, u'0'); }
