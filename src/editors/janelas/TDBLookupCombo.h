#pragma once
// A drop-down list bound to a code field whose values come from a reference
// table (TABUF: SG_UF with NM_UF; TABESPAR; TABPLANI): the box shows the
// code, the list the code and the name side by side, aligned with the
// box's right edge. The list follows the reference table's rows (and its
// filter).
#include "editors/janelas/TDBComboLista.h"
#include "store/Tabela.h"

#include <QPointer>
#include <QStringList>

class QStandardItemModel;

class TDBLookupCombo : public TDBComboLista {
    Q_OBJECT
public:
    explicit TDBLookupCombo(QWidget* pai = nullptr);

    // The reference table, its code field and the fields shown beside it.
    void DefineLista(TTabela* referencia, const QString& campoChave, const QStringList& camposExibidos);
    // Width of the list when it drops down (0: the box's width).
    void DefineLarguraLista(int largura) { larguraLista_ = largura; }
    // Reads the reference table's rows again.
    void RecarregaLista();

    void showPopup() override;

private:
    void agendaRecarga();

    QStandardItemModel* modelo_;
    QPointer<TTabela> referencia_;
    QString campoChave_;
    QStringList camposExibidos_;
    int larguraLista_ = 0;
    bool recargaAgendada_ = false;
    bool recarregando_ = false;
};
