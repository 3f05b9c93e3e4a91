#pragma once
// Support of the item-state tests: the taxpayer of the fixtures and the
// stored rows of a table read back without the state's own table objects.
#include <QList>
#include <QString>
#include <QVariantMap>

class EstadoItem;
class FiltroTabela;

inline const QString kCpfTeste = QStringLiteral("11144477735");

// The rows of `tabela` that pass `filtro`, in the table's key order, as
// field → value.
QList<QVariantMap> LinhasGravadas(const QString& tabela, const FiltroTabela& filtro);
QList<QVariantMap> LinhasGravadas(const QString& tabela, const QString& filtro);

// Stores an item of the kind (1 real estate, 2 movable goods, 3
// participation) for the taxpayer of the fixtures: DadosTeste's rows of a
// fully answered statement, overridden by `campos`.
void InsereItem(int tipo, const QString& item, const QVariantMap& campos);

// GC_ALIEN rows of an item by month.
QMap<QString, QVariantMap> ReceitasGravadas(const QString& natureza, const QString& item);

// The pages whose flags are on.
QList<int> FichasHabilitadas(const EstadoItem& estado);
