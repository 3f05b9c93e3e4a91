#pragma once
// The help context of each page of the statement editors. The window takes
// the context of the page it shows, so the field help of any control on
// the page opens the page's help. The real-estate pages follow the item's
// answers: the computation page with a monthly breakdown of the cost, and
// the two tax pages by the answer about reinvesting the proceeds.
#include "shell/IndiceAjuda.h"

class EstadoItem;

// The context of notebook page `pagina` of the loaded item's editor;
// SemAjuda for a page the editor does not have.
CodigoAjuda ContextoAjudaFicha(EstadoItem& estado, int pagina);
