#pragma once
// The asset items of a taxpayer: per kind ("1" real estate in GC_IMOVE, "2"
// movable goods in GC_BMOVE, "3" participations in GC_PARTI) the items are
// numbered "01" to "99" and the numbers stay dense. A new item takes the
// lowest free number; deleting one moves the item with the highest number,
// with every row hanging on it and its stored results, into the gap.
#include <QString>

class TTabela;

inline constexpr int kMaximoItensPorTipo = 99;
inline constexpr const char* kTextoLimiteItens = "Número máximo de itens deste tipo de bem atingido";
inline constexpr const char* kPerguntaExclusaoItem = "Confirma exclusão deste item?";

// "07" for 7.
QString NumeroItem(int numero);

// The item table of a nature ("GC_IMOVE" for "1"...), empty for any other.
QString TabelaItensDaNatureza(const QString& natureza);

// Before a row is inserted into an item table filtered to the taxpayer:
// the lowest number no row of the table uses. The number is kept with the
// table object until NumeraNovoItem takes it. Beyond the limit nothing is
// kept, the limit text is shown in a box and then thrown as ErroZelt, which
// cancels the insert.
int ProximoNumeroItem(TTabela& tabela);

// After the insert: writes the CPF and the kept number into the new row
// (and, for GC_IMOVE, the answers a new real-estate item starts with) and
// hands the number ("07") back in `item`. ErroZelt when no number was kept.
void NumeraNovoItem(TTabela& tabela, const QString& cpf, QString& item);

// The key of a new GC_APURA row.
void PreencheChaveApuracao(TTabela& tabela, const QString& cpf, const QString& natureza, const QString& item);
// The key of a new GC_REDUC, GC_REFORMA or GC_QUOTA row.
void PreencheChaveItem(TTabela& tabela, const QString& cpf, const QString& item);

// What a deletion did to the numbers of a kind.
struct ExclusaoItem {
    bool excluido = false;
    QString movido;  // the last item, now under the deleted number; empty when the last one was deleted
};

// Deletes the item with its dependent rows and moves the taxpayer's last
// item of that kind into its number, all in one transaction: a failure
// leaves every row as it was. With `pergunta` the user confirms first.
// `lista` (the asset list's table of the kind, or null) is kept quiet
// meanwhile and read again afterwards. An item that does not exist is left
// alone. The engine's ExcluiItem keeps the stored results in step.
ExclusaoItem ExcluiLinhasDoItem(const QString& cpf, const QString& natureza, const QString& item, bool pergunta,
                                TTabela* lista = nullptr);
