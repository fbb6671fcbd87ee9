#include "students/Abschlusshinweis.h"

namespace Abschlusshinweis {

namespace {

const QString kSts = QStringLiteral("den Prüfungen");
const QString kGy = QStringLiteral("Überprüfung/MSA-Prüfung");

} // namespace

QString text()
{
    return QStringLiteral("Die Berechnung zeigt nur den Abschluss aufgrund der Fachnoten. \n"
                          "Erst mit der Teilnahme an Überprüfung/MSA-Prüfung ergibt sich der tatsächliche Abschluss.");
}

QString fuer(QString text, bool sts)
{
    const QString &alt = sts ? kGy : kSts;
    const int i = text.indexOf(alt);
    if (i >= 0)
        text.replace(i, alt.size(), sts ? kSts : kGy);
    return text;
}

} // namespace Abschlusshinweis
