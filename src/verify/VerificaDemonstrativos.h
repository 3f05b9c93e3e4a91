#pragma once
// One statement section of the run: every item of one kind.
#include <QString>

class TPendencias;

// `natureza` "1" real estate ("BENS IMÓVEIS"), "2" movable goods ("BENS
// MÓVEIS"), "3" share participations ("PARTICIPAÇÕES SOCIETÁRIAS"). A kind
// without items adds nothing; otherwise each item is checked in key order,
// the user's stop is looked at after each one, and a section that found
// nothing ends with its OK line.
void VerificaDemonstrativos(TPendencias& pendencias, const QString& natureza);
