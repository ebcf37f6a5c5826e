#pragma once
// The text a user sees for a spreadsheet cell's number: integers in full,
// other numbers to 15 significant digits, and serial dates and times (1900 or
// 1904 date system) written the way Qt writes dates: 2024-05-07,
// 13:45:00, 2024-05-07T13:45:00.

#include <QString>

namespace CellText {

enum class NumberKind { Plain, Date, Time, DateTime };

// A number as a spreadsheet's General format shows it, never in exponent form
// for integers ("1000000", not "1e+06").
QString number(double value);

// A serial date of the workbook's date system as text of the given kind;
// a serial outside the calendar (negative, beyond year 9999) stays a number.
QString serialDate(double serial, bool date1904, NumberKind kind);

// The kind of a number format: the built-in format ids of the date and time
// formats, or the tokens of a custom format code (d, m, y, h, s outside quoted
// text, escapes and [colour] brackets).
NumberKind kindOfFormat(int numFmtId, const QString &formatCode);

}
