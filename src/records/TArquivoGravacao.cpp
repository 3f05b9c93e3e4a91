#include "records/TArquivoGravacao.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/statvfs.h>

TArquivoGravacao::TArquivoGravacao(QString nome) : nome_(std::move(nome)) { conteudo_.open(QIODevice::ReadWrite); }

QString TArquivoGravacao::NomeExibido() const { return QDir::toNativeSeparators(nome_); }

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
    // Only a folder that can take the file has a disk that can be full: a
    // missing folder, one without permission or a system folder with no
    // storage of its own (size 0) fails when written, with its own reason.
    const QFileInfo pasta(QFileInfo(nome_).absolutePath());
    if (!pasta.isDir() || !pasta.isWritable())
        return false;
    // The folder's own file system, asked directly: cheap enough for every
    // file of a batch.
    struct statvfs disco { };
    if (::statvfs(QFile::encodeName(pasta.absoluteFilePath()).constData(), &disco) != 0)
        return false;
    const qint64 total = qint64(disco.f_blocks) * qint64(disco.f_frsize);
    const qint64 livre = qint64(disco.f_bavail) * qint64(disco.f_frsize);
    return !(disco.f_flag & ST_RDONLY) && total > 0 && livre >= 0 && livre < kEspacoMinimo;
}

bool TArquivoGravacao::Conclui(FalhaArquivo* falha) { return GravaArquivoInteiro(nome_, conteudo_.data(), falha); }
