#pragma once
// A run of the verification fed by a caller that loads every statement
// item of the taxpayer anyway (the export, which loads each item once):
// the taxpayer section when it starts, then each item as the caller loads
// it, on the item's own tables narrowed to it. Fed the kinds in order
// ("1", "2", "3") and each kind's items in key order, it gives the lines and
// totals ExecutaVerificacao gives.
#include "verify/TTabelasVerificacao.h"

#include <QString>
#include <memory>

class SecaoDemonstrativos;
class TPendencias;

class VerificacaoPorItem {
public:
    explicit VerificacaoPorItem(TPendencias& pendencias);
    ~VerificacaoPorItem();
    VerificacaoPorItem(const VerificacaoPorItem&) = delete;
    VerificacaoPorItem& operator=(const VerificacaoPorItem&) = delete;

    TPendencias& Pendencias() const { return pendencias_; }

    // The taxpayer section; false when the taxpayer does not exist (the
    // run then takes no item).
    bool Inicia();
    // Checks the item `item` stands on, of the kind `natureza`; `tabelas`
    // show just the item's rows and are left on their first row. Nothing
    // once the run was stopped.
    void VerificaItem(const QString& natureza, TTabela& item, const TTabelasVerificacao::DoItem& tabelas);
    // Closes the last section and the run.
    void Conclui();

private:
    TPendencias& pendencias_;
    std::unique_ptr<SecaoDemonstrativos> secao_;
    bool ativa_ = false;
};
