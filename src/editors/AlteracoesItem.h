#pragma once
// What the editors do when the alienation date or the instalment answer of
// the loaded item changes: which months of the month grids can be typed,
// which pages apply, and the receipts and grid cells that no longer do.
// Installed as the change events of DT_ALIEN and IN_PRAZO.
#include "editors/TratadoresCampos.h"

class EstadoItem;
class TCampo;
class TTabela;

// DT_ALIEN changed. An emptied date gets "Data não preenchida.", the focus
// moves on and the change is refused. Otherwise the months from the
// alienation on (all twelve for an earlier year) are enabled in every
// month grid of the item, their gain and tax set to "0,00"; for a 2010
// sale the percentage is "0,00", the instalment answer can be changed and
// the computation pages are enabled; for an earlier year the percentage is
// emptied and typed per month, the sale counts as in instalments and those
// pages are switched off with their data.
void AlteraDataAlienacao(TCampo& campo, EstadoItem& estado, const AcaoFoco& focaProximo = {});

// IN_PRAZO changed. A cash sale switches the instalment page off, deletes
// the item's receipts, empties the month grids and enables the cash page;
// an instalment sale switches the cash page off with its data, enables the
// instalment page and narrows GC_ALIEN to the item.
void AlteraVendaPrazo(TCampo& campo, EstadoItem& estado);

// The sale value changed: the small-value answer (IN_BAIXO of the item row,
// put in editing) is presumed "S" when `valor` is above `limite`, else "N".
// The exemption questions may change it afterwards.
void PresumeValorBaixo(TTabela& item, double valor, double limite);
