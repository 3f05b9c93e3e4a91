/*
 * Checks CPF arguments and reads the "CPF... [--destino DIR]" list shared by the per-taxpayer
 * batch commands.
 */
#include "lote/ArgumentosCpfs.h"

#include <QRegularExpression>

bool EhCpfDoLote(const QString& argumento)
{
    // Anchored to the whole text: "$" alone would let a final line break through.
    static const QRegularExpression onzeDigitos(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{11}")));
    return onzeDigitos.match(argumento).hasMatch();
}

std::optional<ArgumentosCpfs> LeCpfsEDestino(const QStringList& args, const QString& destinoPadrao)
{
    ArgumentosCpfs lidos{{}, destinoPadrao};
    for (qsizetype i = 0; i < args.size(); ++i) {
        // A --destino with no value after it falls through to the CPF test and fails. A repeated
        // --destino keeps the last value.
        if (args[i] == u"--destino" && i + 1 < args.size())
            lidos.destino = args[++i];
        else if (EhCpfDoLote(args[i]))
            lidos.cpfs << args[i];
        else
            return std::nullopt;
    }
    if (lidos.cpfs.isEmpty())
        return std::nullopt;
    return lidos;
}
