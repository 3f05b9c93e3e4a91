#pragma once
// Checks of a real-estate or movable-goods item: the kind of operation and
// its gain computation row in GC_APURA (dates and values).
#include "verify/TChecagemItem.h"

class TChecagemBem : public TChecagemItem {
public:
    TChecagemBem(TPendencias& pendencias, TTabelasVerificacao& tabelas, TTabela& item, const QString& titulo);

protected:
    void VerificaDescricao() override;
    void VerificaApuracao() override;
    QDate DataAlienacao() override;

    // Real estate adds its own checks inside the gain computation.
    virtual void VerificaRespostaBaixo() { }
    virtual void VerificaDesdobramento() { }

    bool TemApuracao() const;
    QString CampoApuracao(const QString& nome) const;  // trimmed text
    QDate DataApuracao(const QString& nome) const;
};
