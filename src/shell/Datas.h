#pragma once
// Dates in the program's fixed form dd/mm/yyyy, whatever the locale.
#include <QDate>
#include <QString>
#include <optional>

class QObject;

// "31/12/2010"; empty for an invalid date.
QString FormataData(const QDate& data);

// Reads "d/m/y" with one or two digits for day and month and one to four
// for the year, blanks around each part allowed (the edit mask leaves
// them). A year typed with four digits (or three) is kept as typed; a year
// typed with one or two digits is 2000 + yy up to 10 and 1900 + yy above.
// Invalid QDate when the text is not such a date.
QDate LeData(const QString& texto);

// The text holds nothing but blanks and "/" (an untouched date mask).
bool DataVazia(const QString& texto);

// False for an empty mask; otherwise whether LeData reads a date.
bool DataValida(const QString& texto);

// The value a date field takes for the typed text: nullopt for an empty
// mask (the field is cleared), the date otherwise. Shows message 3 (about
// `form`, whose active control gets the focus back) and aborts
// (AbortoSilencioso) when the text is not a date.
std::optional<QDate> DataDigitada(const QString& texto, QObject* form = nullptr);
