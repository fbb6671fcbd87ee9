#pragma once
// The hint under the prognosis block of the grade page ("TextAbschluss"):
// a Stadtteilschule speaks of "den Prüfungen", a Gymnasium of
// "Überprüfung/MSA-Prüfung". The window's opening and the grade page's
// prognosis load both word it through here.

#include <QString>

namespace Abschlusshinweis {

// The hint as the page is laid out with it.
QString text();

// `text` worded for the school type: the first occurrence of the other
// type's wording replaced; a text without it stays as it is.
QString fuer(QString text, bool sts);

} // namespace Abschlusshinweis
