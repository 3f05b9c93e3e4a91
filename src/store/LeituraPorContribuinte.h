#pragma once
// Scope of work that loads many items of one taxpayer from the same data
// (the export): while it lives, the table objects on the directory read
// each item table once for the taxpayer and take each item's rows from
// there (LeiturasGuardadas::procuraParte), until the data change. The
// rows, their order and the current row are those of the item's own read.
#include <QString>
#include <memory>

class BancoDados;

class LeituraPorContribuinte {
public:
    // Without a database on the directory it does nothing: the first table
    // opened reports why.
    explicit LeituraPorContribuinte(const QString& diretorio);
    ~LeituraPorContribuinte();
    LeituraPorContribuinte(const LeituraPorContribuinte&) = delete;
    LeituraPorContribuinte& operator=(const LeituraPorContribuinte&) = delete;

private:
    std::shared_ptr<BancoDados> banco_;
};
