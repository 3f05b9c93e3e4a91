/*
 * ConjuntoFichas packs page numbers into the bits of a mask. TControlaNotebook keeps one flag per
 * page and emits fichasMudaram after every enable or disable call. On request it passes the
 * switched-off pages to LimpaDadosFichas, whose overrides use LimpaPrazo and EsvaziaCampos. Those
 * find the owner's tables and grids by object name and throw ErroZelt when one is missing.
 */
#include "editors/TControlaNotebook.h"

#include "editors/GradePrazo.h"
#include "editors/TControlaLinhas.h"
#include "shell/Erros.h"
#include "store/LinhasItem.h"
#include "store/Tabela.h"
#include "store/TabelasForm.h"

ConjuntoFichas::ConjuntoFichas(std::initializer_list<int> paginas)
{
    for (int p : paginas)
        if (p >= 0 && p < TControlaNotebook::kPaginas)
            mascara_ |= 1u << p;
}

bool ConjuntoFichas::Contem(int pagina) const
{
    return pagina >= 0 && pagina < TControlaNotebook::kPaginas && (mascara_ & (1u << pagina));
}

TControlaNotebook::TControlaNotebook(QObject* dono, TControlaLinhas* linhas, const QString& item, const QString& cpf)
    : Cpf(cpf.left(14)), NrItem(item.left(2)), dono_(dono), linhas_(linhas)
{ }

void TControlaNotebook::HabilitaFichas(const ConjuntoFichas& paginas)
{
    for (int p = 0; p < kPaginas; ++p)
        if (paginas.Contem(p))
            fichas_[p] = true;
    // The signal goes out even when no flag actually changed.
    Q_EMIT fichasMudaram();
}

void TControlaNotebook::DesabilitaFichas(const ConjuntoFichas& paginas, int opcoes)
{
    if (opcoes & kDesliga)
        for (int p = 0; p < kPaginas; ++p)
            if (paginas.Contem(p))
                fichas_[p] = false;
    Q_EMIT fichasMudaram();
    // Clearing runs after the signal and does not depend on kDesliga, so a page's data can be
    // cleared while the page stays enabled.
    if (opcoes & kLimpaDados)
        LimpaDadosFichas(paginas);
}

bool TControlaNotebook::FichaHabilitada(int pagina) const
{
    return pagina >= 0 && pagina < kPaginas && fichas_[pagina];
}

TTabela& TControlaNotebook::TabelaDoDono(const QString& nomeObjeto) const
{
    TTabela* t = ProcuraTabela(dono_, nomeObjeto);
    if (!t)
        throw ErroZelt(QStringLiteral("Tabela %1 não encontrada").arg(nomeObjeto));
    return *t;
}

GradePrazo& TControlaNotebook::GradeDoDono(const QString& nomeObjeto) const
{
    // The first grid whose name matches, ignoring case, is returned. With no owner, or no match,
    // the call throws.
    if (dono_)
        for (GradePrazo* g : dono_->findChildren<GradePrazo*>())
            if (g->objectName().compare(nomeObjeto, Qt::CaseInsensitive) == 0)
                return *g;
    throw ErroZelt(QStringLiteral("Grade %1 não encontrada").arg(nomeObjeto));
}

void TControlaNotebook::LimpaPrazo(std::initializer_list<const char*> grades, const QString& natureza)
{
    for (const char* nome : grades) {
        GradePrazo& grade = GradeDoDono(QString::fromLatin1(nome));
        // Only enabled months have columns 1 to 5 emptied. Without a row controller no month is
        // emptied, but the totals and receipts are still reset.
        for (int l = GradePrazo::kPrimeiroMes; l <= GradePrazo::kUltimoMes; ++l)
            if (linhas_ && linhas_->LinhaHabilitada(l))
                grade.EsvaziaCelulas(l, l, 1, 5);
        for (int c = 3; c <= 5; ++c)
            grade.DefineCelula(GradePrazo::kLinhaTotais, c, QStringLiteral("0,00"));
    }
    // The natureza code restricts the deletion to the item's receipts of this editor's kind.
    ExcluiLinhasItem(TabelaDoDono(QStringLiteral("TbGc_alien")), Cpf, natureza, NrItem);
}

void TControlaNotebook::EsvaziaCampos(const QString& tabela, std::initializer_list<const char*> campos)
{
    TTabela& t = TabelaDoDono(tabela);
    // The row is put in edit mode before its fields are emptied; nothing is written to the table
    // here.
    t.edita();
    for (const char* c : campos)
        t.campo(QString::fromLatin1(c)).limpa();
}
