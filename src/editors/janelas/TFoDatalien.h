#pragma once
// The notice for a sale of an earlier year whose instalments were received
// in 2010: only the identification and tax pages apply. Closed only by
// "&Sim" (go on) or "&Não".
#include "editors/janelas/TFoDialogoEditor.h"

#include <QDate>

class TDBMemo;

class TFoDatalien : public TFoDialogoEditor {
    Q_OBJECT
public:
    // `imovel`: the real-estate editor asks; a sale after 15/06/2005 then
    // gets the paragraph about repeating the earlier year's option.
    TFoDatalien(bool imovel, const QDate& alienacao, QWidget* pai = nullptr);

    TDBMemo& Memo() const { return *memo_; }
    QPushButton* BtSim() const { return sim_; }
    QPushButton* BtNao() const { return nao_; }

private:
    TDBMemo* memo_;
    QPushButton* sim_;
    QPushButton* nao_;
};

// True unless the user answered "Sim".
bool AvisoAlienacaoAnterior(bool imovel, const QDate& alienacao, QWidget* pai = nullptr);
