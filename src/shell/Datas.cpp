#include "shell/Datas.h"

#include "shell/Erros.h"
#include "shell/Mensagens.h"
#include "shell/Valores.h"

#include <QStringList>

namespace {

// Two-digit years up to this one are of this century, above it of the last:
// the program's year is 2010, so 05 is 2005 and 95 is 1995.
constexpr int kUltimoAnoDoSeculo = 10;

// A part of the date: only digits once the blanks around are gone, and at
// most `maximo` of them. -1 otherwise.
int Parte(const QString& texto, int maximo, int* digitos = nullptr)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || t.size() > maximo)
        return -1;
    for (const QChar c : t)
        if (c < u'0' || c > u'9')
            return -1;
    if (digitos)
        *digitos = int(t.size());
    return t.toInt();
}

}  // namespace

QString FormataData(const QDate& data)
{
    if (!data.isValid())
        return {};
    return ZerosAEsquerda(data.day(), 2) + u'/' + ZerosAEsquerda(data.month(), 2) + u'/' +
        ZerosAEsquerda(data.year(), 4);
}

QDate LeData(const QString& texto)
{
    const QStringList partes = texto.split(u'/');
    if (partes.size() != 3)
        return {};
    int digitosAno = 0;
    const int dia = Parte(partes[0], 2);
    const int mes = Parte(partes[1], 2);
    int ano = Parte(partes[2], 4, &digitosAno);
    if (dia < 0 || mes < 0 || ano < 0)
        return {};
    if (digitosAno <= 2)
        ano += ano <= kUltimoAnoDoSeculo ? 2000 : 1900;
    return QDate(ano, mes, dia);
}

bool DataVazia(const QString& texto)
{
    for (const QChar c : texto)
        if (c != u' ' && c != u'/')
            return false;
    return true;
}

bool DataValida(const QString& texto) { return !DataVazia(texto) && LeData(texto).isValid(); }

std::optional<QDate> DataDigitada(const QString& texto, QObject* form)
{
    if (DataVazia(texto))
        return std::nullopt;
    const QDate data = LeData(texto);
    if (!data.isValid()) {
        MostraMensagem(form, MsgDataInvalida);
        Aborta();
    }
    return data;
}
