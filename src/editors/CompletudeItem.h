#pragma once
// Whether an asset item holds what it cannot be kept without, judged on its
// rows alone: the rule an editor applies when it is closed, and the one
// that tells, when a taxpayer is opened, the items a crash left half-made.
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class TTabela;

// The rows of one item, field → value as the table objects hold them
// (ValorCampo.h: an empty field is a null value, a date a QDate): its row
// of the kind's item table (GC_IMOVE, GC_BMOVE or GC_PARTI) and its
// GC_APURA row, absent when the item has none (a participation never has).
struct RegistrosItem {
    QVariantMap item;
    std::optional<QVariantMap> apuracao;
};

// Every answer the item cannot do without is filled (holds more than
// blanks):
//   real estate ("1"): TX_BEM, NM_ADQUIR and IN_PRAZO; DT_AQUIS and DT_ALIEN
//     of GC_APURA; IN_REFORMA too when the alienation date is in 2010;
//   movable goods ("2"): TX_BEM, NM_ADQUIR and IN_PRAZO; DT_AQUIS and DT_ALIEN
//     of GC_APURA;
//   participation ("3"): NM_SOC, NM_ADQUIR, DT_ALIEN and IN_PRAZO, and the
//     company's CNPJ (NR_SOC) unless its state is "EX" (abroad).
// Real estate and movable goods without their GC_APURA row are never
// complete; neither is an item of any other nature.
bool ItemCompleto(const QString& natureza, const RegistrosItem& registros);

// The fields of the item row in which closing stores its page flags, "S"
// or "N" for each page, page 0 first; empty for an unknown nature.
QStringList CamposFichasDaNatureza(const QString& natureza);

// The item's editor closed it at least once: closing writes every page
// flag and nothing else writes them, so a flag filled is the mark.
bool ItemJaFechado(const QString& natureza, const QVariantMap& item);

// Left half-made: incomplete and never closed. An item that is complete, or
// was closed once, is the user's whatever it lacks.
bool ItemInacabado(const QString& natureza, const RegistrosItem& registros);

// The current row of the table (the row being edited or inserted while
// one is), field → value; empty when the table shows no row.
QVariantMap LinhaAtual(TTabela& tabela);
