/*
 * Keeps each control number in its ring slot, or sets it aside while held. Releasing the held
 * numbers adds them in their original order.
 */
#include "records/TOldHash.h"

#include "records/NumeroControle.h"

#include <utility>

std::unique_ptr<TOldHash> HashArquivo;

void TOldHash::AcumulaControle(const QByteArray& controle)
{
    if (retem_) {
        retidos_.append(controle);
        return;
    }
    // Only the first ten bytes of each number are kept.
    posicoes_[quantidade_ % kPosicoes] = controle.left(10);
    ++quantidade_;
}

void TOldHash::SoltaRetidos()
{
    retem_ = false;
    // The list is emptied and holding switched off first, so the released numbers are stored
    // rather than held again.
    const QList<QByteArray> retidos = std::exchange(retidos_, {});
    for (const QByteArray& controle : retidos)
        AcumulaControle(controle);
}

int TOldHash::ObtemHash() const { return NumeroControle(posicoes_[0], 5).toInt(); }
