#pragma once
// The text of a PDF file as poppler's pdftotext reads it (UTF-8, the page
// layout kept), and its number of pages.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

inline QString TextoDoPdf(const QString& arquivo, int pagina = 0)
{
    QStringList args{"-enc", "UTF-8", "-layout"};
    if (pagina > 0)
        args << "-f" << QString::number(pagina) << "-l" << QString::number(pagina);
    QProcess p;
    p.start("pdftotext", args << arquivo << "-");
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int PaginasDoPdf(const QString& arquivo)
{
    QProcess p;
    p.start("pdfinfo", {arquivo});
    p.waitForFinished(30000);
    const QRegularExpressionMatch m =
        QRegularExpression("Pages:\\s+(\\d+)").match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}
