/*
 * Opens a job lazily: the first sheet asked for makes the recording through the destination and
 * puts the page layout over it. Later requests turn the page on that layout. Delivery hands the
 * recording back to the destination.
 */
#include "print/TTrabalhoImpressao.h"

#include "print/TPaginaImpressao.h"

TTrabalhoImpressao::TTrabalhoImpressao(DestinoImpressao& destino, TipoTrabalho tipo, const QString& cpf,
                                       const QString& nome)
    : destino_(destino), tipo_(tipo), cpf_(cpf), nome_(nome)
{ }

TTrabalhoImpressao::~TTrabalhoImpressao() = default;

TPaginaImpressao& TTrabalhoImpressao::ProximaFolha()
{
    if (!gravacao_) {
        gravacao_ = destino_.NovaGravacao();
        pagina_ = std::make_unique<TPaginaImpressao>(*gravacao_, nome_, cpf_);
        // Forwards to the job's callback at each head, so the callback may be set or changed after
        // the job starts.
        pagina_->aoIniciarPagina = [this] {
            if (aoIniciarPagina)
                aoIniciarPagina();
        };
    } else {
        pagina_->NovaPagina();
    }
    return *pagina_;
}

int TTrabalhoImpressao::Pagina() const { return gravacao_ ? gravacao_->pagina() : 0; }

bool TTrabalhoImpressao::Entrega()
{
    // A job that never drew a page counts as delivered.
    if (!gravacao_)
        return true;
    return destino_.Entrega(cpf_, tipo_, *gravacao_);
}
