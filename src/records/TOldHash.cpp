#include "records/TOldHash.h"

#include "records/NumeroControle.h"

std::unique_ptr<TOldHash> HashArquivo;

void TOldHash::AcumulaControle(const QByteArray& controle)
{
    posicoes_[quantidade_ % kPosicoes] = controle.left(10);
    ++quantidade_;
}

int TOldHash::ObtemHash() const
{
    return NumeroControle(posicoes_[0], 5).toInt();
}
