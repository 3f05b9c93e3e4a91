#pragma once
// The tables the statement checks of one kind read besides the kind's own
// table: opened filtered on the taxpayer and closed when the section ends,
// or those of an item already loaded elsewhere, narrowed to it.
#include "store/Tabela.h"

#include <QString>

class TTabelasVerificacao {
public:
    // The tables of one loaded item, each narrowed to the item's rows; null
    // where the item's kind has none.
    struct DoItem {
        TTabela* apura = nullptr;
        TTabela* quota = nullptr;
        TTabela* alien = nullptr;
        TTabela* reduc = nullptr;
    };

    // Real estate ("1"): GC_APURA, GC_ALIEN, GC_REDUC and the state table;
    // movable goods ("2"): GC_APURA, GC_ALIEN; participations ("3"):
    // GC_QUOTA, GC_ALIEN. The state table opens here, the others on the
    // first FiltraItem. A table that cannot be opened shows message 95 and
    // aborts.
    TTabelasVerificacao(const QString& cpf, const QString& natureza);
    TTabelasVerificacao(const TTabelasVerificacao&) = delete;
    TTabelasVerificacao& operator=(const TTabelasVerificacao&) = delete;

    // The checks read the given tables of the next item, which show just
    // its rows already, instead of their own (kept for any not given).
    void UsaTabelasDoItem(const DoItem& tabelas);

    // Filters the table to the rows of the item (of this kind); a table of
    // a loaded item only goes back to its first row.
    void FiltraItem(TTabela& tabela, const QString& item);

    const QString& Cpf() const { return cpf_; }
    const QString& Natureza() const { return natureza_; }

    TTabela& apura() const { return *apura_; }
    TTabela& quota() const { return *quota_; }
    TTabela& alien() const { return *alien_; }
    TTabela& reduc() const { return *reduc_; }
    TTabela& uf() { return uf_; }

private:
    QString NomeDe(const TTabela& tabela) const;
    bool Propria(const TTabela& tabela) const;

    QString cpf_;
    QString natureza_;
    TTabela apuraPropria_{QStringLiteral("TbGc_apura")};
    TTabela quotaPropria_{QStringLiteral("TbGc_quota")};
    TTabela alienPropria_{QStringLiteral("TbGc_alien")};
    TTabela reducPropria_{QStringLiteral("TbGc_reduc")};
    TTabela uf_{QStringLiteral("TbTabuf")};
    TTabela* apura_ = &apuraPropria_;
    TTabela* quota_ = &quotaPropria_;
    TTabela* alien_ = &alienPropria_;
    TTabela* reduc_ = &reducPropria_;
};
