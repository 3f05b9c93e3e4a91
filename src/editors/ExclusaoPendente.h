#pragma once
// An editor closed by a user who chose to leave deleting the item does not
// delete it: it hands the asset list a code, and the list deletes the item
// when it is shown again. The code is the kind (1 real estate, 2 movable
// goods, 3 participation) times 1000 plus the item number; 0 is none.
#include <QString>

inline int CodigoExclusaoPendente(int tipo, const QString& item) { return tipo * 1000 + item.toInt(); }

// The kind and the item number (1..99) of a code; false for 0 or a code
// that is not one.
inline bool LeExclusaoPendente(int codigo, int& tipo, int& numero)
{
    tipo = codigo / 1000;
    numero = codigo % 1000;
    return tipo >= 1 && tipo <= 3 && numero >= 1 && numero <= 99;
}
