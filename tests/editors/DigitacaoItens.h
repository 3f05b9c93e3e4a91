#pragma once
// An item typed into its editor page after page, in the order the editor
// takes it: the identification (buyer, goods or company, operation, dates,
// value, answers), the cost, the reductions and the tax page, where an
// instalment sale gets its months and a cash sale its amounts. The
// questions the editor asks on the way are RespostasDialogos'.
class Digitacao;
struct ItemCaso;

// `peloMenu`: the pages are changed through the "F&ichas" menu instead of
// the tabs.
void DigitaItem(Digitacao& digitacao, const ItemCaso& item, bool peloMenu);
