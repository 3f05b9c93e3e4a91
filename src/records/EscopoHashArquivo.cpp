/*
 * Ties the global HashArquivo to this object: created fresh, reset on destruction.
 */
#include "records/EscopoHashArquivo.h"

#include "records/TOldHash.h"

EscopoHashArquivo::EscopoHashArquivo() { HashArquivo = std::make_unique<TOldHash>(); }

EscopoHashArquivo::~EscopoHashArquivo() { HashArquivo.reset(); }
