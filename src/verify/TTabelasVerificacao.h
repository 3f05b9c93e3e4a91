#pragma once
// The tables the statement checks of one kind read besides the kind's own
// table, opened filtered on the taxpayer and closed when the section ends.
#include "store/Tabela.h"

#include <QString>

class TTabelasVerificacao {
public:
    // Real estate ("1"): GC_APURA, GC_ALIEN, GC_REDUC and the state table;
    // movable goods ("2"): GC_APURA, GC_ALIEN; participations ("3"):
    // GC_QUOTA, GC_ALIEN. The state table opens here, the others on the
    // first FiltraItem. A table that cannot be opened shows message 95 and
    // aborts.
    TTabelasVerificacao(const QString& cpf, const QString& natureza);
    TTabelasVerificacao(const TTabelasVerificacao&) = delete;
    TTabelasVerificacao& operator=(const TTabelasVerificacao&) = delete;

    // Filters the table to the rows of the item (of this kind).
    void FiltraItem(TTabela& tabela, const QString& item);

    const QString& Cpf() const { return cpf_; }
    const QString& Natureza() const { return natureza_; }

    TTabela apura{QStringLiteral("TbGc_apura")};
    TTabela quota{QStringLiteral("TbGc_quota")};
    TTabela alien{QStringLiteral("TbGc_alien")};
    TTabela reduc{QStringLiteral("TbGc_reduc")};
    TTabela uf{QStringLiteral("TbTabuf")};

private:
    QString NomeDe(const TTabela& tabela) const;

    QString cpf_;
    QString natureza_;
};
