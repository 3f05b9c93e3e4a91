#pragma once
// The item state of a kind, for the callers that load items without an
// editor (record generation, printing, DARF).
#include <memory>

class EstadoItem;
class QObject;

// `tipo` 1 real estate, 2 movable goods, 3 share participation; null for
// any other value.
std::unique_ptr<EstadoItem> CriaEstadoItem(int tipo, QObject* dono = nullptr);
