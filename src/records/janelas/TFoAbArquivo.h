#pragma once
// The introductions of the export and of the backup: what the file is for
// and where it goes, with one "&Ok" button.
#include <QDialog>
#include <QStringList>

class TFoAbArquivo : public QDialog {
    Q_OBJECT
public:
    TFoAbArquivo(const QString& nomeObjeto, const QString& titulo, const QStringList& paragrafos,
                 QWidget* pai = nullptr);

    static QStringList TextosExportacao();
    static QStringList TextosCopia();
};

// "Exportação para TALU2011", modal.
void MostraAbExport(QWidget* pai);
// "Cópia de segurança", modal.
void MostraAbCopia(QWidget* pai);
