/*
 * Maps each two-digit record code to the record class that reads and writes its lines, and to the
 * table that holds its rows. CriaRegistro and NomeTabelaDoTipo switch over the same class
 * constants, and the trailer's code has a class but no table. AbreTabelaDoTipo uses the name map
 * and FiltroCpf to open one taxpayer's rows for a code. The codes come from CodigoDoTipo, so -1
 * and any unlisted code fall to the defaults.
 */
#include "records/TiposRegistro.h"

#include "records/TRegContribu.h"
#include "records/TRegGC_Bmove.h"
#include "records/TRegGC_Quota.h"
#include "records/TRegGc_Alien.h"
#include "records/TRegGc_Apura.h"
#include "records/TRegGc_Imove.h"
#include "records/TRegGc_Parti.h"
#include "records/TRegGc_Plani.h"
#include "records/TRegGc_Reduc.h"
#include "records/TRegGc_Reforma.h"
#include "records/TRegTrailler.h"
#include "store/AcessoTabelas.h"
#include "store/FiltroContribuinte.h"
#include "store/Tabela.h"

namespace {

// FiltroCpf cuts the CPF to this many characters before filtering on it.
constexpr int kTamanhoMaximoCpf = 14;

}  // namespace

// The caller owns the result. It must test for null, since an unknown code is a normal outcome and
// raises no error.
std::unique_ptr<TRegistroGeracao> CriaRegistro(int tipo, QIODevice& arquivo, qint64 posicao)
{
    switch (tipo) {
    case TRegContribu::kTipo: return std::make_unique<TRegContribu>(arquivo, posicao);
    case TRegGc_Imove::kTipo: return std::make_unique<TRegGc_Imove>(arquivo, posicao);
    case TRegGC_Bmove::kTipo: return std::make_unique<TRegGC_Bmove>(arquivo, posicao);
    case TRegGc_Parti::kTipo: return std::make_unique<TRegGc_Parti>(arquivo, posicao);
    case TRegGc_Apura::kTipo: return std::make_unique<TRegGc_Apura>(arquivo, posicao);
    case TRegGc_Alien::kTipo: return std::make_unique<TRegGc_Alien>(arquivo, posicao);
    case TRegGC_Quota::kTipo: return std::make_unique<TRegGC_Quota>(arquivo, posicao);
    case TRegGc_Reduc::kTipo: return std::make_unique<TRegGc_Reduc>(arquivo, posicao);
    case TRegGc_Plani::kTipo: return std::make_unique<TRegGc_Plani>(arquivo, posicao);
    case TRegGc_Reforma::kTipo: return std::make_unique<TRegGc_Reforma>(arquivo, posicao);
    case TRegTrailler::kTipo: return std::make_unique<TRegTrailler>(arquivo, posicao);
    // A null result is what the file checker turns into an "unknown record type" refusal.
    default: return nullptr;
    }
}

// The trailer's code falls to the empty default because it has a record class but no table.
QString NomeTabelaDoTipo(int tipo)
{
    switch (tipo) {
    case TRegContribu::kTipo: return QStringLiteral("Contribu.db");
    case TRegGc_Imove::kTipo: return QStringLiteral("GC_IMOVE.db");
    case TRegGC_Bmove::kTipo: return QStringLiteral("GC_BMOVE.db");
    case TRegGc_Parti::kTipo: return QStringLiteral("GC_PARTI.db");
    case TRegGc_Apura::kTipo: return QStringLiteral("GC_APURA.db");
    case TRegGc_Alien::kTipo: return QStringLiteral("GC_ALIEN.db");
    case TRegGC_Quota::kTipo: return QStringLiteral("GC_QUOTA.db");
    case TRegGc_Reduc::kTipo: return QStringLiteral("GC_REDUC.db");
    case TRegGc_Plani::kTipo: return QStringLiteral("GC_PLANI.db");
    case TRegGc_Reforma::kTipo: return QStringLiteral("GC_REFORMA.db");
    default: return {};
    }
}

// QString::left returns the whole string when it is shorter, so only a longer CPF is changed.
FiltroTabela FiltroCpf(const QString& cpf) { return FiltroDoContribuinte(cpf.left(kTamanhoMaximoCpf)); }

void AbreTabelaDoTipo(TTabela& tabela, const QString& cpf, int tipo)
{
    // The table is closed before the name is checked, so an unknown code, such as the trailer's,
    // leaves it closed and never filtered on an old CPF.
    FechaTabela(tabela);
    const QString nome = NomeTabelaDoTipo(tipo);
    if (nome.isEmpty())
        return;
    AbreTabelaFiltrada(tabela, nome, FiltroCpf(cpf));
}
