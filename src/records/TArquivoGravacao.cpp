#include "records/TArquivoGravacao.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

TArquivoGravacao::TArquivoGravacao(QString nome) : nome_(std::move(nome))
{
    conteudo_.open(QIODevice::ReadWrite);
}

QString TArquivoGravacao::NomeExibido() const
{
    return QDir::toNativeSeparators(nome_);
}

bool TArquivoGravacao::SomenteLeitura() const
{
    const QFileInfo info(nome_);
    if (!info.exists())
        return false;
    // The mode bits, not only access(): an administrator may write anything,
    // yet a file nobody may write is meant to be kept.
    constexpr auto kEscrita = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !info.isWritable() || !(info.permissions() & kEscrita);
}

bool TArquivoGravacao::EspacoInsuficiente() const
{
    const QStorageInfo destino(QFileInfo(nome_).absolutePath());
    return destino.isValid() && destino.isReady() && !destino.isReadOnly() && destino.bytesAvailable() >= 0
        && destino.bytesAvailable() < kEspacoMinimo;
}

bool TArquivoGravacao::Conclui(FalhaArquivo* falha)
{
    return GravaArquivoInteiro(nome_, conteudo_.data(), falha);
}
