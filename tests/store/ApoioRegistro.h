#pragma once
// Reading back what the registry and the asset list left behind, for the
// widget tests of both.
#include <QMap>
#include <QString>
#include <QStringList>

class TGradeItens;

// Rows of the CPF in each table a taxpayer lives in (tables without any
// are left out).
QMap<QString, int> LinhasDoCpf(const QString& cpf);

// "01 description" for each row of the asset list grid that holds an item.
QStringList ItensListados(const TGradeItens& grade);
