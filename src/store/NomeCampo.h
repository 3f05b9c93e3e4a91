#pragma once
// Field names are matched without regard to case, and they are asked for by
// name on every row read or written: this answers the common case (ASCII
// names) without the general case folding.
#include <QStringView>

inline bool MesmoNomeCampo(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y)
            continue;
        if (x >= 0x80 || y >= 0x80)
            return a.compare(b, Qt::CaseInsensitive) == 0;
        const char16_t minuscula = x | 0x20;
        if (minuscula != (y | 0x20) || minuscula < u'a' || minuscula > u'z')
            return false;
    }
    return true;
}
