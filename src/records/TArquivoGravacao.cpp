#include "records/TArquivoGravacao.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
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
    return destino.isValid() && destino.isReady() && destino.bytesAvailable() >= 0
        && destino.bytesAvailable() < kEspacoMinimo;
}

bool TArquivoGravacao::Conclui()
{
    QSaveFile arquivo(nome_);
    // The lines wait in the device's buffer; a disk that fills up while they
    // are flushed cuts the file short, and commit would not notice.
    return arquivo.open(QIODevice::WriteOnly) && arquivo.write(conteudo_.data()) == conteudo_.size()
        && arquivo.flush() && arquivo.commit();
}
